/*
 * Shows the cart's sums as labelled rows, from the subtotal down to the total. The rows are built
 * once and then follow the bloc's state through their values and their visibility. The amounts are
 * taken from the state as they stand, except for the VAT, which is derived here from the total.
 */
#include "features/cart/presentation/panel/cart_totals.h"

#include "core/auth/till.h"
#include "core/utils/money.h"
#include "features/cart/presentation/cart_bloc.h"
#include "features/cart/presentation/panel/panel_type.h"
#include "features/menu/presentation/branch_bloc.h"
#include "runtime/decimal.h"
#include "shared/ui.h"

namespace vantrel::cart {
namespace {

// The name goes to the value's label and not to the row, so a search by name finds the amount
// itself.
Node figure(const QString& name, Text label, Text value, Color color = AppColors::titleColor)
{
    return Row{
        Label{std::move(label), {.size = panelType(13), .color = AppColors::secondaryText, .maxLines = 1}}.expanded(),
        Label{std::move(value), {.size = panelType(13), .weight = 600, .color = color, .maxLines = 1}}.named(name)}
        .spacing(12);
}

// The state holds a discount as a positive amount, and the minus sign is added only for display.
// At 0 the row is hidden, so "-" never stands before a zero.
Node discount(const QString& name, Text label, Prop<double> amount)
{
    const Text value = [amount] { return withSymbol("-" + toFixed(amount()))(); };
    return figure(name, std::move(label), value, AppColors::success).visible([amount] { return amount() > 0; });
}

bool chargesVat()
{
    // Read, so that the row follows a change of branch.
    BlocScope::of<menu::BranchBloc>().state();
    return tillChargesVat();
}

// The closures keep a reference to the bloc, so it has to outlive these rows.
Node rows(const CartBloc& cart)
{
    // Worked out of the total as a part that it already contains, so this row is not one more
    // amount to add up.
    const Text vat = [&cart] { return money(TaxConfig::vatOf(cart.state().total)); };
    return Column{
        figure("subtotal", tr("subtotal"), select(cart, &CartState::subtotal, money)),
        discount("couponDiscount", tr("couponDiscount"), select(cart, &CartState::couponDiscount)),
        discount("pointsDiscount", tr("pointsDiscount"), select(cart, &CartState::pointsDiscount)),
        figure("serviceFee", tr("serviceFee"), select(cart, &CartState::serviceFee, money)).visible([&cart] {
            return cart.state().serviceFee > 0;
        }),
        figure("includedVat", tr("includingVat"), vat).visible(chargesVat),
        Row{Label{tr("total"), {.size = panelType(16), .weight = 700, .maxLines = 1}}.expanded(),
            Label{select(cart, &CartState::total, money),
                  {.size = panelType(22), .weight = 700, .color = AppColors::accent, .shrinkToFit = true}}
                .named("cartTotal")}
            .spacing(12),
    }
        .spacing(3)
        .padding(4, 0);
}

} // namespace

CartTotals::CartTotals() : Node(rows(BlocScope::of<CartBloc>())) {}

} // namespace vantrel::cart
