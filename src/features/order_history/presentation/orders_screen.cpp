#include "features/order_history/presentation/orders_screen.h"

#include "core/auth/roles.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/order_history/presentation/filters/history_filter_bar.h"
#include "features/order_history/presentation/history/orders_list_tab.h"
#include "features/order_history/presentation/history/orders_phone_tab.h"
#include "features/order_history/presentation/orders_bloc.h"
#include "features/order_history/presentation/queue/queue_tabs.h"
#include "features/sync/domain/sync_repository.h"
#include "features/sync/presentation/sync_bloc.h"

namespace vantrel::order_history {
namespace {

OrdersRepository& repository()
{
    return BlocScope::of<OrdersRepository>();
}

Node syncBadge()
{
    const auto count = [] { return BlocScope::of<sync::SyncBloc>().state().unsyncedCount(); };
    return Center{Label{[count] { return QString::number(count()); },
                        {.size = 11_sp, .weight = 700, .color = AppColors::white, .maxLines = 1}}}
        .padding(6, 0)
        .decorated({.fill = AppColors::warning, .radius = fullyRounded})
        .minWidth(20_r)
        .height(20_r)
        .visible([count] { return count() > 0; })
        .named("syncBadge")
        // The tab it is on lists those orders.
        .unannounced();
}

} // namespace

OrdersScreen::OrdersScreen()
{
    setObjectName("ordersScreen");
    decoration = {.fill = AppColors::scaffoldBg};
    repository().attachListView();
    const bool picksBranches = Roles::canFilterHistoryBranches(BlocScope::of<auth::AuthBloc>().state().role());
    const OrdersHistoryFilters& current = repository().history().historyFilters;
    if (!picksBranches || current.branchIds.isEmpty())
        repository().setHistoryFilters(current.withBranchDefault(picksBranches), false);

    const Node bar = AppScreenBar{
        {.title = tr("orders"),
         .actions = {When{[] { return screenWidth() < 600; }, [] { return Node{OrdersExportButton{true}}; }},
                     AppIconButton{{.icon = Icons::refresh,
                                    .tooltip = tr("refresh"),
                                    .enabled = [] { return !BlocScope::of<OrdersBloc>().state().isLoading; },
                                    .tone = AppIconTone::accent,
                                    .onPressed = [this] { refresh(); }}}
                         .named("refreshOrders")},
         .bottom = AppScreenTabs{{.tabs = {{.label = tr("orders")},
                                           {.label = tr("dineInOrders")},
                                           {.label = tr("pendingOrders")},
                                           {.label = tr("sync"), .trailing = syncBadge()}},
                                  .selected = [this] { return tab_(); },
                                  .onSelected = [this](int index) { tab_.set(index); },
                                  .label = tr("orderLists")}}
                       // Not the refresh button, which goes out of reach while the first page loads.
                       .focusedFirst()}};
    // Each tab is built once and kept, so that a list keeps its pages and scroll position while another is shown.
    const Node history = Keyed{[] { return screenWidth() < 600; },
                               [](bool phone) -> Node {
                                   if (phone)
                                       return new OrdersListPhoneTab;
                                   return new OrdersListTab;
                               }};
    Column{bar, tabBody(0, history), tabBody(1, DineInOrdersTab{}), tabBody(2, PendingOrdersTab{}),
           tabBody(3, SyncStatusTab{})}
        .attachTo(this);
    onceShown([this] { refresh(); });
}

OrdersScreen::~OrdersScreen()
{
    // Filters, status and page size stay for the next visit; the search does not.
    history_.detachListView();
    history_.setSearch(std::nullopt, false);
}

Node OrdersScreen::tabBody(int index, const Node& content)
{
    // A holder of its own: a body that switches its content shows itself whenever it has some.
    return Column{content.expanded()}.visible([this, index] { return tab_() == index; }).expanded();
}

void OrdersScreen::refresh()
{
    spawn(repository().fetchOrders());
    spawn(BlocScope::of<sync::SyncRepository>().loadPendingOrders());
}

} // namespace vantrel::order_history
