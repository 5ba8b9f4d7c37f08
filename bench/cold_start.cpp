#include "bench.h"

#include "shared/widgets/image_cache.h"
#include "support/pos_driver.h"
#include "support/till_window.h"
#include "support/ui.h"

#include <QAbstractItemView>
#include <QProcess>

namespace vantrel::test {
namespace {

constexpr int rounds = 7;
/// Set for the process that is measured: the folders, configuration and secrets of the till it starts.
constexpr auto sceneVariable = "VANTREL_BENCH_TILL";
/// The measured process: the till alone, without the bench's own libraries. It says when its menu is painted, and
/// then how much memory it holds with the pictures in.
constexpr auto tillProgram = "vantrel_bench_till";

/// Leaves a signed-in till with its menu and pictures cached, and its back office down.
QByteArray prepare(TillWindow& till)
{
    till.start();
    till.office.openDrawer();
    till.openWindow();
    till.signInAs();
    pos::productGrid().repaint();
    waitUntil([] { return !sl.get<ImageCache>().isLoading(); }, "the pictures");
    settle();
    till.closeWindow();
    till.stop();
    till.office.stop();

    QByteArray scene;
    const AppFolders folders = till.folders();
    QDataStream writer{&scene, QIODevice::WriteOnly};
    writer << folders.data << folders.documents << folders.cache << till.office.envFile() << till.machine.secrets;
    return scene;
}

QByteArray nextLine(QProcess& process)
{
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead())
            throw Error{"The till did not start: " + process.readAllStandardError()};
    }
    return process.readLine().trimmed();
}

struct Start {
    double milliseconds = 0;
    double megabytes = 0;
};

/// The medians of starting a till with a cached menu of `menuSize` products.
Start coldStart(int menuSize)
{
    TillWindow till{{.menuSize = menuSize}};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(sceneVariable, prepare(till).toBase64());

    std::vector<double> times;
    std::vector<double> megabytes;
    for (int round = 0; round < rounds; ++round) {
        QProcess process;
        process.setProcessEnvironment(environment);
        times.push_back(bench::millisecondsOf([&] {
            process.start(QCoreApplication::applicationDirPath() + '/' + tillProgram);
            nextLine(process);
        }));
        megabytes.push_back(nextLine(process).toDouble());
        process.waitForFinished();
    }
    return {bench::percentile(times, 0.5), bench::percentile(megabytes, 0.5)};
}

} // namespace

VANTREL_BENCH(coldStart)
{
    const Start usual = coldStart(5'000);
    bench::report("cold_start_ms", usual.milliseconds, "ms", 100);
    bench::report("rss_mb", usual.megabytes, "MB", 150);
    bench::report("cold_start_20k_ms", coldStart(20'000).milliseconds, "ms", 250);
}

} // namespace vantrel::test
