#pragma once

#include "back_office/json.h"

#include <string>

/// Names in the invented restaurant that tests and tools rely on. docs/back-office.md describes the rest.
namespace vantrel::back_office::sample {

inline constexpr char password[] = "vantrel123";
/// The code that activates `newcomer` and that releases a customer's points.
inline constexpr char oneTimeCode[] = "1234";

// Users, by e-mail, one for each role. The owner, the super admin and both admins see both branches; the others see
// only the main one.
inline constexpr char owner[] = "owner@example.com";
inline constexpr char superAdmin[] = "superadmin@example.com";
inline constexpr char branchesAdmin[] = "branches@example.com";
inline constexpr char admin[] = "admin@example.com";
inline constexpr char cashier[] = "cashier@example.com";
inline constexpr char blindCashier[] = "blind@example.com";
inline constexpr char waiter[] = "waiter@example.com";
inline constexpr char chef[] = "chef@example.com";
inline constexpr char driver[] = "driver@example.com";
inline constexpr char newcomer[] = "new@example.com"; ///< A cashier who must first confirm the one-time code.

inline constexpr char mainBranch[] = "branch-olaya";      ///< No dine-in fee.
inline constexpr char secondBranch[] = "branch-corniche"; ///< A dine-in fee of 5 before VAT.
inline constexpr char groundFloor[] = "floor-1";          ///< In the main branch; "table-1-1" to "table-1-10".
inline constexpr char firstTable[] = "table-1-1";
inline constexpr char upperFloor[] = "floor-2"; ///< In the main branch; "table-2-1" to "table-2-6".

// Tables that the sample day seats; the others stay free.
inline constexpr char phoneRoundTable[] = "table-1-6";    ///< One round of a customer with a phone.
inline constexpr char longStayTable[] = "table-1-8";      ///< Three rounds, the first 2 h 5 min ago.
inline constexpr char seatedNoBillTable[] = "table-1-9";  ///< Occupied without a bill.
inline constexpr char cancelledBillTable[] = "table-1-7"; ///< An open bill whose only round was cancelled.
inline constexpr char upperFloorTable[] = "table-2-2";    ///< One round, on the second floor.

// Products. Prices include VAT.
inline constexpr char hummus[] = "hummus";                ///< 14, no choices.
inline constexpr char water[] = "water";                  ///< 2, no choices.
inline constexpr char grillPlatter[] = "grill-platter";   ///< 115, no choices.
inline constexpr char lambKebab[] = "lamb-kebab";         ///< 43.25, no choices.
inline constexpr char shawarma[] = "chicken-shawarma";    ///< 20, on Keeta 25; option [[0]] costs 2; add-ons.
inline constexpr char reducedPrice[] = "margherita";      ///< 34, reduced to 29.
inline constexpr char limitedStock[] = "lamb-haneeth";    ///< 78; 8 left.
inline constexpr char soldOut[] = "grilled-hamour";       ///< None left.
inline constexpr char soldOutAtMain[] = "shrimp-sayadia"; ///< None in the main branch, 12 in the second.

inline constexpr char percentCoupon[] = "WELCOME10"; ///< 10 %.
inline constexpr char fixedCoupon[] = "SAVE15";      ///< 15 off an order of 50 or more.
inline constexpr char expiredCoupon[] = "SUMMER20";
inline constexpr char categoryCoupon[] = "MEZZE20"; ///< 20 % off the starters and the salads only.
inline constexpr char inactiveCoupon[] = "WINTER5"; ///< Switched off.
inline constexpr char largeCoupon[] = "TREAT50";    ///< 50 off, with no minimum: more than a small bill.

inline constexpr char customerPhone[] = "+966501234567";        ///< 200 points, worth 23; confirms with the code.
inline constexpr char trustedCustomerPhone[] = "+966555550101"; ///< 400 points, worth 46; needs no code.

/// A make-order body for a pickup sale in the main branch, paid in cash.
Json cashSale(const std::string& productId = hummus, int quantity = 1, double cashPaid = 500);

/// A make-order body for a pay-later round on a table of the ground floor.
Json tableRound(const std::string& productId = lambKebab, int quantity = 1, const std::string& tableId = firstTable);

} // namespace vantrel::back_office::sample
