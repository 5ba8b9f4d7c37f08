/*
 * Builds the main window and ties it to the settings, the session and the calls that come when the
 * till is left and returned to. The constructor applies the look, puts a navigator with the splash
 * page inside two banners, then follows the auth state: signing in connects the order feed and
 * starts polling, signing out stops both and leads to the login page. The first paint starts the
 * customer display and a chain of idle-time steps that prepare overlays and dialogs. `signedIn_`
 * and `painted_` keep repeated states and paints from running that work again.
 */
#include "app/vantrel_app.h"

#include "app/app_router.h"
#include "core/network/web_socket_client.h"
#include "core/settings/app_settings_bloc.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/customer_display/domain/customer_display_service.h"
#include "features/menu/presentation/menu_bloc.h"
#include "features/online_orders/domain/menu_orders_repository.h"
#include "features/printer/domain/printer_repository.h"
#include "runtime/service_locator.h"
#include "shared/kit/motion.h"
#include "shared/navigation/overlays.h"
#include "shared/navigation/routes.h"
#include "shared/widgets/app_dialog.h"
#include "shared/widgets/banners.h"

#include <QAbstractEventDispatcher>
#include <QIcon>
#include <QTimer>

namespace vantrel {
namespace {

constexpr int themeChangeMs = 200;
constexpr int overlaysPreparedAfterMs = 100;

} // namespace

VantrelApp::VantrelApp()
{
    setWindowTitle("Vantrel POS");
    followSettings();

    rootNavigatorKey = new Navigator({AppRouter::generateRoute, AppRouter::hasRoute});
    OfflineBanner{ServerSlowBanner{rootNavigatorKey.data()}}.attachTo(this);
    rootNavigatorKey->pushNamed(Routes::splash);

    auto& authBloc = sl.get<auth::AuthBloc>();
    authBloc.stream().listen(this, [this](const auth::AuthState& state) { onAuthChanged(state); });
    // The present state takes the same path as later ones. A signed-out start compares false with
    // false there and returns, so the splash page stays.
    onAuthChanged(authBloc.state());
}

void VantrelApp::paintEvent(QPaintEvent* event)
{
    AppWindow::paintEvent(event);
    // `exchange` hands back the old value, so the first paint alone gets in, and the flag is set
    // before the work begins.
    if (!std::exchange(painted_, true)) {
        onceShown([] { spawn(sl.get<customer_display::CustomerDisplayService>().start()); });
        prepareOverlaysOnceIdle();
    }
}

void VantrelApp::prepareOverlaysOnceIdle()
{
    const auto whenIdle = [this](auto then) {
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, then,
                         Qt::SingleShotConnection);
    };
    // A while after the first screen past the splash is out, and then when nothing else waits: that screen, and the
    // pictures and answers it waits for, are not put off by this.
    whenIdle([this, whenIdle] {
        // With the splash as the sole page, wait for the next idle moment and look again; the
        // timer is not started yet.
        if (rootNavigatorKey && rootNavigatorKey->pageNames() == QStringList{Routes::splash})
            return prepareOverlaysOnceIdle();
        QTimer::singleShot(overlaysPreparedAfterMs, this, [this, whenIdle] {
            whenIdle([this] {
                // Its picture needs the icon plugin, whose loading would wait for the loader's lock in the start.
                setWindowIcon(QIcon{":/assets/images/mark.svg"});
                prepareOverlays(*this);
                prepareDialogsWhenIdle(0);
            });
        });
    });
}

void VantrelApp::prepareDialogsWhenIdle(int step)
{
    // A step at a time, each when the loop has nothing else to do, so that a touch meanwhile waits for one at most.
    if (!AppDialog::prepare(*this, step))
        return;
    // Step 0 leads to 1, then 2, until `prepare` returns false. Each connection fires once, so one
    // step is pending at a time.
    QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
        [this, step] { prepareDialogsWhenIdle(step + 1); }, Qt::SingleShotConnection);
}

void VantrelApp::followSettings()
{
    bind(this, [this] {
        const AppSettingsState& settings = sl.get<AppSettingsBloc>().state();
        const Untracked untracked;
        const bool dark = settings.themeMode == ThemeMode::dark;
        // Called while `Look` still holds the old theme, so it must stay ahead of `setDark`. A
        // change of language alone does not fade.
        if (dark != Look::main().isDark())
            Motion::crossFade(this, themeChangeMs);
        Look::main().setDark(dark);
        Look::main().setLanguage(settings.locale);
    });
}

void VantrelApp::onAuthChanged(const auth::AuthState& state)
{
    const bool signedIn = state.accessToken && state.user;
    // Stores the new value and compares it with the old one: a state that changes something else
    // while the user stays signed in ends here, and the feed is not bound twice.
    if (std::exchange(signedIn_, signedIn) == signedIn)
        return;
    if (signedIn) {
        bindMenuOrderFeed(state);
        return;
    }
    sl.get<online_orders::MenuOrdersRepository>().stopPolling();
    sl.get<WebSocketClient>().disconnect();
    rootNavigatorKey->pushNamedAndRemoveAll(Routes::login);
}

void VantrelApp::bindMenuOrderFeed(const auth::AuthState& state)
{
    spawn(sl.get<printer::PrinterRepository>().connectSavedOnce());
    sl.get<WebSocketClient>().connectMenuOrders(*state.accessToken, sl.get<AppSettingsBloc>().state().locale);
    auto& menuOrders = sl.get<online_orders::MenuOrdersRepository>();
    menuOrders.listenToWebSocket(sl.get<WebSocketClient>());
    menuOrders.startPolling();
}

void VantrelApp::onAway()
{
    sl.get<online_orders::MenuOrdersRepository>().stopPolling();
}

void VantrelApp::onBack()
{
    auto& authBloc = sl.get<auth::AuthBloc>();
    // Signed out, polling stays off, as there is no token to connect with.
    if (!authBloc.state().accessToken)
        return;
    sl.get<WebSocketClient>().connectMenuOrders(*authBloc.state().accessToken);
    sl.get<online_orders::MenuOrdersRepository>().startPolling();
    authBloc.add(auth::AuthUserRefreshRequested{});
    sl.get<menu::MenuBloc>().add(menu::MenuAppResumed{});
}

} // namespace vantrel
