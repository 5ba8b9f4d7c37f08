/*
 * Composes the selling screen and connects it to the blocs behind it. The constructor ties the
 * search text to the menu bloc, asks for the menu and the branches, builds the layout and
 * subscribes to events, then leaves the work that needs a signed-in user to a step run once the
 * screen is shown. The top bar shares the search text by reference, and the menu area gets a
 * callback that clears it. Refresh and retry use the selected branch, or read the branches again
 * when there is none.
 */
#include "features/selling/presentation/pos_screen.h"

#include "core/auth/roles.h"
#include "core/events/app_event_bus.h"
#include "core/network/connectivity_monitor.h"
#include "features/auth/presentation/apps/cashier_module_restricted.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/cart/presentation/panel/cart_panel.h"
#include "features/menu/presentation/branch_selector_dialog.h"
#include "features/selling/presentation/menu_area.h"
#include "features/selling/presentation/pos_bottom_bar.h"
#include "features/selling/presentation/pos_strips.h"
#include "features/selling/presentation/pos_top_bar.h"
#include "features/shell/presentation/onboarding_wizard.h"
#include "features/shell/presentation/side_menu.h"
#include "features/shift/presentation/shift_bloc.h"
#include "features/sync/presentation/sync_bloc.h"
#include "shared/ui.h"

namespace vantrel::selling {
namespace {

bool isWide()
{
    return !isCompact();
}

// Takes 30% of the window, at least 380 and at most half. The cap is applied last, so it wins over
// the minimum: 1400 gives 420, 1000 gives 380, and 700 would give 350.
Length cartPanelWidth()
{
    const double window = screenWidth();
    return std::min(std::max(window * 0.3, 380.0), window / 2);
}

Node cartSide()
{
    return Row{VerticalDivider{}, Node{new cart::CartPanel}.width(cartPanelWidth)}.align(Align::stretch);
}

} // namespace

PosScreen::PosScreen()
{
    // Reading the text inside the binding is what sends typing, the clear button and the menu
    // area's callback to the bloc alike.
    bind(this, [this] { menu_.add(menu::MenuSearchChanged{search_()}); });
    menu_.add(menu::MenuFetchRequested{});
    fetchBranchAndMenu();

    Row{
        When{isWide, [] { return shell::SideMenu{}; }},
        sellingColumn().expanded(),
        When{isWide, cartSide},
    }
        .align(Align::stretch)
        .attachTo(this);
    listen();
    onceShown([this] { start(); });
}

Node PosScreen::sellingColumn()
{
    const auto menuArea = [this] { return new MenuArea([this] { search_.set({}); }); };
    return Column{
        new PosTopBar(search_, [this] { refresh(); }),
        new FiguresStrip,
        StaleMenuStrip{[this] { retryMenu(); }},
        When{auth::CashierModuleRestricted::canTakeOrders, menuArea, [] { return new auth::CashierModuleRestricted; }}
            .expanded(),
        When{[] { return isCompact() && auth::CashierModuleRestricted::canTakeOrders(); },
             [] { return new PosBottomBar; }},
    };
}

void PosScreen::start()
{
    // Without a user there is no id to load a shift for, and the wizard and the branch prompt are
    // skipped too.
    const auth::AuthState session = BlocScope::of<auth::AuthBloc>().state();
    if (!session.user)
        return;
    BlocScope::of<shift::ShiftBloc>().add(shift::ShiftLoadRequested{session.user->id});
    BlocScope::of<sync::SyncBloc>().add(sync::SyncPendingOrdersLoaded{});
    shell::OnboardingWizard::maybeShow(this);
    if (!Roles::isDriver(session.role())) {
        promptBranchPickWhenNeeded(this, Roles::isManagement(session.role()), BlocScope::of<menu::BranchRepository>())
            .endWith(this);
    }
}

void PosScreen::listen()
{
    BlocScope::of<AppEventBus>().on<MenuOrderAutoAccepted>().listen(this, [this](const MenuOrderAutoAccepted&) {
        // A screen lying on top keeps this toast away.
        if (Navigator::isCurrent(this))
            AppToast::info(this, tr("autoAcceptedToast"));
    });

    const auto& network = BlocScope::of<ConnectivityMonitor>();
    // `wasOnline` lives in the handler and starts from the present state. Only a change from
    // offline to online fetches again; a repeated "online" does nothing.
    network.onConnectivityChanged().listen(this, [this, wasOnline = network.isOnline()](bool online) mutable {
        if (!std::exchange(wasOnline, online) && online)
            fetchBranchAndMenu();
    });
}

void PosScreen::fetchBranchAndMenu()
{
    // The follower is in place before the request goes out, so no outcome of the fetch can pass it
    // by. The member holds one subscription, and a later call replaces it.
    branchFetch_ = followBranchFetch(branches_, [this](const QString& branchId) {
        menu_.add(menu::MenuSilentRefreshRequested{.branchId = branchId});
    });
    branches_.add(menu::BranchFetchRequested{});
}

void PosScreen::refresh()
{
    BlocScope::of<auth::AuthBloc>().add(auth::AuthUserRefreshRequested{});
    if (const auto branchId = branches_.state().selectedBranchId)
        menu_.add(menu::MenuSilentRefreshRequested{.branchId = branchId});
    else
        fetchBranchAndMenu();
    AppToast::info(this, tr("refreshingMenu"));
}

void PosScreen::retryMenu()
{
    // Unlike a refresh, this asks for an ordinary fetch and not a silent one.
    if (const auto branchId = branches_.state().selectedBranchId)
        menu_.add(menu::MenuFetchRequested{branchId});
    else
        fetchBranchAndMenu();
}

} // namespace vantrel::selling
