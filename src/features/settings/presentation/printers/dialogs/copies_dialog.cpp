/*
 * Asks for a number of receipt copies with a minus and a plus button around a large figure. Both
 * public functions fill in a `CopiesQuestion` and pass it to `askCopies`, which shows the same
 * dialog for either case. The count lives in `count_`; the buttons change it, the label and the
 * enabled states follow it, and confirming closes the dialog with its current value.
 */
#include "features/settings/presentation/printers/dialogs/copies_dialog.h"

#include "features/settings/presentation/printers/dialogs/printer_dialog.h"

namespace vantrel::settings {
namespace {

constexpr int mostCopies = 5;

// What differs between the two uses of the dialog. The defaults suit a new printer, which begins
// with one copy.
struct CopiesQuestion {
    int start = 1;
    Text caption;
    int captionLines = 0;
    Text confirmLabel;
};

class CopiesDialog : public View {
public:
    CopiesDialog(const CopiesQuestion& question, const Closer<int>& close) : count_(question.start)
    {
        // Each button is disabled at its own end of the range: "decrease" at 1, "increase" at 5.
        const Row stepper{
            step(Icons::remove, tr("printerFewerCopies"), -1, [this] { return count_() > 1; }).named("decrease"),
            Label{[this] { return QString::number(count_()); }, {.size = 34_sp, .weight = 700, .align = Align::center}}
                .width(72_w)
                .named("copiesCount"),
            step(Icons::add, tr("printerMoreCopies"), 1, [this] { return count_() < mostCopies; }).named("increase"),
        };
        const Label caption{
            question.caption,
            {.color = AppColors::secondaryText, .align = Align::center, .maxLines = question.captionLines}};
        // The count is read when the button is pressed, not when the dialog is built, so the last
        // step taken is included.
        PrinterDialog{{.icon = Icons::receiptLong, .text = tr("printerReceiptCopies")},
                      Column{caption, stepper.justify(Align::center)}.spacing(14),
                      {CancelButton{close},
                       PrinterDialogButton{question.confirmLabel, [this, close] { close(count_()); }}.named("confirm")}}
            .attachTo(this);
    }

private:
    // `by` is added without a range check, so the caller must pass an `enabled` that turns false
    // at the limit.
    Node step(Icons icon, Text tooltip, int by, Prop<bool> enabled)
    {
        return AppIconButton{{.icon = icon,
                              .tooltip = std::move(tooltip),
                              .enabled = std::move(enabled),
                              .tone = AppIconTone::accent,
                              .style = AppIconButtonStyle::tinted,
                              .size = 52_r,
                              .iconSize = 24_sp,
                              .onPressed = [this, by] { count_.set(count_() + by); }}};
    }

    Var<int> count_;
};

Task<std::optional<int>> askCopies(QWidget* context, const CopiesQuestion& question)
{
    // The question is copied into the builder, because the caller's temporary may be gone by the
    // time the dialog is built.
    return showDialog<int>(context, {.name = "copiesDialog", .width = 380_w},
                           [question](const Closer<int>& close) { return new CopiesDialog(question, close); });
}

} // namespace

Task<std::optional<int>> showCashierCopiesDialog(QWidget* context)
{
    // `start` is left at its default of 1.
    return askCopies(context, {.caption = tr("printerCopiesQuestion"), .confirmLabel = tr("continueBtn")});
}

Task<std::optional<int>> showCopiesEditor(QWidget* context, const printer::PrinterDeviceEntity& device)
{
    // A stored count of 0 or less begins at 1, so that the figure is never below what the minus
    // button allows; a stored 3 stays 3. The printer's name is limited to one line, however long
    // it is.
    return askCopies(context, {.start = std::max(device.copies, 1),
                               .caption = QString{'"' + device.name + '"'},
                               .captionLines = 1,
                               .confirmLabel = tr("save")});
}

} // namespace vantrel::settings
