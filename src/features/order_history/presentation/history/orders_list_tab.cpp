/*
 * Builds the wide history tab, the dine-in tab and pieces the phone tab borrows, such as the
 * search input and the strip for a failed fetch. Widgets read the OrdersBloc's state through
 * lambdas, while taps, typing and paging call the OrdersRepository; the state that follows is what
 * the lambdas show. The body picks one of three phases from that state (loading, list or empty),
 * and the list picks table or cards by width. The typed text and its pause timer are kept here
 * instead, so a search input must outlive the field built from it.
 */
#include "features/order_history/presentation/history/orders_list_tab.h"

#include "core/auth/access.h"
#include "core/auth/roles.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/order_history/presentation/filters/history_filter_bar.h"
#include "features/order_history/presentation/history/order_rows.h"
#include "features/order_history/presentation/orders_bloc.h"
#include "shared/ui.h"
#include "shared/widgets/pagination_bar.h"
#include "shared/widgets/scope_menu.h"

namespace vantrel::order_history {
namespace {

using orders::OrderModel;

// Counted from the last change of the text: each key restarts it, so a word typed quickly asks for
// one search.
constexpr auto searchPause = std::chrono::milliseconds{400};

OrdersRepository& repository()
{
    return BlocScope::of<OrdersRepository>();
}

const OrdersState& state()
{
    // Looked up anew on each call, so bindings call it inside their lambdas instead of holding on
    // to the reference.
    return BlocScope::of<OrdersBloc>().state();
}

Length sideInset()
{
    return screenWidth() >= 840 ? 24 : 16;
}

Node statusChips()
{
    // An empty status stands for no filter and selects the first chip. Label and value can differ:
    // the chip labelled "returned" filters by "refunded", and the selection is compared with that
    // value.
    const auto chip = [](const char* key, std::optional<QString> status, const QString& name) {
        return AppChoicePill{{.label = tr(key),
                              .selected = [status] { return state().statusFilter == status; },
                              .height = 44_r,
                              .onTap = [status] { repository().setStatusFilter(status); }}}
            .named(name);
    };
    return ChoiceGroup{tr("invoiceStatusFilter"), Wrap{chip("allCategories", std::nullopt, "statusAll"),
                                                       chip("accepted", QString{"accepted"}, "statusAccepted"),
                                                       chip("returned", QString{"refunded"}, "statusReturned")}
                                                      .spacing(8)};
}

Node refreshBar()
{
    // Only for a reload over orders already listed; a first load shows the skeleton instead.
    // header() sets an empty box of the same height beside it under the opposite condition, so the
    // list below keeps its place when loading starts or ends.
    return Box{{.fill = AppColors::iconColor, .radius = fullyRounded}}
        .height(3_r)
        .visible([] { return state().isLoading && !state().orders.isEmpty(); })
        .named("refreshBar");
}

Node skeleton()
{
    // Splits at 1024 as ordersListView() does, so the placeholder has the shape of the list that
    // replaces it.
    return Keyed{[] { return screenWidth() >= 1024; },
                 [](bool wide) -> Node {
                     const Group rows = Column{}.spacing(wide ? 0 : 8);
                     if (wide)
                         rows.add(ordersTableHeader());
                     for (int i = 0; i < 8; ++i) {
                         if (wide) {
                             rows.add(ordersTableSkeletonRow());
                         } else {
                             rows.add(Row{Shimmer{12}.size(48_r),
                                          Column{Shimmer{6}.height(14), Shimmer{6}.height(12), Shimmer{6}.height(12)}
                                              .spacing(6)
                                              .expanded(),
                                          Shimmer{6}.width(60).height(14)}
                                          .spacing(12)
                                          .padding(14)
                                          .decorated(AppDecor::card(16)));
                         }
                     }
                     // Table rows share one card, added here; the narrow rows each got a card of
                     // their own above.
                     return (wide ? rows.decorated(AppDecor::card(16)) : Node{rows}).padding(sideInset(), 0);
                 }}
        .named("ordersSkeleton");
}

Node emptyBody()
{
    return Keyed{
        [] {
            // The error is checked before the search: a failed fetch with a search active gives 1
            // or 2, not 3, because an empty list then doesn't mean that the search found nothing.
            const OrdersState& s = state();
            if (s.error)
                return cashierAppUsable() ? 1 : 2;
            return s.search ? 3 : 4;
        },
        [](int kind) -> Node {
            switch (kind) {
            case 1:
                return EmptyState{{.icon = Icons::cloudOff, .title = tr("error"), .message = tr("failedToLoadOrders")}};
            case 2: return EmptyState{{.icon = Icons::extensionOff, .title = tr("cashierModuleNotInstalledTitle")}};
            case 3: return EmptyState{{.icon = Icons::searchOff, .title = tr("noResults")}};
            default: return EmptyState{{.icon = Icons::receiptLong, .title = tr("noOrders")}};
            }
        }}
        .named("ordersEmpty");
}

} // namespace

bool cashierAppUsable()
{
    return Modules::cashierUsable(BlocScope::of<auth::AuthBloc>().state().apps);
}

bool mayManage()
{
    return Roles::isManagement(BlocScope::of<auth::AuthBloc>().state().role());
}

bool historyShowsBranch()
{
    const OrdersHistoryFilters& filters = state().historyFilters;
    // Chosen branches decide before allBranches is looked at: two or more ids show the branch,
    // exactly one hides it even if allBranches is set, and only with no ids does allBranches
    // count.
    if (filters.branchIds.size() >= 2)
        return true;
    if (filters.branchIds.size() == 1)
        return false;
    return filters.allBranches;
}

Node ordersListView(Prop<QList<OrderModel>> orders, Prop<bool> showBranch, Length topInset)
{
    // The key is the comparison, not the width, so going from 1100 to 1200 keeps the table. Both
    // lists take the Props themselves, so new orders reach them without a change of key.
    return Keyed{[] { return screenWidth() >= 1024; },
                 [=](bool wide) -> Node {
                     const Insets insets{sideInset(), topInset, sideInset(), 24};
                     if (wide) {
                         // The rows stay inside the card's border and clear of its round lower corners.
                         return Column{ordersTableHeader(),
                                       ordersTable(orders, showBranch).padding({.start = 1, .end = 1, .bottom = 16})}
                             .decorated(AppDecor::card(16))
                             .padding(insets)
                             .named("ordersTable");
                     }
                     return orderTiles(orders, showBranch).padding(insets).named("ordersTiles");
                 }};
}

Node staleListStrip(bool phone)
{
    const Text text = [] {
        // A missing module explains the failure better than an old time does, so it is checked
        // first. The time of the last update is added only if there is one.
        if (!cashierAppUsable())
            return tr("ordersListModuleOff")();
        const auto& last = state().lastUpdated;
        return last ? tr("ordersListStaleSince").with("time", clockTime(*last))() : tr("ordersListStale")();
    };
    const Length size = phone ? 13_psp : 13_sp;
    // Retry asks for the state's current page, not the first one, and is offered only while the
    // cashier app is usable. The strip shows for as long as the state holds an error, also above
    // an empty body.
    return Row{
        Icon{[] { return cashierAppUsable() ? Icons::syncProblem : Icons::extensionOff; }, 18, AppColors::warning},
        Label{text, {.size = size, .weight = 600, .color = AppColors::warning, .maxLines = 2}}.expanded().named(
            "staleText"),
        AppTextButton{{.label = tr("retry"),
                       .enabled = [] { return !state().isLoading; },
                       .color = AppColors::warning,
                       .onPressed = [] { spawn(repository().fetchOrders(state().page)); }}}
            .named("staleRetry")
            .visible([] { return cashierAppUsable(); })}
        .spacing(10)
        .padding(12, 6)
        .decorated({.fill = AppColors::warningBg, .border = AppColors::warning.withAlpha(0.3), .radius = 12})
        .visible([] { return state().error.has_value(); })
        .named("staleStrip");
}

Node ordersPageInfo()
{
    // Made before its content because onTap needs a widget to anchor the menu to. The tappable is
    // attached inside it further down, and the row returned at the end takes it in.
    auto* chooser = new View;
    Tappable{{.label = [] { return tr("ordersPerPage").with("count", state().pageSize)(); },
              .decoration = AppDecor::input(),
              .onTap =
                  [chooser] {
                      // The chooser goes in as a parameter, not as a capture: the lambda is a
                      // temporary that is gone once spawn() returns, while the coroutine keeps its
                      // own copy of a parameter across co_await. As a QPointer it turns null if
                      // the widget is destroyed while the menu is open.
                      spawn([](QPointer<QWidget> anchor) -> Task<> {
                          QList<ScopeOption<int>> options;
                          for (const int size : historyPageSizes)
                              options.append({size, tr("ordersPerPage").with("count", size)});
                          const auto picked = co_await showScopeMenu(anchor, options, state().pageSize);
                          // Closing the menu without a choice, or losing the chooser meanwhile,
                          // leaves the page size as it was.
                          if (picked && anchor)
                              repository().setPageSize(picked->value);
                      }(chooser));
                  }},
             Row{Label{[] { return tr("ordersPerPage").with("count", state().pageSize)(); },
                       {.role = TextRole::label, .weight = 400, .maxLines = 1}},
                 Icon{Icons::expandMore, 18_sp, AppColors::secondaryText}}
                 .spacing(4)
                 .padding(10, 0)}
        .height(40)
        .named("pageSize")
        .attachTo(chooser);
    return Row{Label{[] { return tr("ordersTotalCount").with("count", state().totalItems)(); },
                     {.role = TextRole::label, .weight = 400, .color = AppColors::secondaryText, .maxLines = 1}}
                   .named("ordersTotal"),
               chooser}
        .spacing(12);
}

OrdersListTab::OrdersListTab()
{
    setObjectName("ordersListTab");
    // The bar stays for a single page as long as there are orders, since it also carries the total
    // and the page size: 1 page with 5 orders shows it, 1 page with 0 orders hides it.
    const Node pager = PaginationBar{{.leading = ordersPageInfo(),
                                      .page = [] { return state().page; },
                                      .totalPages = [] { return state().totalPages; },
                                      .onPrevious = [] { spawn(repository().fetchOrders(state().page - 1)); },
                                      .onNext = [] { spawn(repository().fetchOrders(state().page + 1)); }}}
                           .visible([] { return state().totalPages > 1 || state().totalItems > 0; });
    Column{header(), body().expanded(), pager}.attachTo(this);
}

Node OrdersListTab::header()
{
    // Built once, outside the Keyed below, so that both layouts place the same field and crossing
    // 600 doesn't make a second one. Only those who may manage see it.
    const Node search = search_.field(44_r, AppColors::cardColor);
    const Node searchField = When{[] { return mayManage(); }, search.maxWidth(420_r)};
    return Column{
        Keyed{[] { return screenWidth() >= 600; },
              [statusAndSearch = std::make_shared<Node>(search), searchField](bool wide) -> Node {
                  (void)statusAndSearch;
                  // The field takes the room the chips leave, up to its widest, at the row's end.
                  if (wide)
                      return Row{statusChips(), searchField.expanded()}.justify(Align::spaceBetween).spacing(12);
                  return Column{statusChips(), searchField}.spacing(10);
              }},
        Row{OrdersHistoryFilterBar{false}, Spacer{}}, staleListStrip(false),
        Box{{}}.height(3_r).visible([] { return !(state().isLoading && !state().orders.isEmpty()); }), refreshBar()}
        .spacing(12)
        .paddingBy([] { return Insets{sideInset(), 16, sideInset(), 8}; });
}

Node OrdersListTab::body()
{
    // Loading counts as phase 0 only while there is nothing to show. A reload with orders listed
    // stays in phase 1, so the list isn't replaced by the skeleton and refreshBar() reports the
    // loading instead.
    return Keyed{[] {
                     const OrdersState& s = state();
                     if (s.isLoading && s.orders.isEmpty())
                         return 0;
                     return s.orders.isEmpty() ? 2 : 1;
                 },
                 [](int phase) -> Node {
                     if (phase == 0)
                         return Scroll{skeleton()};
                     if (phase == 2)
                         return emptyBody();
                     // Orders and branch flag are passed as lambdas: turning the page changes what
                     // they return but not the phase, so the list has to follow them by itself.
                     return Scroll{
                         {.onRefresh = [] { return repository().fetchOrders(); }},
                         ordersListView([] { return state().orders; }, [] { return historyShowsBranch(); }, 0)}
                         .named("ordersScroll");
                 }};
}

// Starts from the input of the search already in the state, so a field built later shows the text
// that the listed orders were searched with.
OrdersSearchInput::OrdersSearchInput() : text_(state().search ? state().search->input : QString{}) {}

Node OrdersSearchInput::field(Length height, Prop<Color> fill)
{
    // The callbacks hold `this`, so this object must stay in place for as long as the field
    // exists.
    return TextField{text_,
                     {.name = "searchOrders",
                      .hint = tr("searchOrdersHint"),
                      .icon = Icons::search,
                      .trailing = AppIconButton{{.icon = Icons::close,
                                                 .tooltip = tr("clear"),
                                                 .style = AppIconButtonStyle::ghost,
                                                 .size = 36,
                                                 .onPressed =
                                                     [this] {
                                                         // Goes through changed() so that the empty text also
                                                         // stops a waiting search and clears the repository's
                                                         // search without the pause.
                                                         text_.set({});
                                                         changed({});
                                                     }}}
                                      .visible([this] { return !text_().isEmpty(); }),
                      .height = height,
                      .fill = std::move(fill),
                      .onChanged = [this](const QString& text) { changed(text); },
                      .onSubmitted = [this] { now(text_()); }}};
}

void OrdersSearchInput::changed(const QString& text)
{
    // Stopped before anything else: if "ab" is typed and deleted within the pause, the search for
    // "ab" must not start after the clearing. Text of spaces alone counts as empty.
    timer_.stop();
    if (text.trimmed().isEmpty()) {
        repository().setSearch(std::nullopt);
        return;
    }
    // Captures a copy of the text, as the reference is no longer valid when the timer fires.
    timer_.start(searchPause, [this, text] { now(text); });
}

void OrdersSearchInput::now(const QString& text)
{
    // On submit a search for the same text may still be waiting; without the stop it would be sent
    // a second time.
    timer_.stop();
    repository().setSearch(OrdersSearch::parse(text));
}

DineInOrdersTab::DineInOrdersTab()
{
    // Filters the loaded page at each read, so dine-in orders on other pages don't appear here. An
    // order in a group is kept even if it has no dine-in data of its own.
    const auto tableOrders = [] {
        QList<OrderModel> kept;
        for (const OrderModel& order : state().orders) {
            if (order.groupId || order.hasDineInData())
                kept.append(order);
        }
        return kept;
    };
    // The tab is itself a Node, so the tree built here is assigned to its base part.
    Node::operator=(Keyed{
        [tableOrders] {
            // Loading looks at all orders, the empty phase at the filtered ones: during a reload
            // of a page with 20 orders and none for a table, the empty message stays.
            if (state().isLoading && state().orders.isEmpty())
                return 0;
            return tableOrders().isEmpty() ? 2 : 1;
        },
        [tableOrders](int phase) -> Node {
            if (phase == 0)
                return AppLoading{};
            if (phase == 2)
                return EmptyState{{.icon = Icons::tableRestaurant, .title = tr("noDineInOrders")}};
            return Scroll{{.onRefresh = [] { return repository().fetchOrders(); }},
                          ordersListView(tableOrders, false, 20)};
        }}.named("dineInTab"));
}

} // namespace vantrel::order_history
