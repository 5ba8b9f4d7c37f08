/*
 * Offers a choice between opening a shift and setting up the printers, then carries out what was
 * chosen. maybeShow stops if the repository has an active shift or the device read finds an open
 * one; otherwise it awaits the sheet and acts on the value it closed with. The sheet itself
 * navigates nowhere: its buttons only pass a ShiftGateAction, or nothing, to the Closer.
 */
#include "features/shift/presentation/gate/shift_start_gate.h"

#include "features/shift/domain/shift_repository.h"
#include "features/shift/presentation/dialogs/shift_dialogs.h"
#include "runtime/best_effort.h"
#include "shared/ui.h"

namespace vantrel::shift {
namespace {

Node gateTile(Icons icon, Text label, bool primary, Callback onTap)
{
    // Shared by the label and the chevron; the leading icon takes iconColor instead when the tile
    // is not primary.
    const Prop<Color> ink = primary ? Prop<Color>{AppColors::white} : Prop<Color>{AppColors::titleColor};
    const Decoration surface =
        primary ? Decoration{.fill = AppColors::teal, .radius = 14}
                : Decoration{.fill = AppColors::subtleBg, .border = AppColors::borderColor, .radius = 14};
    return Tappable{{.label = label, .decoration = surface, .ink = ink, .onTap = std::move(onTap)},
                    Row{Icon{icon, 22_sp, primary ? Prop<Color>{AppColors::white} : Prop<Color>{AppColors::iconColor}},
                        Label{label, {.role = TextRole::figure, .color = ink, .maxLines = 1}}.expanded(),
                        Icon{Icons::chevronRight, 22_sp, ink}}
                        .spacing(12)
                        .padding(16, 0)}
        .height(56_h);
}

class ShiftStartSheet : public View {
public:
    explicit ShiftStartSheet(const Closer<ShiftGateAction>& close)
    {
        Column{
            Center{IconTile{{.icon = Icons::pointOfSale, .size = 64_r, .iconSize = 34_sp, .radius = 18_r}}},
            Label{tr("shiftRequiredTitle"), {.role = TextRole::heading, .align = Align::center}},
            Label{tr("shiftRequiredMessage"), {.color = AppColors::secondaryText, .align = Align::center}},
            Gap{6},
            gateTile(Icons::playArrow, tr("openShift"), true, close.with(ShiftGateAction::openShift))
                .named("gateOpenShift"),
            gateTile(Icons::print, tr("printer"), false, close.with(ShiftGateAction::printer)).named("gatePrinter"),
            AppTextButton{{.label = tr("close"), .color = AppColors::secondaryText, .onPressed = [close] { close(); }}}
                .alignSelf(Align::center)
                .named("gateClose")}
            .spacing(12)
            .padding(24_w, 24_h)
            .attachTo(this);
    }
};

} // namespace

Task<std::optional<ShiftGateAction>> showShiftStartSheet(QWidget* context)
{
    return showDialog<ShiftGateAction>(context, {.name = "shiftStartSheet", .width = 420},
                                       [](const Closer<ShiftGateAction>& close) { return new ShiftStartSheet(close); });
}

Action ShiftStartGate::maybeShow(QWidget* context)
{
    ShiftRepository& shifts = BlocScope::of<ShiftRepository>();
    if (shifts.activeShift())
        co_return;
    // Unread is not the same as none: the gate stays away rather than offer a second shift.
    const auto deviceOpen = co_await bestEffort(shifts.getDeviceOpenShift());
    // An empty deviceOpen means the read failed, and a truthy value inside it means a shift is
    // open. The active shift is asked for again because one may have been opened while the read
    // was awaited.
    if (!deviceOpen || *deviceOpen || shifts.activeShift())
        co_return;

    // An empty optional equals neither action, so closing the sheet falls past both branches and
    // the page stays.
    const auto chosen = co_await showShiftStartSheet(context);
    if (chosen == ShiftGateAction::printer) {
        Navigator::of(context).pushNamed(Routes::printerSettings);
    } else if (chosen == ShiftGateAction::openShift) {
        // Only a held true replaces the page; false and an empty result both leave the user where
        // they were.
        if (co_await showOpenShiftDialog(context) == true)
            Navigator::of(context).backToOrReplace(Routes::pos);
    }
}

} // namespace vantrel::shift
