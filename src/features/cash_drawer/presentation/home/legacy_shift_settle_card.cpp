/*
 * Looks for an open shift on this device and, if there is one, offers to settle it. The shift
 * found by load() drives both the text and whether the card is in the layout. Settling makes that
 * shift active, opens the closing page, looks again and then tells the owner.
 */
#include "features/cash_drawer/presentation/home/legacy_shift_settle_card.h"

#include "features/shift/domain/shift_repository.h"
#include "runtime/best_effort.h"
#include "shared/ui.h"

namespace vantrel::cash_drawer {

LegacyShiftSettleCard::LegacyShiftSettleCard(Callback onSettled) : onSettled_(std::move(onSettled))
{
    const auto detail = [this] {
        return shift_() ? dotted({money(shift_()->openingCash), shift_()->userName.value_or(QString{})}) : QString{};
    };
    const Node settleNow = AppButton{{.label = tr("settleNow"),
                                      .height = 40_h,
                                      .backgroundColor = AppColors::warning,
                                      .isOutlined = true,
                                      .onPressed = [this] { settle(shift_()->id); }}};
    Row{Icon{Icons::history, 22_sp, AppColors::warning}, TitledText{tr("settlePreviousDrawer"), detail}.expanded(),
        settleNow.visible(Navigator::of(this).hasRoute(Routes::closeShift)).named("settleNow")}
        .spacing(12)
        .padding(14, 10)
        .decorated({.fill = AppColors::warningBg, .border = AppColors::warning.withAlpha(0.35), .radius = 14})
        .attachTo(this);
    // Follows shift_, so the card leaves the layout as soon as load() finds nothing.
    bind(this, [this] { showInLayout(this, shift_().has_value()); });
    load();
}

Action LegacyShiftSettleCard::load()
{
    // A failed lookup ends as no shift, so the card stays away instead of showing an error.
    shift_.set(
        (co_await bestEffort(BlocScope::of<shift::ShiftRepository>().getDeviceOpenShift())).value_or(std::nullopt));
}

Action LegacyShiftSettleCard::settle(QString shiftId)
{
    // The shift is made active before the closing page opens.
    co_await BlocScope::of<shift::ShiftRepository>().loadShiftAsActive(shiftId);
    co_await Navigator::of(this).pushNamed(Routes::closeShift);
    co_await load();
    onSettled_();
}

} // namespace vantrel::cash_drawer
