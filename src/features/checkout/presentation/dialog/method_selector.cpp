/*
 * Arranges the payment method chips in two ways: a grid whose column count can follow the width,
 * and a phone strip of equally sized chips that scrolls when they do not fit. Both build their
 * chips with `chipFor` and base their layout on the labels of the choices offered at the moment.
 * The strip measures itself anew when its width changes, while the grid works out its columns from
 * the width it is given.
 */
#include "features/checkout/presentation/dialog/method_selector.h"

#include "features/checkout/presentation/dialog/checkout_title_bar.h"
#include "shared/ui.h"

#include <algorithm>
#include <cmath>

namespace vantrel::checkout {
namespace {

// Works on a copy of the options, as the sizes differ by selector. A choice that is not offered is
// hidden, not left out, so it can appear later without a new chip.
Node chipFor(const MethodChoice& choice, Length iconSize, Length fontSize, int maxLines)
{
    CheckoutChip::Options options = choice.chip;
    options.iconSize = iconSize;
    options.fontSize = fontSize;
    options.maxLines = maxLines;
    return CheckoutChip{options}.visible(choice.offered).named("method:" + choice.key);
}

QStringList offeredLabels(const QList<MethodChoice>& choices)
{
    QStringList labels;
    for (const MethodChoice& choice : choices) {
        if (choice.offered())
            labels.append(choice.chip.label);
    }
    return labels;
}

class PhoneMethodStrip : public View {
public:
    explicit PhoneMethodStrip(QList<MethodChoice> choices) : choices_(std::move(choices))
    {
        // `measure` reads the available width and which choices are offered, and its result goes
        // into `chipSize_`, from which all chips take their size. A resize thus travels from
        // `available_` through `chipSize_` to the chips.
        bind(this, [this] { chipSize_.set(measure()); });
        const Group line = Row{}.spacing(gap);
        for (const MethodChoice& choice : choices_) {
            line.add(chipFor(choice, iconSize, fontSize, 2)
                         .width([this] { return Length(chipSize_().width()); })
                         .height([this] { return Length(chipSize_().height()); }));
        }
        ChoiceGroup{tr("paymentMethodCol"), Scroll::horizontal(line)}.attachTo(this);
    }

private:
    static constexpr Length gap = 8_pd;
    static constexpr Length iconSize = 22_pd;
    static constexpr Length fontSize = 14_psp;

    QSize measure() const
    {
        const QStringList labels = offeredLabels(choices_);
        const int count = static_cast<int>(labels.size());
        const int narrowest = CheckoutChip::narrowestFor(labels, fontSize);
        // Divides what is left after the gaps, so at least one choice must be offered. With five
        // chips, a gap of 8 and 400 available, this is (400 - 32) / 5 = 73.
        const int even = (available_() - gap.rounded() * (count - 1)) / count;
        const bool sharesTheRow = even >= std::max(narrowest, (72_pd).rounded());
        // With units unscaled and short labels, 73 passes the minimum of 72 and the chips share
        // the row. With 360 available the share is 65, so they become at least 96 wide and the
        // line scrolls.
        const int width = sharesTheRow ? even : std::max(narrowest, (96_pd).rounded());
        const int lines = CheckoutChip::fitOneLine(labels, fontSize, width) ? 1 : 2;
        const double height = std::max(CheckoutChip::minHeight(lines, iconSize, fontSize), (68_pd).px());
        // Rounded up, so that a fractional height does not end up smaller than the chip needs.
        return {width, static_cast<int>(std::ceil(height))};
    }

    void resizeEvent(QResizeEvent*) override { available_.set(width()); }

    QList<MethodChoice> choices_;
    /// Until it is laid out, what it has in the checkout sheet: the first frame is then right.
    Var<int> available_{screenWidth() - 2 * checkoutDialogGutter().rounded()};
    Var<QSize> chipSize_;
};

} // namespace

Node methodGrid(const QList<MethodChoice>& choices, bool adaptive)
{
    constexpr int gap = 8;
    return ChoiceGroup{
        tr("paymentMethodCol"),
        Keyed{isTabletUp, [=](bool wide) {
                  const auto columnsAt = [=](int width) {
                      if (!adaptive || !wide)
                          return 2;
                      // A row of n chips has n - 1 gaps, hence the one gap added to the width.
                      // With `72_w` as 72, a width of 300 gives 308 / 80, so 3 columns; 700 gives
                      // 8, which the clamp lowers to the number offered. That number must be at
                      // least 2, or the clamp's bounds would be reversed.
                      const int fitting = static_cast<int>((width + gap) / ((72_w).px() + gap));
                      return std::clamp(fitting, 2, static_cast<int>(offeredLabels(choices).size()));
                  };
                  const Group grid = Grid{columnsAt}.spacing(gap);
                  for (const MethodChoice& choice : choices)
                      grid.add(
                          chipFor(choice, wide ? 24_sp : 20_sp, wide ? 14_sp : 12_sp, 1).height(wide ? 84_h : 64_h));
                  return grid;
              }}};
}

Node phoneMethodStrip(const QList<MethodChoice>& choices)
{
    return new PhoneMethodStrip(choices);
}

} // namespace vantrel::checkout
