/*
 * Supplies the shared parts from which the drawer's dialogs are put together. Input goes straight
 * into Vars that the caller owns, and closing, cancelling and confirming are callbacks from the
 * caller, so nothing here sends a request itself. The caller passes the same kind of busy flag to
 * the shell, the inputs and the footer, which lock themselves while it is true.
 */
#include "features/cash_drawer/presentation/dialogs/drawer_dialog_parts.h"

#include "shared/ui.h"
#include "shared/widgets/slow_operation_hint.h"

namespace vantrel::cash_drawer {
namespace {

// Gives the controls their enabled flag. The flag is read anew at each call, so they unlock as
// soon as busy turns false.
Prop<bool> unless(const Prop<bool>& busy)
{
    return [busy] { return !busy(); };
}

Node directionCard(Var<bool>& isDeposit, bool deposit, const Prop<bool>& busy)
{
    constexpr int fadeMs = 140;
    const Color color = deposit ? AppColors::success : AppColors::danger;
    // The caller's Var is held by reference, here and in onTap, so it has to outlive the card.
    // Comparing it with the card's own direction leaves exactly one card of the pair selected.
    const auto selected = [&isDeposit, deposit] { return isDeposit() == deposit; };
    const TextStyle style{.size = 15_sp,
                          .weight = [selected] { return selected() ? 700 : 500; },
                          .color = Motion::blend(selected, AppColors::secondaryText, color, fadeMs),
                          .maxLines = 1};
    // The colours blend over 140 ms, while the border width and the font weight change at once.
    const Decoration surface{.fill = Motion::blend(selected, AppColors::transparent,
                                                   deposit ? AppColors::successBg : AppColors::dangerBg, fadeMs),
                             .border = Motion::blend(selected, AppColors::inputBorder, color, fadeMs),
                             .borderWidth = [selected] { return selected() ? 2 : 1; },
                             .radius = 12};
    // A tap sets the card's own direction instead of flipping the Var, so tapping the selected
    // card again changes nothing.
    return Tappable{{.enabled = unless(busy),
                     .selected = selected,
                     .decoration = surface,
                     .onTap = [&isDeposit, deposit] { isDeposit.set(deposit); }},
                    Row{iconAndLabel(deposit ? Icons::arrowDownward : Icons::arrowUpward, 18_sp, 6,
                                     tr(deposit ? "deposit" : "withdrawal"), style),
                        Icon{Icons::checkCircle, 16_sp, color}.visible(selected)}
                        .spacing(6)
                        .justify(Align::center)}
        .height(52_h)
        .expanded()
        .named(deposit ? "deposit" : "withdrawal");
}

} // namespace

// Only the body scrolls and takes the height that header and footer leave, which keeps the buttons
// in view on a low screen. The header cannot close the dialog while busy, so a running request
// keeps its place to show the result.
DrawerDialogShell::DrawerDialogShell(Options options, const Group& body, const Node& footer)
    : Node(Column{DialogHeader{{.icon = options.icon,
                                .title = options.title,
                                .subtitle = options.subtitle,
                                .fill = AppColors::accentBg,
                                .canClose = unless(options.busy),
                                .onClose = options.onClose}},
                  Scroll{body.spacing(14_h).padding(20_w, 18_h)}.expanded(), footer})
{}

// The keyboard hint only suggests a layout to an input method, so the filter is what restricts the
// typed characters. The text is kept left to right for Arabic screens too. With autofocus the
// content is also selected, so the first key replaces a prefilled amount.
DrawerAmountField::DrawerAmountField(Var<QString>& text, Prop<Color> accent, Prop<bool> busy, Callback onSubmitted,
                                     bool autofocus)
    : Node(TextField{
          text,
          {.name = "amount",
           .label = tr("amount"),
           .hint = "0.00",
           .trailing = Label{currencySymbol(), {.weight = 600, .color = AppColors::secondaryText}}.padding({.end = 8}),
           .style = {.role = TextRole::display, .color = std::move(accent), .align = Align::center, .ltr = true},
           .height = 66_h,
           .enabled = unless(busy),
           .keyboard = Qt::ImhFormattedNumbersOnly,
           .filter = digitsAndPoints,
           .autofocus = autofocus,
           .selectAllOnFocus = autofocus,
           .onSubmitted = std::move(onSubmitted)}})
{}

// The label is passed as the hint, so it stands inside the field and not above it.
DrawerNotesField::DrawerNotesField(Var<QString>& text, Text label, Prop<bool> busy)
    : Node(TextField{text,
                     {.name = "notes",
                      .hint = std::move(label),
                      .style = {},
                      .lines = 2,
                      .fill = AppColors::subtleBg,
                      .enabled = unless(busy)}})
{}

// An unknown outcome is shown as a warning and not as an error, because the request may have taken
// effect all the same.
DrawerErrorCallout::DrawerErrorCallout(Text message, Prop<bool> outcomeUnknown)
    : Node(NoticeBox{{.message = std::move(message),
                      .icon = [=] { return outcomeUnknown() ? Icons::helpOutline : Icons::errorOutline; },
                      .color = [=] { return outcomeUnknown() ? AppColors::warning : AppColors::danger; },
                      .fill = [=] { return outcomeUnknown() ? AppColors::warningBg : AppColors::dangerBg; }}}
               .named("drawerError"))
{}

// busy is copied into three parts and so must not be moved like the other arguments. It puts the
// confirm button into its loading state, disables cancelling and drives the hint for slow
// operations.
DrawerDialogFooter::DrawerDialogFooter(Text confirmLabel, Prop<Color> accent, Prop<bool> busy, Callback onCancel,
                                       Callback onConfirm)
    : Node(Column{Row{CancelButton{std::move(onCancel), unless(busy)}.expanded(),
                      AppButton{{.label = std::move(confirmLabel),
                                 .isLoading = busy,
                                 .backgroundColor = std::move(accent),
                                 .onPressed = std::move(onConfirm)}}
                          .expanded(2)
                          .named("submit")}
                      .spacing(10),
                  new SlowOperationHint(busy)}
               .padding({20_w, 0, 20_w, 18_h}))
{}

// Both cards work on the same Var, which is how selecting one deselects the other.
DrawerDirectionPicker::DrawerDirectionPicker(Var<bool>& isDeposit, Prop<bool> busy)
    : Node(Row{directionCard(isDeposit, true, busy), directionCard(isDeposit, false, busy)}.spacing(10))
{}

} // namespace vantrel::cash_drawer
