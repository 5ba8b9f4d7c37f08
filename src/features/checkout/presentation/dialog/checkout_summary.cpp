/*
 * Lays out the price breakdown of a sale as a column of label and amount rows that ends in the
 * total. The amounts are functions over the cart's state rather than fixed values, so that they
 * can follow it. The rows for VAT, service fee and deductions hide themselves when they do not
 * apply. The cart is held by reference and must outlive the view.
 */
#include "features/checkout/presentation/dialog/checkout_summary.h"

#include "core/auth/till.h"
#include "core/utils/money.h"
#include "runtime/decimal.h"
#include "shared/ui.h"

namespace vantrel::checkout {
namespace {

using cart::CartState;

// `summaryRow` passes this function itself as the size, uncalled, so the size is worked out when
// the label asks for it.
Length rowFontSize()
{
    return isPhone() ? 14.5_psp : 14_sp;
}

Node summaryRow(const QString& name, Text label, Text amount, Color color = AppColors::titleColor)
{
    return Row{
        Label{std::move(label), {.size = rowFontSize, .color = AppColors::secondaryText, .maxLines = 2}}.expanded(),
        Label{std::move(amount), {.size = rowFontSize, .weight = 600, .color = color, .maxLines = 1}}.named(name),
    }
        .spacing(12);
}

// Takes the deduction as a positive number and puts the minus in front itself: 5 shows as a
// negative amount, while 0 or less hides the row.
Node deductionRow(const QString& name, Text label, const Prop<double>& amount, Color color)
{
    return summaryRow(
               name, std::move(label), [amount] { return withSymbol("-" + toFixed(amount()))(); }, color)
        .visible([amount] { return amount() > 0; });
}

Node totalRow(Text amount)
{
    const TextStyle style{.size = [] { return isPhone() ? 26_psp : 30_sp; },
                          .weight = 700,
                          .color = AppColors::accent,
                          .align = Align::end,
                          .shrinkToFit = true};
    return Row{Label{tr("total"), {.role = TextRole::section, .maxLines = 1}},
               Label{std::move(amount), style}.named("summaryTotal").expanded()}
        .spacing(12);
}

} // namespace

CheckoutSummary::CheckoutSummary(const cart::CartBloc& cart)
{
    // With VAT, the first two rows both come from the final total, so that they add up to it.
    const auto subtotal = [&cart] {
        // If the total is 115 and holds 15% VAT, the first two rows show 100 and 15. Without VAT
        // the cart's own subtotal is shown and the VAT row is hidden.
        const CartState& state = cart.state();
        return money(tillChargesVat() ? TaxConfig::netOf(state.total) : state.subtotal);
    };
    const auto vat = [&cart] { return money(TaxConfig::vatOf(cart.state().total)); };

    Column{
        summaryRow("summarySubtotal", tr("subtotal"), subtotal),
        summaryRow("summaryVat", tr("vat") + " (15%)", vat).visible(tillChargesVat),
        summaryRow("summaryServiceFee", tr("serviceFee"), select(cart, &CartState::serviceFee, money)).visible([&cart] {
            return cart.state().serviceFee > 0;
        }),
        deductionRow("summaryDiscount", tr("discount"), select(cart, &CartState::couponDiscount), AppColors::success),
        deductionRow("summaryPoints", tr("pointsDiscount"), select(cart, &CartState::pointsDiscount),
                     AppColors::warning),
        Divider{}.padding({.top = 4}),
        totalRow(select(cart, &CartState::total, money)),
    }
        .spacing(6_h)
        .padding({16, 14, 16, 8})
        .decorated(AppDecor::inset())
        .attachTo(this);
}

} // namespace vantrel::checkout
