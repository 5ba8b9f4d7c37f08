#include "app/start_up.h"

#include "app/init_dependencies.h"
#include "core/config/feature_flags.h"
#include "core/database/database_helper.h"
#include "core/localization/app_localizations.h"
#include "core/network/api_client.h"
#include "core/network/connectivity_monitor.h"
#include "core/network/remote_image.h"
#include "core/network/server_health_monitor.h"
#include "core/network/tls_warm_up.h"
#include "core/network/web_socket_client.h"
#include "core/settings/app_settings_repository.h"
#include "core/settings/settings_repository.h"
#include "core/theme/app_fonts.h"
#include "features/menu/domain/menu_repository.h"
#include "platform/preferences.h"
#include "runtime/service_locator.h"
#include "shared/widgets/image_cache.h"

#include <QImageReader>
#include <QVariantAnimation>

namespace vantrel {
namespace {

/// Opens the file on its own thread while the window is being built.
Task<> openEarly(DatabaseHelper* database)
{
    try {
        co_await database->run([](SqlConnection&) {});
    } catch (const std::exception& error) {
        // Each later call fails in the same way, where its caller can say so.
        debugPrint(QString::fromUtf8(error.what()));
    }
}

void registerPlatform(PlatformLayers platform)
{
    const AppFolders& folders = sl.put(std::make_unique<AppFolders>(platform.folders));
    spawn(openEarly(&sl.put(std::make_unique<DatabaseHelper>(folders.data, platform.legacyDatabasePaths))));
    sl.put(std::make_unique<Preferences>(folders.data + "/preferences.json"));
    sl.put(std::move(platform.secureStorage));
    sl.put(std::move(platform.reachability));
    sl.put(std::move(platform.fileOpener));
    sl.put(std::move(platform.localNetwork));
    sl.put(std::move(platform.builtInPrinter));
    sl.put(std::move(platform.audio));
    sl.put(std::move(platform.geolocation));
    sl.put(std::move(platform.urlLauncher));
    sl.put(std::move(platform.cardTerminal));
    sl.put(std::move(platform.secondDisplay));
    sl.put(std::move(platform.imagePicker));
    sl.put(std::move(platform.channels));
    sl.lazy<RemoteImage>();
    sl.lazy<ImageCache>([folder = folders.cache + "/images"] { return std::make_unique<ImageCache>(folder); });
}

/// Qt loads every picture format's plugin on the first picture it reads, which took a frame or two of the
/// till's start on the UI thread; here it happens beside the window's building instead.
Task<> loadPictureFormatsEarly()
{
    co_await runOnWorker([] { return QImageReader::supportedImageFormats(); });
}

/// Registering the compiled-in fonts loads the system's font configuration, which took a tenth of the start on the UI
/// thread; here it happens beside the settings' and the session's loading, and the window's first text waits for it
/// only if it is not done yet.
Task<> loadFontsEarly()
{
    co_await runOnWorker([] { AppFonts::font(14); });
}

/// The language's texts are parsed on a worker while the window loads its fonts, before it asks for its first text.
Task<> loadTextsEarly(QString locale)
{
    co_await runOnWorker([locale] { AppLocalizations::of(locale); });
}

/// Qt keeps its animation timers in per-thread storage, which is registered under the dynamic loader's lock when a
/// thread first animates. The splash's first animation waited milliseconds for that lock while the workers below loaded
/// plugins; the timers are registered here, before those workers start.
void registerAnimationTimers()
{
    QVariantAnimation first;
    first.setDuration(1);
    first.start();
    first.stop();
}

/// The currency is loaded with the application's settings.
void loadSettings()
{
    runGuarded([] { sl.get<AppSettingsRepository>().load(); });
    runGuarded([] { sl.get<SettingsRepository>().load(); });
    FeatureFlags::init(sl.get<Preferences>());
}

} // namespace

Task<> startUp(Configuration configuration, PlatformLayers platform)
{
    registerAnimationTimers();
    spawn(loadFontsEarly());
    ApiConstants::configure(configuration);
    registerPlatform(std::move(platform));

    auto health = std::make_unique<ServerHealthMonitor>();
    auto api = std::make_unique<ApiClient>(*health);
    auto connectivity = std::make_unique<ConnectivityMonitor>(sl.get<Reachability>());
    initDependencies(std::move(api), std::move(connectivity), std::move(health), std::make_unique<WebSocketClient>());

    // A till that was selling shows its cached menu first, and reading it is most of the way there: it begins as soon
    // as the database is open, beside the window's building and the session's restoring, for the branch whose stock
    // the cache holds. Which branch is wanted is settled only later, and a read for another is not shown.
    sl.get<menu::MenuRepository>().warmUp();
    loadSettings();
    spawn(loadTextsEarly(sl.get<AppSettingsRepository>().values().locale));
    // Last, as loading a library holds the dynamic loader's lock, which each new thread takes too: the threads above
    // are started by now.
    spawn(loadPictureFormatsEarly());
    warmUpTls();
    // The state holders hear of the loaded settings in this turn, so the first frame already has them.
    co_await nextTurn();
}

} // namespace vantrel
