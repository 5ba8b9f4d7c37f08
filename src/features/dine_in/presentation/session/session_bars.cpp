/*
 * Builds the bar above and the bar below a table's screen. The session is looked up by table id
 * inside closures, so nodes that are built once follow the repository instead of a copy taken at
 * construction. Showing orders, cancelling and paying leave through the callbacks in
 * SessionActions; the refresh is awaited here, behind a guard. While a table action runs,
 * `isActing()` disables cancel and pay. The order count decides what is on view: above zero there
 * are totals and menu entries, at zero a strip that says why there is no total.
 */
#include "features/dine_in/presentation/session/session_bars.h"

#include "features/dine_in/presentation/session/session_notices.h"
#include "shared/ui.h"

namespace vantrel::dine_in {
namespace {

constexpr Color ordersBadge{0xFFEF6C00};
constexpr Color payGreen{0xFF388E3C};
// The menu's result: cancelEntry closes the menu with it and openActionsMenu compares against it,
// so any other result leaves the orders alone.
const QString cancelTable = "cancel_table";

Node ordersButton(const QString& tableId, const Callback& showOrders)
{
    // Badge and visibility share this count, so at zero the button goes away together with its
    // badge. The id is captured by copy because the closure outlives the reference parameter.
    const Prop<int> count = [tableId] { return orderCount(sessionOf(tableId)); };
    return Stack{AppIconButton{{.icon = Icons::receiptLongOutlined,
                                .tooltip = tr("tableOrders"),
                                .style = AppIconButtonStyle::ghost,
                                .onPressed = showOrders}}
                     .named("sessionOrders")
                     .padding(4),
                 CountBadge{count, ordersBadge}.pinned(Align::end, Align::start)}
        .visible([count] { return count() > 0; });
}

Node cancelEntry(const Closer<QString>& close)
{
    // The entry stays in the menu while another table action runs, dimmed to 0.45 and not
    // tappable, and recovers when that action ends.
    const Prop<bool> idle = [] { return !watchedTables().isActing(); };
    return Tappable{
        {.label = tr("cancelOrders"), .enabled = idle, .decoration = {.radius = 10}, .onTap = close.with(cancelTable)},
        Row{Icon{Icons::cancelOutlined, 20_sp, AppColors::danger},
            Label{tr("cancelOrders"), {.weight = 600, .color = AppColors::danger, .maxLines = 1}}}
            .spacing(12)
            .padding(14, 0)
            .opacity([idle] { return idle() ? 1.0 : 0.45; })}
        .height(48)
        .minWidth(200)
        .named("cancel_table");
}

// The callback is taken by value because it is called after the co_await, when a reference held by
// the caller could be gone.
Action openActionsMenu(QWidget* anchor, Callback cancelOrders)
{
    const auto picked = co_await showMenu<QString>(anchor, {.name = "sessionActionMenu"}, [](Closer<QString> close) {
        return Column{cancelEntry(close)}.padding(6);
    });
    // A table action may have started while the menu was open; one at a time.
    if (picked == cancelTable && !BlocScope::of<tables::TablesRepository>().isActing())
        cancelOrders();
}

Node actionsMenu(const QString& tableId, const Callback& cancelOrders)
{
    // Created before the button because the press handler captures it as the menu's anchor; the
    // button is then attached into this same view.
    auto* anchor = new View;
    AppIconButton{{.icon = Icons::moreVert,
                   .tooltip = tr("more"),
                   .style = AppIconButtonStyle::ghost,
                   .onPressed = [anchor, cancelOrders] { openActionsMenu(anchor, cancelOrders); }}}
        .named("sessionMore")
        .attachTo(anchor);
    // The menu's single entry cancels orders, so without orders the whole button is hidden.
    return Node{anchor}.visible([tableId] { return orderCount(sessionOf(tableId)) > 0; });
}

/// The answer outlives the button, which may leave the screen while the bill is read.
Task<> refreshInto(std::shared_ptr<bool> current)
{
    *current = co_await BlocScope::of<tables::TablesRepository>().refreshCurrentSession();
}

} // namespace

// For floor 2 and table 5 the title is the word for floor, "2 - ", the word for table and "5".
// Without a floor number an empty string takes its place.
TableSessionAppBar::TableSessionAppBar(const TableSessionTarget& target, const SessionActions& actions)
    : Node(AppScreenBar{
          {
              .title = tr("floor") + " " + target.floorNumber.value_or(QString{}) + " - " + tr("table") + " " +
                       target.tableNumber,
              .actions = {ordersButton(target.tableId, actions.showOrders), new SessionRefreshButton,
                          actionsMenu(target.tableId, actions.cancelOrders)},
              .centerTitle = true,
          }}.named("sessionTopBar"))
{}

SessionRefreshButton::SessionRefreshButton()
{
    // One guard state drives three things: the icon gives way to the spinner, the press is
    // disabled, and both are undone when the guard stops running.
    const Prop<bool> running = [this] { return guard_.isRunning(); };
    Stack{AppIconButton{{.icon = [running] { return running() ? Icons::none : Icons::refresh; },
                         .tooltip = tr("refresh"),
                         .enabled = [running] { return !running(); },
                         .style = AppIconButtonStyle::ghost,
                         .onPressed = [this] { refresh(); }}}
              .named("sessionRefresh"),
          Spinner{18, AppColors::iconColor, 2}.pinned(Align::center, Align::center).visible(running)}
        .attachTo(this);
}

Action SessionRefreshButton::refresh()
{
    // Starts as true, so the warning needs a run that took place and in which refreshInto wrote
    // false. A run that did not take place leaves the flag as it is and stays silent.
    const auto current = std::make_shared<bool>(true);
    const bool ran = co_await guard_.run([current] { return refreshInto(current); });
    if (ran && !*current)
        AppToast::warning(this, tr("tableRefreshFailed"));
}

SessionBottomInfoBar::SessionBottomInfoBar(RoundDraft draft, QString tableId, SessionActions actions)
    : draft_(std::move(draft)), tableId_(std::move(tableId)), actions_(std::move(actions))
{
    setObjectName("sessionBottomBar");
    // The key is a yes or no, not the count: 2 orders and 3 orders give the same key, while going
    // from 0 to 1 swaps the status strip for the totals.
    Keyed{[this] { return orderCount(sessionOf(tableId_)) > 0; },
          [this](bool hasOrders) { return hasOrders ? totals() : statusStrip(); }}
        .attachTo(this);
}

Node SessionBottomInfoBar::totals()
{
    // The session may be absent at any read; 0.0 then stands in for the total, which also turns
    // pay off below.
    const Prop<double> total = [this] {
        const auto session = sessionOf(tableId_);
        return session ? session->grandTotal : 0.0;
    };
    const Prop<bool> idle = [] { return !watchedTables().isActing(); };
    // Cancel asks for idle alone, so orders that add up to 0 can still be cancelled while pay is
    // disabled.
    const Node cancel = AppIconButton{{.icon = Icons::cancelOutlined,
                                       .tooltip = tr("cancelOrders"),
                                       .enabled = idle,
                                       .tone = AppIconTone::danger,
                                       .style = AppIconButtonStyle::outlined,
                                       .size = 46_pd,
                                       .onPressed = actions_.cancelOrders}};
    // Pay needs both idle and a total above zero, but the colour passed in follows the total
    // alone: at 40.0 during a table action the button is disabled with green still as its
    // background value.
    const Node pay = AppButton{{.label = tr("payTotal"),
                                .icon = Icons::payments,
                                .enabled = [idle, total] { return idle() && total() > 0; },
                                .fullWidth = false,
                                .height = 46_pd,
                                .backgroundColor = [total] { return total() > 0 ? payGreen : AppColors::disabledBg; },
                                .foregroundColor = AppColors::white,
                                .fontSize = 15_psp,
                                .onPressed = actions_.pay}};
    // `money()` yields a callable text; the second pair of parentheses resolves it inside the
    // closure, where `total()` is read.
    return Row{Column{Label{tr("tableTotal"), {.role = TextRole::caption, .color = AppColors::labelColor}},
                      Label{[total] { return money(total())(); }, {.role = TextRole::figure, .maxLines = 1}}.named(
                          "sessionBarTotal")}
                   .expanded(),
               cancel.named("sessionBarCancel"), pay.named("sessionBarPay")}
        .spacing(10_pd)
        .padding(16_pd, 10_pd)
        .decorated({.fill = AppColors::cardColor,
                    .border = AppColors::borderColor,
                    .shadow = {.color = AppColors::black.withAlpha(0.06), .blur = 12, .offsetY = -3},
                    .borderSides = Sides::top});
}

Node SessionBottomInfoBar::statusStrip()
{
    enum class Shown { loading, tapCart, emptyBill, emptyTable };
    // The first match wins. With 2 lines in the cart and the bill still pending, the strip shows
    // the loading state; once that is settled, the same 2 lines give the hint to open the cart.
    // The empty-bill notice is considered only for an empty cart.
    const auto shown = [this] {
        const tables::TablesRepository& tables = watchedTables();
        if (SessionLoadStatus::pending(tables))
            return Shown::loading;
        if (!watched(draft_).cart().items().isEmpty())
            return Shown::tapCart;
        return EmptyBillNotice::shows(tables) ? Shown::emptyBill : Shown::emptyTable;
    };
    const auto hint = [](const Text& text, const QString& name) {
        return Row{Icon{Icons::infoOutlined, 18_psp, AppColors::labelColor},
                   Label{text, {.role = TextRole::caption, .color = AppColors::labelColor}}.expanded()}
            .spacing(8_pd)
            .named(name);
    };
    return Keyed{shown,
                 [hint](Shown which) -> Node {
                     switch (which) {
                     case Shown::loading: return new SessionLoadStatus;
                     case Shown::tapCart: return hint(tr("tapCartToAdd"), "tapCartToAdd");
                     case Shown::emptyBill: return new EmptyBillNotice;
                     // Leaves the switch for the return below it, so each value ends in a node
                     // without a default case.
                     case Shown::emptyTable: break;
                     }
                     return hint(tr("emptyTable"), "emptyTable");
                 }}
        .padding(16_pd, 10_pd)
        .decorated({.fill = AppColors::subtleBg, .border = AppColors::borderColor, .borderSides = Sides::top});
}

} // namespace vantrel::dine_in
