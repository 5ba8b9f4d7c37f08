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
#include "shared/navigation/routes.h"
#include "shared/widgets/banners.h"

#include <QIcon>

namespace vantrel {
namespace {

constexpr int themeChangeMs = 200;

} // namespace

VantrelApp::VantrelApp()
{
    setWindowTitle("Vantrel POS");
    setWindowIcon(QIcon{":/assets/images/mark.svg"});
    followSettings();

    rootNavigatorKey = new Navigator({AppRouter::generateRoute, AppRouter::hasRoute});
    OfflineBanner{ServerSlowBanner{rootNavigatorKey.data()}}.attachTo(this);
    rootNavigatorKey->pushNamed(Routes::splash);

    auto& authBloc = sl.get<auth::AuthBloc>();
    authBloc.stream().listen(this, [this](const auth::AuthState& state) { onAuthChanged(state); });
    onAuthChanged(authBloc.state());
}

void VantrelApp::paintEvent(QPaintEvent* event)
{
    AppWindow::paintEvent(event);
    if (!std::exchange(painted_, true))
        onceShown([] { spawn(sl.get<customer_display::CustomerDisplayService>().start()); });
}

void VantrelApp::followSettings()
{
    bind(this, [this] {
        const AppSettingsState& settings = sl.get<AppSettingsBloc>().state();
        const Untracked untracked;
        const bool dark = settings.themeMode == ThemeMode::dark;
        if (dark != Look::main().isDark())
            Motion::crossFade(this, themeChangeMs);
        Look::main().setDark(dark);
        Look::main().setLanguage(settings.locale);
    });
}

void VantrelApp::onAuthChanged(const auth::AuthState& state)
{
    const bool signedIn = state.accessToken && state.user;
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
    if (!authBloc.state().accessToken)
        return;
    sl.get<WebSocketClient>().connectMenuOrders(*authBloc.state().accessToken);
    sl.get<online_orders::MenuOrdersRepository>().startPolling();
    authBloc.add(auth::AuthUserRefreshRequested{});
    sl.get<menu::MenuBloc>().add(menu::MenuAppResumed{});
}

} // namespace vantrel
