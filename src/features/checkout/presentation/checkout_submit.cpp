/*
 * Runs a sale from the press of pay to its outcome. The press is first checked for reasons to
 * refuse, then the cart is captured and handed to the sale roads, and the result goes into the
 * state. A success clears the cart and removes the recalled held order, while a failure leaves
 * both for another try. Since the dialog can close or reopen during the wait, whatever must stay
 * fixed is read before it.
 */
#include "features/checkout/presentation/checkout_bloc.h"

#include "core/events/app_event_bus.h"
#include "core/network/error_mapper.h"
#include "core/utils/delivery_apps.h"
#include "core/utils/text.h"
#include "features/cart/domain/held_kitchen_lines.h"
#include "features/cart/domain/held_orders_repository.h"
#include "features/cart/domain/kitchen_order.h"
#include "features/checkout/presentation/checkout_notices.h"
#include "features/checkout/sale/checkout_guards.h"
#include "features/checkout/sale/sale_roads.h"
#include "features/menu/domain/branch_repository.h"
#include "features/menu/domain/menu_repository.h"

namespace vantrel::checkout {
namespace {

std::optional<HeldKitchenPart> heldKitchenAtPay(const Sale& sale, const std::optional<cart::HeldOrder>& recalled)
{
    // An order of which the kitchen has received nothing needs no such part.
    if (!recalled || recalled->kitchenSent.isEmpty())
        return std::nullopt;
    // The number is kept even when no line is left to send; only the order stays empty then.
    HeldKitchenPart part{.number = recalled->number};
    const auto unsent = cart::HeldKitchenLines::notYetSent(sale.cart.lines, recalled->kitchenSent);
    if (!unsent.isEmpty()) {
        part.order = cart::heldKitchenOrder({.isAddition = true,
                                             .customerName = sale.cart.customerName,
                                             .dineIn = sale.dineIn,
                                             .lines = unsent,
                                             .number = recalled->number,
                                             .orderType = sale.cart.orderType});
    }
    return part;
}

} // namespace

Task<> CheckoutBloc::on(CheckoutSubmitted event)
{
    // An empty cart is one that the press before this one has just sold.
    if (state().isSubmitting || state().nearpayProcessing || cart_.items().isEmpty())
        co_return;
    if (const auto reason = refusal()) {
        emitWith([&](CheckoutState& next) { next.error = reason; });
        co_return;
    }

    // Both are read before the wait, as a reopened dialog resets the payment method and another
    // order may be recalled meanwhile.
    const std::optional<QString> recalledId = held_.recalledId();
    const QString method = state().paymentMethod;
    saleInFlight_ = true;
    emitWith([](CheckoutState& next) {
        next.isSubmitting = next.submitInFlight = true;
        next.error.reset();
        next.success.reset();
    });

    // Lets the sale mark the time in which the terminal is charging; a press of pay is ignored
    // during it.
    const auto onCharging = [this](bool charging) {
        emitWith([=](CheckoutState& next) { next.nearpayProcessing = charging; });
    };
    SaleOutcome outcome;
    try {
        // The capture happens inside the try as well, so an exception there also ends as an error
        // and the flags below are still reset.
        outcome = co_await roads_.submit({captureSale(event), event, onCharging}, method);
    } catch (const std::exception& error) {
        outcome.error = ErrorMapper::friendly(error);
    }

    // In one step, so that whoever hears of the success still sees the sold cart's state.
    if (outcome.success)
        cart_.clearCart();
    saleInFlight_ = false;
    emitWith([&](CheckoutState& next) {
        next.isSubmitting = next.nearpayProcessing = next.submitInFlight = false;
        next.success = outcome.success;
        next.error = outcome.error;
    });
    // Comes after the new state is emitted, because it reads the outcome from there.
    settleOutcome(recalledId);
}

std::optional<QString> CheckoutBloc::refusal()
{
    const CheckoutState& choice = state();
    // Catches a sale from an earlier dialog, which the isSubmitting test misses after a reset.
    if (saleInFlight_)
        return "الطلب السابق ما زال قيد الإرسال — انتظر حتى يكتمل.";
    if (auto gone = linesOffMenu(cart_.data(), menu_.products()))
        return gone;
    if (choice.isDineIn() && !(choice.selectedFloorId && choice.selectedTableId))
        return "يرجى اختيار الطابق والطاولة";
    // The general delivery choice is not yet a platform, so one must be picked first.
    if (choice.paymentMethod == DeliveryApps::method)
        return "اختر تطبيق التوصيل الذي جاء منه الطلب.";
    if (DeliveryApps::isApp(choice.paymentMethod) && choice.isDineIn())
        return "طلب داخل المطعم لا يُدفع عبر تطبيق توصيل — اختر «استلام» أو طريقة دفع أخرى.";
    if (customerPhoneIncomplete(cart_.data(), getBranchData()))
        return "رقم جوال العميل ناقص أو غير صحيح — صحّحه أو امسحه قبل الدفع.";
    if (pointsCodeExpired(cart_, choice.paymentMethod)) {
        // Refusing also turns points off, so the cart no longer asks for them at the next press.
        cart_.setUsePoints(false);
        return "انتهت صلاحية رمز النقاط بعد 10 دقائق — اطلب رمزاً جديداً للعميل، أو ادفع بدون نقاط.";
    }
    return couponBlock(cart_.data(), choice.paymentMethod);
}

Sale CheckoutBloc::captureSale(const CheckoutSubmitted& event)
{
    const QString& method = state().paymentMethod;
    // Empty or unreadable text counts as 0.
    const double cash = tryParseNumber(event.cashText).value_or(0);
    if (method == "cash" || method == "cash-card")
        cart_.setCashPaid(cash);
    if (method == "cash-card") {
        // The card's share is what cash leaves open: with a total of 80, cash of 50 leaves 30, and
        // cash of 100 leaves 0 instead of -20. The inner max keeps the upper bound from falling
        // below 0, which std::clamp requires.
        const double rest = std::clamp(cart_.total() - cash, 0.0, std::max(cart_.total(), 0.0));
        // A ready terminal charges the computed rest; otherwise the cashier's typed card amount
        // counts.
        cart_.setNetworkPaid(roads_.terminalIsReady() ? rest : tryParseNumber(event.cardText).value_or(0));
    }

    // Must follow the setters above, because the copy takes its paid amounts from the cart.
    Sale sale = Sale::capture(cart_, branches_.selectedBranchId(), getBranchData(), state().floors);
    // Needs the captured lines and table, so it is filled in after the capture.
    sale.heldKitchen = heldKitchenAtPay(sale, held_.recalled());
    return sale;
}

void CheckoutBloc::settleOutcome(const std::optional<QString>& recalledId)
{
    // Copied, so that listeners of the event below can't change what is reported at the end.
    const CheckoutState outcome = state();
    if (outcome.success) {
        bus_.emit(CashierSaleCompleted{});
        if (recalledId)
            held_.remove(*recalledId);
    }
    // An open dialog already gets the outcome through the state.
    if (openDialogs_ > 0)
        return;
    // Kept besides the toast, so the next dialog can show it again while the cart has the same
    // key.
    if (outcome.error)
        unseenError_ = {*outcome.error, cart_.idempotencyKey()};
    showUnattendedOutcome(outcome);
}

} // namespace vantrel::checkout
