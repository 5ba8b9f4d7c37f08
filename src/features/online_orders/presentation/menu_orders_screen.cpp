/*
 * Builds the board of online orders and keeps what belongs to the view alone: the marked orders,
 * the orders held by the drawer check and the clock for their ages. Orders, tab, page and feed
 * status are read from the bloc, which copies the repository's board. Input goes the other way, to
 * the repository through `showPage`, `refresh` and the actions, and comes back as a new board.
 * Most bindings are functions rather than values, so they read the state anew when they are
 * evaluated. The constructor opens the board at the waiting tab and the destructor closes it.
 */
#include "features/online_orders/presentation/menu_orders_screen.h"

#include "core/auth/access.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/menu/domain/branch_repository.h"
#include "features/online_orders/presentation/menu_order_card.h"
#include "shared/widgets/app_switch.h"
#include "shared/widgets/banners.h"
#include "shared/widgets/pagination_bar.h"
#include "shared/widgets/phone_segmented.h"

namespace vantrel::online_orders {
namespace {

// Divides the grid's width into columns, in whole numbers: a width of 1000 gives 1000 / 330 = 3.
constexpr int narrowestCard = 330;

// Holds the one opener that all screens share. It is empty until `setOrderDetailsOpener` fills it,
// so callers test it first.
std::function<void(QWidget*, orders::OrderModel)>& detailsOpener()
{
    static std::function<void(QWidget*, orders::OrderModel)> open;
    return open;
}
// How often `now_` moves on, and with it the ages on the cards.
constexpr Duration ageStep = 20s;

struct TabLook {
    MenuOrdersTab tab;
    Text label;
    Icons icon;
    Text whenEmpty;
};

/// In the order of `MenuOrdersTab`.
std::vector<TabLook> tabLooks()
{
    // The position is used as the enum's value in `emptyTab` and in `tabs`, and both tab bars put
    // the count of new orders on the first entry. A new tab must therefore take the same place
    // here as in the enum.
    return {
        {MenuOrdersTab::waiting, tr("menuOrdersNew"), Icons::notificationsNone, tr("menuOrdersNoNew")},
        {MenuOrdersTab::current, tr("menuOrdersCurrent"), Icons::restaurant, tr("menuOrdersNoCurrent")},
        {MenuOrdersTab::completed, tr("menuOrdersCompleted"), Icons::checkCircleOutline, tr("menuOrdersNoCompleted")},
        {MenuOrdersTab::cancelled, tr("menuOrdersCancelled"), Icons::cancelOutlined, tr("menuOrdersNoCancelled")},
    };
}

Node emptyTab(MenuOrdersTab tab)
{
    // `at` throws if the enum has a value with no entry in the list.
    const TabLook look = tabLooks().at(static_cast<std::size_t>(tab));
    const Text hint = tab == MenuOrdersTab::waiting ? tr("menuOrdersNoNewHint") : Text{};
    return EmptyState{{.icon = look.icon, .title = look.whenEmpty, .message = hint}};
}

bool showsAllBranches()
{
    const auto& branches = BlocScope::of<menu::BranchRepository>();
    // `allBranches` is a plain read, so the tracking is what ties a binding that calls this to
    // later changes of the branches.
    branches.changes().track();
    return branches.allBranches();
}

} // namespace

MenuOrdersScreen::MenuOrdersScreen()
{
    // Asks for the first page before the widgets are built, and the bindings below pick up the
    // board as it arrives.
    showPage(MenuOrdersTab::waiting);
    ageTimer_.repeat(ageStep, [this] { now_.set(now()); });

    const auto turnPage = [this](int by) -> Callback {
        // Tab and page are read at the press, not when the button is built: on page 2, `by` = 1
        // asks for page 3.
        return [this, by] { showPage(bloc_.state().tab, bloc_.state().page + by); };
    };
    // A new page gets a new body, and so starts at its top.
    const auto bodyKey = [this] { return std::tuple{phase(), bloc_.state().tab, bloc_.state().page}; };
    Column{
        topBar(),
        BoardFeedBanner{select(bloc_, &MenuOrdersState::feedStatus)},
        selectionBar(),
        Keyed{bodyKey, [this](const auto& key) { return bodyFor(std::get<Phase>(key)); }}.expanded(),
        PaginationBar{{.page = select(bloc_, &MenuOrdersState::page),
                       .totalPages = select(bloc_, &MenuOrdersState::totalPages),
                       .onPrevious = turnPage(-1),
                       .onNext = turnPage(1)}}
            .visible([this] { return bloc_.state().totalPages > 1; }),
    }
        .attachTo(this);
}

MenuOrdersScreen::~MenuOrdersScreen()
{
    // The repository is borrowed and lives on after the screen, so it has to be told that the
    // board is no longer shown.
    repository_.closeBoard();
}

Node MenuOrdersScreen::topBar()
{
    const Node refresh = AppIconButton{
        {.icon = Icons::refresh, .tooltip = tr("refresh"), .tone = AppIconTone::accent, .onPressed = [this] {
             spawn(repository_.refresh());
         }}};
    return AppScreenBar{{
        .title = tr("menuOrders"),
        .actions = {BoardFeedChip{select(bloc_, &MenuOrdersState::feedStatus)}, refresh.named("refresh")},
        .bottom = When{[] { return isPhone(); }, [this] { return phoneTabs(); }, [this] { return tabs(); }},
    }};
}

Node MenuOrdersScreen::tabs()
{
    std::vector<AppScreenTabs::Tab> tabs;
    // Keeps the order of `tabLooks`, because the bar works with bare indexes that are cast to and
    // from `MenuOrdersTab`.
    for (const TabLook& look : tabLooks())
        tabs.push_back({.label = look.label, .icon = look.icon});
    // The tab lists those orders, and a reader hears how many as it reads them.
    tabs.front().trailing =
        CountBadge{select(bloc_, &MenuOrdersState::newCount), AppColors::error}.named("newCount").unannounced();
    return AppScreenTabs{{.tabs = tabs,
                          .selected = [this] { return static_cast<int>(bloc_.state().tab); },
                          .onSelected = [this](int index) { showPage(static_cast<MenuOrdersTab>(index)); },
                          .label = tr("menuOrdersStages")}};
}

Node MenuOrdersScreen::phoneTabs()
{
    std::vector<PhoneSegment<MenuOrdersTab>> segments;
    // The name takes the size before the push, so the segments are called tab_0 to tab_3.
    for (const TabLook& look : tabLooks())
        segments.push_back({.value = look.tab, .label = look.label, .name = "tab_" + QString::number(segments.size())});
    segments.front().count = select(bloc_, &MenuOrdersState::newCount);
    return PhoneSegmented<MenuOrdersTab>{select(bloc_, &MenuOrdersState::tab), segments,
                                         [this](MenuOrdersTab tab) { showPage(tab); }, tr("menuOrdersStages")}
        .padding({12, 0, 12, 10});
}

Node MenuOrdersScreen::selectionBar()
{
    // Both tests go through `selection`, which leaves out busy orders. With 5 orders on the page
    // and 3 marked, one of them busy, the label counts 2 and the box stays unticked.
    const auto any = [this] { return !selection().isEmpty(); };
    const auto all = [this] { return selection().size() == bloc_.state().orders.size(); };
    const Text label = [this, any] {
        // The trailing call turns the text into its present string, so the label follows the
        // selection.
        return any() ? tr("menuOrdersSelected").with("count", selection().size())() : tr("selectAll")();
    };
    const auto button = [any](const Text& text, bool accepts, const Callback& onPressed) {
        return AppButton{{.label = text,
                          .fullWidth = false,
                          .height = 40,
                          .backgroundColor = accepts ? AppColors::teal : AppColors::danger,
                          .isOutlined = !accepts,
                          .fontSize = 14_sp,
                          .onPressed = onPressed}}
            .visible(any);
    };
    return Row{
        AppCheckbox{{.label = tr("selectAll"), .value = all, .onChanged = [this](bool on) { selectAll(on); }}}.named(
            "selectAll"),
        Label{label, {.weight = 600, .color = AppColors::secondaryText, .maxLines = 1}}.expanded(),
        button(tr("reject"), false, [this] { reject(selection()); }).named("rejectSelected"),
        button(tr("accept"), true, [this] { accept(selection()); }).named("acceptSelected"),
    }
        .spacing(8)
        .paddingBy([] { return isPhone() ? Insets{6, 8, 12, 0} : Insets{16, 8, 24, 0}; })
        .height(50)
        .visible([this] {
            // Answering in bulk makes sense for waiting orders alone, and the bar also needs a
            // user who may act and a page that is not empty.
            return mayAct() && bloc_.state().tab == MenuOrdersTab::waiting && !bloc_.state().orders.isEmpty();
        });
}

MenuOrdersScreen::Phase MenuOrdersScreen::phase() const
{
    const MenuOrdersState& state = bloc_.state();
    // Orders come first, so cards stay in view during a reload or while the feed is down. Without
    // orders, the board counts as truly empty only when it is not loading and the feed is live;
    // otherwise the load has failed.
    if (!state.orders.isEmpty())
        return Phase::listed;
    if (state.isLoading)
        return Phase::loading;
    return state.feedStatus == BoardFeedStatus::Live ? Phase::empty : Phase::failed;
}

Node MenuOrdersScreen::bodyFor(Phase phase)
{
    switch (phase) {
    case Phase::loading: return AppLoading{};
    case Phase::failed:
        return EmptyState{
            {.icon = Icons::cloudOff, .title = tr("menuOrdersLoadFailed"), .message = tr("menuOrdersLoadFailedHint")}};
    // The tab is read once, when the body is built. It is also part of the key in the constructor,
    // so going from one empty tab to another builds the right text.
    case Phase::empty: return emptyTab(bloc_.state().tab);
    case Phase::listed: break;
    }
    // Cards are matched by order id, so an order that changes keeps its card and passes the new
    // data through its `Prop`.
    const Node cards = Grid{[](int width) { return width / narrowestCard; }}.spacing(12).each(
        select(bloc_, &MenuOrdersState::orders), &orders::OrderModel::id,
        [this](const Prop<orders::OrderModel>& order) { return card(order); });
    // The pull gesture gets the refresh task itself, whereas the button in the top bar spawns it
    // and lets it run.
    return Scroll{{.onRefresh = [this] { return repository_.refresh(); }},
                  Column{cards}.paddingBy([] { return Insets::symmetric(isPhone() ? 12 : 24, 12); })};
}

Node MenuOrdersScreen::card(const Prop<orders::OrderModel>& order)
{
    // The id is copied because it stays the same for the card's life, while the handlers below
    // call `order()` when they fire and so act on the latest data.
    const QString id = order().id;
    const auto setSelected = [this, id](bool selected) {
        selectedIds_.set(selected ? selectedIds_() + QSet{id} : selectedIds_() - QSet{id});
    };
    return MenuOrderCard{{
        .order = order,
        .now = now_,
        .showBranch = [] { return showsAllBranches(); },
        .mayAct = [this] { return mayAct(); },
        .isBusy = [this, id] { return isBusy(id); },
        .isSelected = [this, id] { return selectedIds_().contains(id); },
        .onSelected = setSelected,
        .onAccept = [this, order] { accept({order()}); },
        .onReject = [this, order] { reject({order()}); },
        .onAdvance = [this, order] { advance(order()); },
        .onCancel = [this, order] { cancel(order()); },
        .onChangePayment = [this, order](QWidget* anchor) { changePayment(anchor, order()); },
        .onOpen = [this, order] { openDetails(order()); },
    }};
}

void MenuOrdersScreen::showPage(MenuOrdersTab tab, int page)
{
    // Marks belong to one page, so they are dropped with every change of tab or page.
    selectedIds_.set({});
    repository_.showPage(tab, page);
}

bool MenuOrdersScreen::mayAct() const
{
    return Access::canChangeMenuOrderStatus(BlocScope::of<auth::AuthBloc>().state().user);
}

bool MenuOrdersScreen::isBusy(const QString& id) const
{
    // The repository reports orders with a request under way, and `gatedIds_` adds those that
    // still wait for the drawer check.
    return bloc_.state().busyIds.contains(id) || gatedIds_().contains(id);
}

/// The marked orders that are still on the page and free to be answered.
QList<orders::OrderModel> MenuOrdersScreen::selection() const
{
    // Works on a copy, so the bloc's list stays whole. Removal keeps the board's order, newest
    // first, which `idsOldestFirst` relies on.
    QList<orders::OrderModel> orders = bloc_.state().orders;
    orders.removeIf(
        [this](const orders::OrderModel& order) { return !selectedIds_().contains(order.id) || isBusy(order.id); });
    return orders;
}

void MenuOrdersScreen::selectAll(bool selected)
{
    // Replaces the earlier marks, and unticking leaves an empty set. Busy orders are marked too,
    // but `selection` holds them back until they are free.
    QSet<QString> ids;
    if (selected) {
        for (const orders::OrderModel& order : bloc_.state().orders)
            ids.insert(order.id);
    }
    selectedIds_.set(ids);
}

void setOrderDetailsOpener(std::function<void(QWidget*, orders::OrderModel)> open)
{
    // A later call replaces the earlier opener, and an empty function turns the details off.
    detailsOpener() = std::move(open);
}

void MenuOrdersScreen::openDetails(const orders::OrderModel& order)
{
    if (detailsOpener())
        detailsOpener()(this, order);
}

} // namespace vantrel::online_orders
