/*
 * Builds the history card of one drawer: header, times, the two balances, a variance bar and one
 * action at the bottom. The entity is read once while building, so a changed drawer needs a new
 * card; the reprint button, however, follows reprintingId while the card lives. The drawer's state
 * picks the action: reprint when closed, settle or a hint when open.
 */
#include "features/cash_drawer/presentation/history/drawer_history_card.h"

#include "core/utils/money.h"
#include "shared/ui.h"

namespace vantrel::cash_drawer {
namespace {

constexpr auto missing = "—";

Node header(const CashDrawerEntity& drawer)
{
    const Color color = drawer.isOpen() ? AppColors::success : AppColors::labelColor;
    return Row{IconTile{{.icon = Icons::pointOfSale, .color = color, .fill = color.withAlpha(0.12)}},
               TitledText{drawer.openedByName ? Text{*drawer.openedByName} : tr("cashier"),
                          drawer.branchName.value_or(QString{}), 15_sp, 1}
                   .expanded(),
               StatusBadge{{.label = tr(drawer.isOpen() ? "drawerOpen" : "drawerClosedChip"),
                            .color = color,
                            .showDot = drawer.isOpen()}}}
        .spacing(10);
}

Node timeLine(const CashDrawerEntity& drawer)
{
    const std::optional<QDateTime> closedAt = drawer.closedAt();
    // leftToRight() keeps start, arrow and end in this order in a right-to-left layout too, where
    // the arrow would otherwise point away from the end time. A drawer without a closing time
    // shows the dash.
    return Row{Icon{Icons::schedule, 16_sp, AppColors::labelColor},
               Row{Label{clockTime(drawer.startedAt()), {.weight = 600}},
                   Icon{Icons::east, 14_sp, AppColors::labelColor},
                   Label{closedAt ? clockTime(*closedAt) : missing,
                         {.weight = 600, .color = drawer.isOpen() ? AppColors::labelColor : AppColors::titleColor}}}
                   .spacing(8)
                   .leftToRight()}
        .spacing(8);
}

Node figureBox(const Text& label, std::optional<double> amount)
{
    // A missing amount gives the dash, so that an unknown balance isn't taken for a balance of 0.
    return Column{Label{label, {.role = TextRole::caption, .color = AppColors::mutedText, .maxLines = 1}},
                  amount ? Node{AmountLabel{*amount}} : Label{missing, {.weight = 700}}}
        .padding(12, 8)
        .decorated(AppDecor::inset())
        .expanded();
}

Node varianceBar(double variance)
{
    // The sign decides the look: 5 gets the success colour, -5 the danger colour, and 0 a neutral
    // bar with a check mark. A surplus shares the error icon with a shortage, so it stands out as
    // a difference too.
    const Color color = variance == 0 ? AppColors::titleColor : variance > 0 ? AppColors::success : AppColors::danger;
    return Row{Icon{variance == 0 ? Icons::checkCircleOutline : Icons::errorOutline, 18_sp, color},
               Label{tr("variance"), {.weight = 600, .color = color}}.expanded(),
               AmountLabel{variance, {.weight = 700, .color = color}}}
        .spacing(8)
        .padding(12, 8)
        .decorated({.fill = variance == 0 ? AppColors::subtleBg : color.withAlpha(0.10), .radius = 12});
}

Node action(const DrawerHistoryCard::Options& card)
{
    if (card.drawer.isClosed()) {
        // The screen gives its cards the same reprintingId. While drawer A is being reprinted, the
        // buttons of B and C are disabled as well, but only A's shows the loading state. The id is
        // copied into the lambda because the button outlives this call.
        return AppButton{{.label = tr("reprintSettlement"),
                          .icon = Icons::printOutlined,
                          .enabled = [id = card.reprintingId] { return !id(); },
                          .isLoading = [id = card.reprintingId, own = card.drawer.id] { return id() == own; },
                          .height = 42_h,
                          .backgroundColor = AppColors::accent,
                          .isOutlined = true,
                          .onPressed = card.onReprint}}
            .named("reprint");
    }
    // isClosed() and isOpen() are asked separately, so a drawer that is neither gets no action.
    if (!card.drawer.isOpen())
        return {};
    // A null onSettle means that the user may not settle this drawer, and the hint takes the
    // button's place.
    if (!card.onSettle)
        return Label{tr("settleOwnDrawerOnly"),
                     {.size = 12.5_sp, .color = AppColors::mutedText, .align = Align::center}};
    return AppButton{{.label = tr("settleDrawer"),
                      .icon = Icons::lockOutlined,
                      .height = 42_h,
                      .backgroundColor = AppColors::danger,
                      .isOutlined = true,
                      .onPressed = card.onSettle}}
        .named("settle");
}

Node buildCard(const DrawerHistoryCard::Options& card)
{
    const CashDrawerEntity& drawer = card.drawer;
    // The variance bar needs both a closed drawer and a deficit value; a value of 0 still shows
    // the bar, as a match. The last column takes the remaining height and pushes the action to the
    // bottom of the card.
    return Column{header(drawer), timeLine(drawer),
                  Row{figureBox(tr("initialBalance"), drawer.initialBalance),
                      figureBox(tr("closingBalance"), drawer.closingBalance)}
                      .spacing(8),
                  drawer.isClosed() && drawer.balanceDeficit ? varianceBar(toHalala(*drawer.balanceDeficit)) : Node{},
                  Column{action(card)}.justify(Align::end).expanded()}
        .spacing(10)
        .padding(14)
        .decorated(AppDecor::card());
}

} // namespace

DrawerHistoryCard::DrawerHistoryCard(const Options& options) : Node(buildCard(options)) {}

} // namespace vantrel::cash_drawer
