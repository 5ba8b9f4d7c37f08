// The till that the start rows measure. It links what the till itself links, and none of the bench's own libraries,
// so that loading them does not count as part of the start.

#include "resident_memory.h"

#include "app/platform_layers.h"
#include "app/start_up.h"
#include "app/vantrel_app.h"
#include "core/config/configuration.h"
#include "runtime/service_locator.h"
#include "runtime/worker.h"
#include "shared/widgets/image_cache.h"

#include <QApplication>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QTimer>

#include <cstdio>
#include <stdexcept>

using namespace vantrel;

namespace {

constexpr auto sceneVariable = "VANTREL_BENCH_TILL";
constexpr int patienceMs = 30'000;

/// The secrets that the scene hands over, as the system's store would give them.
class SceneSecrets : public SecureStorage {
public:
    explicit SceneSecrets(QHash<QString, QString> secrets) : secrets_(std::move(secrets)) {}

    Task<std::optional<QString>> read(QString key) override
    {
        co_return secrets_.contains(key) ? std::optional{secrets_.value(key)} : std::nullopt;
    }
    Task<> write(QString key, QString value) override
    {
        secrets_.insert(key, value);
        co_return;
    }
    Task<> remove(QString key) override
    {
        secrets_.remove(key);
        co_return;
    }

private:
    QHash<QString, QString> secrets_;
};

/// Notes the first paint of the product grid or of anything inside it. The paint's turn has flushed the window by the
/// time the loop looks at `seen`.
class GridPaints : public QObject {
public:
    bool seen = false;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen) {
            for (const QObject* part = watched; part && !seen; part = part->parent())
                seen = part->objectName() == QLatin1String{"productGrid"};
        }
        return false;
    }
};

void say(const QByteArray& line)
{
    std::puts(line.constData());
    std::fflush(stdout);
}

/// Turns the event loop until `condition` holds, as the program's own loop would run meanwhile.
void waitUntil(const std::function<bool()>& condition, const char* what)
{
    const QDeadlineTimer deadline{patienceMs};
    // Wakes the loop for conditions that change without an event.
    QTimer poll;
    poll.start(5);
    while (!condition()) {
        if (deadline.hasExpired())
            throw std::runtime_error{std::string{"Gave up waiting for "} + what};
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

/// Until the workers, the posted jobs and the paints that they ask for are done.
void settle()
{
    do {
        detail::waitForWorkers();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    } while (detail::workersBusy() || detail::hasPostedJobs() || detail::threadStepsPending());
}

/// Says when its menu is painted, and then how much memory it holds with the pictures in.
void start(const QByteArray& scene)
{
    AppFolders folders;
    QByteArray envFile;
    QHash<QString, QString> secrets;
    QDataStream reader{scene};
    reader >> folders.data >> folders.documents >> folders.cache >> envFile >> secrets;

    PlatformLayers platform = PlatformLayers::system();
    platform.folders = folders;
    platform.secureStorage = std::make_unique<SceneSecrets>(std::move(secrets));
    // As the program builds its window: once the start has ended, not once its workers are idle too.
    Task<> started = startUp(Configuration::parse(envFile), std::move(platform));
    waitUntil([&] { return started.isReady(); }, "the start");
    started.operator co_await().await_resume();
    {
        VantrelApp app;
        app.resize(1280, 720);
        app.show();
        // The grid is shown only with products in it, so its first paint is the menu's.
        GridPaints paints;
        QCoreApplication::instance()->installEventFilter(&paints);
        waitUntil([&] { return paints.seen; }, "the cached menu");
        QCoreApplication::instance()->removeEventFilter(&paints);
        say("painted");
        waitUntil([] { return !sl.get<ImageCache>().isLoading(); }, "the pictures");
        settle();
        say(QByteArray::number(bench::residentMegabytes()));
    }
    sl.reset();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application{argc, argv};
    try {
        start(QByteArray::fromBase64(qgetenv(sceneVariable)));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
