#include "bench.h"

#include "app/platform_layers.h"
#include "app/start_up.h"
#include "app/vantrel_app.h"
#include "core/config/configuration.h"
#include "shared/widgets/image_cache.h"
#include "support/pos_driver.h"
#include "support/till_window.h"
#include "support/ui.h"

#include <QAbstractItemView>
#include <QProcess>

#include <cstdio>

namespace vantrel::test {
namespace {

constexpr int rounds = 7;
/// Set for the process that is measured: the folders, configuration and secrets of the till it starts.
constexpr auto sceneVariable = "VANTREL_BENCH_TILL";

void say(const QByteArray& line)
{
    std::puts(line.constData());
    std::fflush(stdout);
}

/// The measured process. It says when its menu is painted, and then how much memory it holds with the pictures in.
void startTill(const QByteArray& scene)
{
    Machine machine;
    AppFolders folders;
    QByteArray envFile;
    QDataStream reader{scene};
    reader >> folders.data >> folders.documents >> folders.cache >> envFile >> machine.secrets;

    PlatformLayers platform = PlatformLayers::system();
    platform.folders = folders;
    platform.secureStorage = std::make_unique<InMemorySecureStorage>(machine);
    // As the program builds its window: once the start has ended, not once its workers are idle too.
    Task<> started = startUp(Configuration::parse(envFile), std::move(platform));
    waitUntil([&] { return started.isReady(); }, "the start");
    started.operator co_await().await_resume();
    {
        VantrelApp app;
        app.resize(desktopWindow);
        app.show();
        waitUntil([] { return find("productGrid") != nullptr; }, "the cached menu");
        app.repaint();
        say("painted");
        waitUntil([] { return !sl.get<ImageCache>().isLoading(); }, "the pictures");
        settle();
        say(QByteArray::number(bench::residentMegabytes()));
    }
    sl.reset();
}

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
            process.start(QCoreApplication::applicationFilePath(), {"--group", "coldStart"});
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
    if (qEnvironmentVariableIsSet(sceneVariable))
        return startTill(QByteArray::fromBase64(qgetenv(sceneVariable)));

    const Start usual = coldStart(5'000);
    bench::report("cold_start_ms", usual.milliseconds, "ms", 100);
    bench::report("rss_mb", usual.megabytes, "MB", 150);
    bench::report("cold_start_20k_ms", coldStart(20'000).milliseconds, "ms", 250);
}

} // namespace vantrel::test
