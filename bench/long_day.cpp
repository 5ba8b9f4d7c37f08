#include "bench.h"

#include "app/platform_layers.h"
#include "app/screen_second_display.h"
#include "app/start_up.h"
#include "core/config/configuration.h"
#include "features/dine_in/session/session_driver.h"
#include "features/order_history/domain/orders_repository.h"
#include "features/printer/domain/printer_repository.h"
#include "runtime/clock.h"
#include "shared/navigation/navigator.h"
#include "shared/widgets/image_cache.h"
#include "support/cart_driver.h"
#include "support/checkout_driver.h"
#include "support/drawer_driver.h"
#include "support/online_driver.h"
#include "support/pos_driver.h"
#include "support/shell_driver.h"
#include "support/sign_in.h"
#include "support/till_window.h"
#include "support/ui.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <atomic>
#include <chrono>
#include <ctime>

namespace vantrel::test {
namespace {

/// A network printer that keeps nothing, so that it adds neither time nor memory to the till's. It reads on a thread
/// of its own, as a printer is a device of its own: what keeps the till's UI thread busy does not delay its bytes.
class PaperlessPrinter {
public:
    explicit PaperlessPrinter(const QString& role)
    {
        thread_.start();
        home_.moveToThread(&thread_);
        quint16 port = 0;
        QMetaObject::invokeMethod(
            &home_,
            [&] {
                auto* const server = new QTcpServer(&home_);
                server->listen(QHostAddress::LocalHost);
                QObject::connect(server, &QTcpServer::newConnection, server, [this, server] { accept(*server); });
                port = server->serverPort();
            },
            Qt::BlockingQueuedConnection);
        await(sl.get<printer::PrinterRepository>().connectDevice({.id = role,
                                                                  .name = role,
                                                                  .type = printer::PrinterType::tcp,
                                                                  .address = "127.0.0.1",
                                                                  .port = port,
                                                                  .role = role}));
    }

    ~PaperlessPrinter()
    {
        QMetaObject::invokeMethod(
            &home_,
            [this] {
                qDeleteAll(home_.children());
                home_.moveToThread(QCoreApplication::instance()->thread());
            },
            Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }

    int jobs() const { return jobs_; }
    /// On the steady clock.
    std::chrono::nanoseconds lastByte() const { return std::chrono::nanoseconds{lastByte_}; }

private:
    void accept(QTcpServer& server)
    {
        QTcpSocket* socket = server.nextPendingConnection();
        const auto bytes = std::make_shared<qint64>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [=, this] {
            *bytes += socket->readAll().size();
            lastByte_ = std::chrono::steady_clock::now().time_since_epoch().count();
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [=, this] {
            jobs_ += *bytes > 0 ? 1 : 0;
            socket->deleteLater();
        });
    }

    QThread thread_;
    QObject home_;
    std::atomic<int> jobs_ = 0;
    std::atomic<std::chrono::nanoseconds::rep> lastByte_ = 0;
};

/// A till against a back office that is a process of its own: its memory and work are not the till's.
class DistantTill : public TillWindow {
public:
    struct Options {
        /// The stand-in's past weeks, today's sales, tables, kitchen, deliveries and online orders; else nothing.
        bool sampleDay = false;
        /// A customer's screen, built and painted but never shown, as on a till with a second display.
        bool customerDisplay = false;
    };

    explicit DistantTill(Options options) : options_(options)
    {
        QFile envFile{scratch_.filePath(".env")};
        QStringList arguments{"--env-file", envFile.fileName()};
        if (!options.sampleDay)
            arguments << "--empty";
        server_.start(QCoreApplication::applicationDirPath() + "/vantrel_back_office", arguments);
        waitUntil([&] { return envFile.open(QIODevice::ReadOnly); }, "the back office");
        await(startUp(Configuration::parse(envFile.readAll()), platformLayers()));
        openWindow();
    }

    ~DistantTill() override
    {
        closeWindow();
        stop();
        server_.kill();
        server_.waitForFinished();
    }

    /// Signs the cashier in and opens the drawer when the landing asks for it.
    void startSelling()
    {
        signInAs();
        waitUntil([] { return find("productGrid") || find("openDrawer"); }, "the landing");
        if (find("openDrawer"))
            drawer::open("500");
        pos::productGrid();
    }

protected:
    void adjustPlatform(PlatformLayers& platform) override
    {
        if (!options_.customerDisplay)
            return;
        auto display = std::make_unique<ScreenSecondDisplay>(ScreenSecondDisplay::Mode::offscreen);
        display->setEntry("customer_display", secondaryDisplayMain);
        platform.secondDisplay = std::move(display);
    }

private:
    Options options_;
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
    const int printed = receipts.jobs();

    const auto pay = std::chrono::steady_clock::now().time_since_epoch();
    checkout::confirm();
    waitUntil([&] { return receipts.jobs() > printed && kitchen.jobs() > printed; }, "the receipt and the ticket");
    return std::chrono::duration<double, std::milli>(receipts.lastByte() - pay).count();
}

/// Paints the window as a frame would, with the pictures that painting asks for.
void paint(QWidget& widget = window())
{
    settle();
    widget.grab();
    waitUntil([] { return !sl.get<ImageCache>().isLoading(); }, "the pictures");
    settle();
}

/// Pushes the screen, waits for `shown` on it when named, and paints it.
void visit(const QString& route, const QString& shown = {})
{
    rootNavigatorKey->pushNamed(route);
    waitForPage(route);
    if (!shown.isEmpty())
        waitFor(shown);
    paint();
}

/// Leaves the top page, closing first whatever sheet or dialog it has opened over itself.
void back()
{
    const qsizetype pages = pageNames().size();
    for (int route = 0; route < 3 && pageNames().size() == pages; ++route) {
        rootNavigatorKey->pop();
        settle();
    }
}

void signOutToLogin()
{
    signOut();
    waitForPage(Routes::login);
}

/// Opens every screen once, as the people who use it, and ends at the cashier's selling screen with one sale made.
void openEveryScreen(DistantTill& till, const PaperlessPrinter& receipts, const PaperlessPrinter& kitchen)
{
    navigation::skipOnboarding();
    till.signInAs(sample::owner);
    visit(Routes::reports, "report_financial");
    signOutToLogin();

    till.signInAs(sample::chef);
    waitForPage(Routes::kitchen);
    waitFor("kitchenMenu");
    paint();
    signOutToLogin();

    till.signInAs(sample::driver);
    waitFor("driverBoard");
    paint();
    signOutToLogin();

    till.signInAs(sample::waiter);
    visit(Routes::tables);
    waitUntil([] { return !sl.get<tables::TablesRepository>().isLoading(); }, "the floors");
    paint();
    session::openSession(session::phoneRoundTable());
    paint();
    tap("sessionPay");
    waitFor("payTableDialog");
    paint();
    press(Qt::Key_Escape);
    waitUntilGone("payTableDialog");
    back();
    back();
    signOutToLogin();

    till.startSelling();
    paint();
    const auto& history = sl.get<order_history::OrdersRepository>();
    visit(Routes::orders, "ordersScreen");
    waitUntil([&] { return !history.history().isLoading; }, "the orders");
    paint();
    tapListRow("orderRows", history.history().orders.value(0).id);
    waitFor("orderDetailsScreen");
    paint();
    back();
    back();
    online::openBoard();
    paint();
    back();
    visit(Routes::cashDrawer, "newTransaction");
    tap("openShifts");
    waitForPage(Routes::shifts);
    paint();
    back();
    back();
    visit(Routes::appSettings);
    back();
    visit(Routes::printerSettings);
    back();
    waitForPage(Routes::pos);
    sell(receipts, kitchen);
    auto& display = dynamic_cast<ScreenSecondDisplay&>(sl.get<SecondDisplay>());
    waitUntil([&] { return display.window() != nullptr; }, "the customer's screen");
    paint(*display.window());
    paint();
}

} // namespace

VANTREL_BENCH(longDay)
{
    DistantTill till{{.sampleDay = true, .customerDisplay = true}};
    const PaperlessPrinter receipts{printer::PrinterRole::cashier};
    const PaperlessPrinter kitchen{printer::PrinterRole::kitchen};
    openEveryScreen(till, receipts, kitchen);
    const double everyScreenOpen = bench::residentMegabytes();
    bench::report("rss_all_screens_mb", everyScreenOpen, "MB", 110);

    std::vector<double> times;
    for (int sale = 1; sale <= 1'000; ++sale)
        times.push_back(sell(receipts, kitchen));
    bench::report("pay_to_ink_ms", bench::percentile(times, 0.99), "ms", 30);
    bench::report("rss_growth_mb", bench::residentMegabytes() - everyScreenOpen, "MB", 5);
}

VANTREL_BENCH(idle)
{
    DistantTill till{{}};
    till.startSelling();
    bench::leaveAlone(5s); // For the pictures.
    const std::clock_t before = std::clock();
    bench::leaveAlone(60s);
    bench::report("idle_cpu_percent", 100.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / 60, "%", 1);
}

} // namespace vantrel::test
