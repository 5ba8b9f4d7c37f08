#include "bench.h"

#include "app/platform_layers.h"
#include "app/start_up.h"
#include "core/config/configuration.h"
#include "features/printer/domain/printer_repository.h"
#include "runtime/clock.h"
#include "support/cart_driver.h"
#include "support/checkout_driver.h"
#include "support/drawer_driver.h"
#include "support/pos_driver.h"
#include "support/till_window.h"
#include "support/ui.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>

#include <ctime>

namespace vantrel::test {
namespace {

/// A network printer that keeps nothing, so that it adds neither time nor memory to the till's.
class PaperlessPrinter {
public:
    explicit PaperlessPrinter(const QString& role)
    {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { accept(); });
        await(sl.get<printer::PrinterRepository>().connectDevice({.id = role,
                                                                  .name = role,
                                                                  .type = printer::PrinterType::tcp,
                                                                  .address = "127.0.0.1",
                                                                  .port = server_.serverPort(),
                                                                  .role = role}));
    }

    int jobs = 0;
    QElapsedTimer sinceLastByte;

private:
    void accept()
    {
        QTcpSocket* socket = server_.nextPendingConnection();
        const auto bytes = std::make_shared<qint64>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [=, this] {
            *bytes += socket->readAll().size();
            sinceLastByte.start();
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [=, this] {
            jobs += *bytes > 0 ? 1 : 0;
            socket->deleteLater();
        });
    }

    QTcpServer server_;
};

/// A cashier at the selling screen. The back office is a process of its own: its memory and work are not the till's.
class SellingTill : public TillWindow {
public:
    SellingTill()
    {
        QFile envFile{scratch_.filePath(".env")};
        server_.start(QCoreApplication::applicationDirPath() + "/vantrel_back_office",
                      {"--empty", "--env-file", envFile.fileName()});
        waitUntil([&] { return envFile.open(QIODevice::ReadOnly); }, "the back office");
        await(startUp(Configuration::parse(envFile.readAll()), platformLayers()));
        openWindow();
        signInAs();
        drawer::open("500");
        pos::productGrid();
    }

    ~SellingTill() override
    {
        closeWindow();
        stop();
        server_.kill();
        server_.waitForFinished();
    }

private:
    QTemporaryDir scratch_;
    QProcess server_;
};

/// Gives the milliseconds from pressing pay to the receipt's last byte.
double sell(const PaperlessPrinter& receipts, const PaperlessPrinter& kitchen)
{
    for (const char* dish : {sample::hummus, sample::lambKebab})
        pos::addProduct(dish);
    cart_panel::pay();
    checkout::chooseMethod("cash");
    const int printed = receipts.jobs;

    QElapsedTimer sincePay;
    sincePay.start();
    checkout::confirm();
    waitUntil([&] { return receipts.jobs > printed && kitchen.jobs > printed; }, "the receipt and the ticket");
    return static_cast<double>(sincePay.nsecsElapsed() - receipts.sinceLastByte.nsecsElapsed()) / 1e6;
}

} // namespace

VANTREL_BENCH(longDay)
{
    const SellingTill till;
    const PaperlessPrinter receipts{printer::PrinterRole::cashier};
    const PaperlessPrinter kitchen{printer::PrinterRole::kitchen};

    std::vector<double> times;
    double afterAHundred = 0;
    for (int sale = 1; sale <= 1'000; ++sale) {
        times.push_back(sell(receipts, kitchen));
        if (sale == 100)
            afterAHundred = bench::residentMegabytes();
    }
    bench::report("pay_to_ink_ms", bench::percentile(times, 0.99), "ms", 30);
    bench::report("rss_growth_mb", bench::residentMegabytes() - afterAHundred, "MB", 10);
}

VANTREL_BENCH(idle)
{
    const SellingTill till;
    bench::leaveAlone(5s); // For the pictures.
    const std::clock_t before = std::clock();
    bench::leaveAlone(60s);
    bench::report("idle_cpu_percent", 100.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / 60, "%", 1);
}

} // namespace vantrel::test
