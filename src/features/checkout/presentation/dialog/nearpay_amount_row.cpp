/*
 * Shows the amount of a NearPay card payment as a read-only row with an icon and a caption.
 */
#include "features/checkout/presentation/dialog/nearpay_amount_row.h"

#include "shared/ui.h"

namespace vantrel::checkout {

// The amount is read inside the label's function, so it can change after construction.
// `leftToRight` keeps the sum in order when the interface runs right to left.
CheckoutNearpayAmountRow::CheckoutNearpayAmountRow(Prop<double> amount)
    : Node(Row{Icon{Icons::contactless, 22_psp, AppColors::accent},
               Label{"NearPay NFC", {.size = 14_psp, .weight = 600, .maxLines = 1}}.expanded(),
               Label{[amount] { return money(amount()); }, {.size = 18_psp, .weight = 700, .maxLines = 1}}
                   .leftToRight()
                   .named("nearpayAmount")}
               .spacing(10)
               .padding(14, 0)
               .minHeight(56_pd)
               .decorated({.fill = AppColors::cardColor, .border = AppColors::inputBorder, .radius = 12}))
{}

} // namespace vantrel::checkout
