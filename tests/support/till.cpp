/*
 * Runs the whole program against a simulated back office and machine. `start` hands it scripted
 * platform layers, and `stop` clears the service locator, while the office, machine and folders
 * belong to the `Till` and so survive a `restart`.
 */
#include "support/till.h"

#include "app/start_up.h"
#include "core/network/web_socket_client.h"
#include "runtime/clock.h"

namespace vantrel::test {
namespace {

BackOffice::Options onProgramClock(BackOffice::Options options)
{
    // Gives the office the same clock as the program, unless the caller brought one.
    if (!options.now)
        options.now = now;
    return options;
}

} // namespace

Till::Till(BackOffice::Options officeOptions) : office(onProgramClock(std::move(officeOptions))) {}

Till::~Till()
{
    // Runs before the members are destroyed, so that the services go while the machine they refer
    // to still exists.
    stop();
}

PlatformLayers Till::platformLayers()
{
    PlatformLayers platform{
        .folders = folders(),
        .secureStorage = std::make_unique<InMemorySecureStorage>(machine),
        .reachability = std::make_unique<ScriptedReachability>(machine),
        .fileOpener = std::make_unique<RecordingFileOpener>(machine),
        .localNetwork = std::make_unique<ScriptedLocalNetwork>(machine.lan),
        .builtInPrinter = std::make_unique<ScriptedBuiltInPrinter>(machine.builtInPrinter),
        .audio = std::make_unique<RecordingAudio>(machine.speakers),
        .geolocation = std::make_unique<ScriptedGeolocation>(machine),
        .urlLauncher = std::make_unique<RecordingUrlLauncher>(machine),
    };
    // The last chance to replace a layer before the program receives them.
    adjustPlatform(platform);
    return platform;
}

void Till::start()
{
    await(startUp(Configuration::parse(office.envFile()), platformLayers()));
}

void Till::stop()
{
    sl.reset();
}

void Till::restart()
{
    stop();
    start();
}

void Till::awaitFeed()
{
    bool heard = false;
    const Subscription marker = sl.get<WebSocketClient>().menuOrdersMessages().listen(
        [&](const Json& message) { heard |= message.contains("marker"); });
    // Sent after whatever the test pushed, so on a feed that keeps its order, hearing the marker
    // means the earlier messages have arrived.
    office.pushFeed({{"marker", true}});
    waitUntil([&] { return heard; }, "the feed's messages");
}

void Till::setOnline(bool online)
{
    if (!online)
        office.stop();
    else if (!office.isRunning())
        office.start();
    reportNetwork(online);
}

void Till::reportNetwork(bool online)
{
    machine.hasNetwork = online;
    // Null when no service is registered or another kind of reachability is in use; then only the
    // machine's flag changes.
    if (auto* const reachability = dynamic_cast<ScriptedReachability*>(sl.find<Reachability>()))
        reachability->notify();
    settle();
}

AppFolders Till::folders() const
{
    return {.data = root_.filePath("data"), .documents = root_.filePath("documents"), .cache = root_.filePath("cache")};
}

} // namespace vantrel::test
