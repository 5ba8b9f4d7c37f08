/*
 * Draws the balance card of the current drawer: an offline strip, the totals, the opening facts
 * and the action buttons. Nodes get their values through small functions, so the figures can
 * change while the card stays. isFromCache is the main switch: a cached state shows the strip,
 * hides the card total and disables the buttons. phone_ is set at construction and picks one of
 * two layouts for the tiles, the facts and the buttons.
 */
#include "features/cash_drawer/presentation/home/balance_card.h"

#include "runtime/decimal.h"
#include "shared/ui.h"

namespace vantrel::cash_drawer {
namespace {

/// The totals get 560 in a window this wide.
constexpr int captionsFromWidth = 640;

// What one tile shows. amount is a Prop, so the figure can change while the label and colours stay
// fixed.
struct Total {
    Icons icon;
    Text label;
    Text caption;
    Prop<double> amount;
    Color color;
    Color fill;
};

Node figure(const Total& total, Length size)
{
    // amount is copied into the lambda, since total belongs to the caller and may be gone when the
    // label is evaluated. leftToRight() keeps the number ahead of the currency symbol in a
    // right-to-left layout.
    return Row{Label{[amount = total.amount] { return toFixed(amount()); },
                     {.size = size, .weight = 700, .color = total.color, .lineHeight = 1.2, .shrinkToFit = true}},
               Label{currencySymbol(), {.role = TextRole::label, .color = AppColors::secondaryText}}}
        .spacing(6)
        .leftToRight()
        .alignSelf(Align::start);
}

Node totalTile(const Total& total, bool phone)
{
    if (phone)
        return Column{Label{total.label, {.size = 13_psp, .color = AppColors::secondaryText, .maxLines = 1}},
                      figure(total, 25_psp)};
    // A function and not a bool, so that the width is read whenever the size or the caption is
    // evaluated. At 640 the tile has the 48 icon box and its caption; at 639 it has the 38 box and
    // an empty caption.
    const auto roomy = [] { return screenWidth() >= captionsFromWidth; };
    return Row{IconTile{{.icon = total.icon,
                         .size = [roomy] { return roomy() ? 48_r : 38_r; },
                         .iconSize = 24_sp,
                         .color = total.color,
                         .fill = AppColors::cardColor,
                         .radius = 14_r}},
               TitledText{total.label, [=] { return roomy() ? total.caption : Text{}; }, 15_sp, 1}.expanded(),
               figure(total, 28_sp).alignSelf(Align::center)}
        .spacing(12)
        .padding(14)
        .decorated({.fill = total.fill, .border = AppColors::borderColor, .radius = 14});
}

Node fact(Icons icon, const Text& label, const Text& value, bool phone)
{
    const Node caption = Label{label, {.size = 13_sp, .color = AppColors::mutedText, .maxLines = 1}};
    // Forced left to right, so that the parts of a date or an amount aren't reordered inside
    // right-to-left text.
    const Node text = Label{value, {.weight = 700, .maxLines = 1, .ltr = true}};
    // icon is used by the wide layout alone; on a phone the caption stands above the value.
    if (phone)
        return Column{caption, text}.expanded();
    return Row{Icon{icon, 16_sp, AppColors::mutedText}, caption, text}.spacing(6).padding(12, 5).decorated(
        {.fill = AppColors::subtleBg, .border = AppColors::borderColor, .radius = fullyRounded});
}

} // namespace

QString drawerOpenedLabel(const QDateTime& openedAt, const QDateTime& now)
{
    // Compares calendar dates, not elapsed hours: a drawer opened at 23:50 shows its full date at
    // 00:10, though only 20 minutes have passed.
    return openedAt.date() == now.date() ? clockTime(openedAt) : openedAt.toString("dd/MM/yyyy HH:mm");
}

CashDrawerBalanceCard::CashDrawerBalanceCard(const CashDrawerBloc& bloc, const Actions& actions, bool phone)
    : bloc_(bloc), phone_(phone)
{
    setObjectName("balanceCard");
    decoration = AppDecor::card();
    Column{offlineStrip(), Column{totals(), openingFacts(), buttons(actions)}.spacing(12).padding(16)}.attachTo(this);
}

Node CashDrawerBalanceCard::offlineStrip() const
{
    const auto label = [this] {
        // cachedAt may be missing; the label then gets an empty second part in place of a time.
        const std::optional<QDateTime> at = bloc_.state().cachedAt;
        return dotted({tr("lastKnownBalance"), at ? clockTime(*at) : QString{}});
    };
    return iconAndLabel(Icons::cloudOff, 16_sp, 8, label,
                        {.role = TextRole::label, .color = AppColors::warning, .maxLines = 1})
        .padding(16, 8)
        .decorated({.fill = AppColors::warningBg, .radius = 16, .corners = Sides::top})
        .visible(select(bloc_, &CashDrawerState::isFromCache));
}

Node CashDrawerBalanceCard::totals() const
{
    const auto hiddenPanel = [] {
        return Row{IconTile{{.icon = Icons::visibilityOffOutlined}},
                   TitledText{tr("drawerAmountsHidden"), tr("drawerAmountsHiddenHint")}.expanded()}
            .spacing(12)
            .padding(14)
            .decorated(AppDecor::inset());
    };
    const auto tiles = [this] {
        // The amounts are lambdas that ask drawer() at each evaluation, so a tile doesn't keep the
        // balance from the time it was built.
        const Total cash{Icons::paymentsOutlined, tr("drawerCashLabel"),
                         tr("expectedCash"),      [this] { return drawer().balance; },
                         AppColors::accent,       AppColors::accentBg};
        const Total card{Icons::creditCard,     tr("drawerNetworkLabel"),
                         tr("cardSales"),       [this] { return drawer().networkBalance; },
                         AppColors::titleColor, AppColors::subtleBg};
        // From the cache only the cash figure is shown. The card total and, on a phone, the
        // divider before it need a live state.
        const auto live = [this] { return !bloc_.state().isFromCache; };
        // On a phone the weights 115 and 100 favour the cash tile: 430 units of width would be
        // split 230 to 200. Elsewhere both tiles weigh the same.
        return Row{totalTile(cash, phone_).expanded(phone_ ? 115 : 100),
                   phone_ ? VerticalDivider{}.visible(live) : Node{},
                   totalTile(card, phone_).expanded(100).visible(live)}
            .spacing(12)
            .align(Align::stretch);
    };
    // The condition is a function, so a state that starts to hide the amounts swaps both tiles for
    // the panel while the card stays in place.
    return When{[this] { return drawer().amountsHidden; }, hiddenPanel, tiles};
}

Node CashDrawerBalanceCard::openingFacts() const
{
    // now() is called inside the lambda, so the choice between the time alone and the full date is
    // made against the current day.
    const Node opened = fact(
        Icons::schedule, tr("openedAt"), [this] { return drawerOpenedLabel(drawer().startedAt(), now()); }, phone_);
    const Node openingFloat = fact(
        Icons::accountBalanceWalletOutlined, tr("openingFloat"), [this] { return money(drawer().initialBalance); },
        phone_);
    if (phone_)
        return Row{opened, VerticalDivider{}, openingFloat}.spacing(12).padding(12, 8).decorated(AppDecor::inset());
    return Wrap{opened, openingFloat}.spacing(8);
}

Node CashDrawerBalanceCard::buttons(const Actions& actions) const
{
    // One factory for the three buttons, so they share the rule that a cached state allows no
    // action. The lambda captures this alone and takes the rest as arguments, which the button
    // options receive directly.
    const auto button = [this](const Text& label, Icons icon, Color color, bool outlined, const Callback& action) {
        return AppButton{{.label = label,
                          .icon = icon,
                          .enabled = [this] { return !bloc_.state().isFromCache; },
                          .height = phone_ ? 46_pd : 44_h,
                          .backgroundColor = color,
                          .isOutlined = outlined,
                          .onPressed = action}};
    };
    const Node movement = button(tr("newTransaction"), Icons::swapVert, AppColors::accent, false, actions.newMovement)
                              .named("newTransaction");
    const Node close = button(tr("closeDrawer"), Icons::lockOutlined, AppColors::danger, true, actions.closeDrawer)
                           .named("closeDrawer");
    const Node attach =
        button(tr("attachOrders"), Icons::link, AppColors::accent, true, actions.attachOrders).named("attachOrders");
    // On a phone the movement button has a row to itself, and the other two share the row below in
    // equal parts.
    if (phone_)
        return Column{movement, Row{attach.expanded(), close.expanded()}.spacing(10)}.spacing(10);
    // The weights 3 and 2 would give the movement button 300 of 500 units and the close button
    // 200.
    return Column{Row{movement.expanded(3), close.expanded(2)}.spacing(12), attach.alignSelf(Align::center)}.spacing(
        10);
}

} // namespace vantrel::cash_drawer
