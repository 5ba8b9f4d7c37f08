/*
 * Builds the amount fields, the quick cash chips and the change display of the checkout dialog, in
 * a regular and a phone form. Both forms share the same helpers and differ in sizes, captions and
 * layout. Typing and tapping a chip both end in the input's onChanged, so the dialog has one path
 * for a new amount. Values that change while shown are passed as properties or lambdas, which are
 * read again when needed.
 */
#include "features/checkout/presentation/dialog/amount_entry.h"

#include "core/utils/money.h"
#include "features/checkout/presentation/dialog/checkout_labels.h"
#include "features/checkout/presentation/dialog/tender.h"
#include "runtime/decimal.h"
#include "shared/ui.h"

#include <cmath>

namespace vantrel::checkout {
namespace {

// The font size is a property because one caller computes it from the screen size, while the
// height is fixed by the caller.
Node amountField(const AmountInput& input, Icons icon, Prop<Length> fontSize, Length height)
{
    // Digits end at the right in both languages, with the currency after them.
    const Node symbol = Label{currencySymbol(), {.weight = 500, .color = AppColors::mutedText, .maxLines = 1}};
    return TextField{input.text,
                     {.name = input.name,
                      .label = input.label,
                      .icon = icon,
                      .trailing = symbol.padding({.end = 8}),
                      .style = {.size = std::move(fontSize), .weight = 700, .align = Align::end, .ltr = true},
                      .height = height,
                      .keyboard = Qt::ImhFormattedNumbersOnly,
                      .filter = digitsAndPoints,
                      .onChanged = input.onChanged}}
        .leftToRight();
}

/// `text` is what a tap fills in; `caption` stands before it on the chip.
Node quickChip(const AmountInput& cash, double amount, const QString& text, std::optional<Text> caption = {})
{
    // Compares numbers and not text, so "57.5" selects the chip for 57.50. The tolerance of half a
    // halala absorbs floating-point noise but keeps neighbouring amounts apart.
    const auto selected = [cash, amount] {
        const auto typed = tryParseNumber(cash.text());
        return typed && std::abs(*typed - amount) < 0.005;
    };
    const auto fill = [cash, text] {
        // Setting the text calls no handler, so onChanged has to be called by hand or the dialog
        // would miss the new amount.
        cash.text.set(text);
        cash.onChanged(text);
    };
    const auto ink = [=] { return selected() ? AppColors::onFill(AppColors::accent) : AppColors::titleColor; };
    const TextStyle style{
        .size = 14_psp, .weight = [=] { return selected() ? 700 : 400; }, .color = ink, .maxLines = 1};
    // With a caption, only the figures are always bold; the caption keeps the weight that follows
    // the selection.
    TextStyle figures = style;
    if (caption)
        figures.weight = 700;
    const Decoration surface{.fill = Motion::blend(selected, AppColors::cardColor, AppColors::accent),
                             .border = Motion::blend(selected, AppColors::inputBorder, AppColors::accent),
                             .radius = fullyRounded};
    // The exact chip has a fixed name, as its amount differs from sale to sale. The others are
    // named by their amount, such as "quickCash:100" for a chip of 100.
    return Tappable{{.selected = selected, .decoration = surface, .ink = ink, .onTap = fill},
                    Row{caption ? Label{*caption, style} : Node{}, Label{text, figures}}.spacing(4).padding(16_pd, 0)}
        .height(36_pd)
        .named("quickCash:" + (caption ? "exact" : text));
}

Node quickChips(const AmountInput& cash, double total)
{
    // Without anything to pay there is no useful suggestion, so the whole row is left out.
    if (total <= 0)
        return {};
    // The exact amount comes first and is rounded to halalas, so the comparison in the chip works
    // on a payable sum.
    const Group chips = Row{quickChip(cash, toHalala(total), toFixed(total), tr("exactAmount"))}.spacing(8_pd);
    // These amounts are shown without decimals, and a tap fills in that same short text.
    for (const double amount : quickCashAmounts(total))
        chips.add(quickChip(cash, amount, toFixed(amount, 0)));
    return Scroll::horizontal(chips);
}

/// Built only while at least a halala is owed.
Node changeBox(const Prop<double>& change, const Text& caption, Length height, Builder content)
{
    // The spoken text is built from the same change value as the visible one, so a screen reader
    // hears the caption together with the current amount.
    const auto box = [=] {
        const Decoration surface{
            .fill = AppColors::successBg, .border = AppColors::success.withAlpha(0.25), .radius = 12};
        const Text spoken = caption + " " + Text{[change] { return money(change()); }};
        return revealed(liveRegion(content().padding(14, 0).decorated(surface).minHeight(height), spoken));
    };
    // Rounds before comparing, so a remainder of 0.004 from the subtraction shows nothing while
    // 0.01 shows the box. A negative change, when too little is tendered, shows nothing either.
    return When{[change] { return toHalala(change()) > 0; }, box};
}

// Expands to take the free width, which pushes the amount to the far end of the row.
Node changeCaption(const Text& caption, Length size)
{
    return Label{caption, {.size = size, .weight = 600, .color = AppColors::success, .maxLines = 1}}.expanded();
}

} // namespace

// The size is a lambda, so it is 20 from tablet width up and 17 below it. The input's icon isn't
// used here.
CheckoutAmountField::CheckoutAmountField(const AmountInput& input)
    : Node(labelled(input.label, amountField(input, Icons::none, [] { return isTabletUp() ? 20_sp : 17_sp; }, 48_h)))
{}

PhoneCheckoutAmountField::PhoneCheckoutAmountField(const AmountInput& input)
    : Node(Column{Label{input.label, {.size = 13_psp, .weight = 700, .color = AppColors::secondaryText}},
                  amountField(input, input.icon, 22_psp, 56_pd)}
               .spacing(6_pd))
{}

// Keyed by the total: when it changes, for example after a coupon, the chips are built anew for
// the new sum.
PhoneQuickCashChips::PhoneQuickCashChips(Prop<double> total, const AmountInput& cash)
    : Node(Keyed{std::move(total), [cash](double due) { return quickChips(cash, due); }})
{}

CheckoutChangeDisplay::CheckoutChangeDisplay(Prop<double> change)
    : Node(changeBox(change, tr("change"), 48_h, [change] {
          // Shrinks a long amount to fit, so that digits aren't cut off.
          const TextStyle style{.role = TextRole::title, .color = AppColors::success, .shrinkToFit = true};
          return Row{Icon{Icons::tollOutlined, 20_sp, AppColors::success}, changeCaption(tr("change"), 14_sp),
                     Label{[change] { return money(change()); }, style}.named("changeDue")}
              .spacing(8);
      }))
{}

PhoneChangeLine::PhoneChangeLine(Prop<double> change)
    : Node(changeBox(change, tr("changeForCustomer"), 50_pd, [change] {
          const TextStyle style{.size = 22_psp, .weight = 700, .color = AppColors::success, .shrinkToFit = true};
          // Figures and currency are separate labels to allow two sizes, and the fixed direction
          // keeps the currency to the right of the digits in Arabic too.
          const Node amount = Row{Label{[change] { return toFixed(change()); }, style},
                                  Label{currencySymbol(), {.size = 13_psp, .color = AppColors::success, .maxLines = 1}}}
                                  .spacing(4)
                                  .leftToRight();
          return Row{changeCaption(tr("changeForCustomer"), 14_psp), amount.named("changeDue")}.spacing(8);
      }))
{}

} // namespace vantrel::checkout
