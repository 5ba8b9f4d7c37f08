/*
 * Sells through the card terminal in three steps: create a pending order, charge the card, confirm
 * the order with the transaction id. A failure before the charge is approved ends in an error, and
 * an order that has an id is then cancelled in the background. After approval the order is no
 * longer cancelled: a failed confirmation is queued for sync, and if that fails too, the cashier
 * is told not to charge again.
 */
#include "features/cart/domain/held_orders_repository.h"
#include "features/checkout/sale/sale_roads.h"

#include "core/network/api_exception.h"
#include "core/network/error_mapper.h"
#include "core/utils/money.h"
#include "features/checkout/domain/nearpay_logger.h"
#include "features/order_history/domain/orders_repository.h"
#include "features/sync/domain/sync_repository.h"
#include "runtime/decimal.h"

namespace vantrel::checkout {
namespace {

constexpr double toleratedDifference = 0.05;
constexpr auto chargedButUnconfirmed =
    "تم خصم المبلغ من البطاقة لكن تعذّر تأكيد الطلب. لا تُعِد الدفع — راجع الطلب مع الإدارة قبل أي محاولة جديدة.";

std::optional<QString> chargeMismatch(bool hasCoupon, const QString& tag, double serverTotal, double screenTotal)
{
    // The gap is rounded before the comparison, so noise from the subtraction cannot push a
    // difference of exactly 0.05 over the limit. A gap of 0.04 passes, one of 0.06 blocks the
    // charge.
    if (toHalala(std::abs(serverTotal - screenTotal)) <= toleratedDifference)
        return std::nullopt;
    terminalError("CHECKOUT: [", tag, "] server total ", toFixed(serverTotal), " ≠ screen total ", toFixed(screenTotal),
                  " — not charged");
    return "إجمالي الطلب عند الخادم (" + toFixed(serverTotal) + ") لا يطابق الشاشة (" + toFixed(screenTotal) +
           ") — لم يُخصم أي مبلغ. " +
           (hasCoupon ? "راجع الكوبون أو امسحه ثم أعد المحاولة."
                      : "قد تكون الأسعار على هذا الجهاز قديمة — حدّث القائمة ثم أعد المحاولة.");
}

QString nearpayCreateFailure(const std::exception& error)
{
    // The request may have arrived although no reply came back, so the cashier is sent to the
    // order list first. A request that surely never left gets the ordinary message.
    if (ErrorMapper::isTransportFailure(error) && !ErrorMapper::neverReachedServer(error))
        return "لم يصل رد من الخادم عند إنشاء الطلب — لم تُخصم البطاقة، لكن قد يكون الطلب سُجِّل. راجع قائمة الطلبات قبل "
               "إعادة المحاولة.";
    return ErrorMapper::friendly(error);
}

} // namespace

// The order is made first, as a pending one, so that the server's total is known before any card is charged.
Task<SaleOutcome> SaleRoads::submitOnTerminal(Submission submission, std::optional<double> cardAmount)
{
    // Refers to the coroutine's own copy of the submission, so the flag set below reaches
    // createOrder and the later receipt without touching the caller's sale.
    Sale& sale = submission.sale;
    const QString tag = cardAmount ? "Cash+NFC" : "NFC";
    const QString step = "CHECKOUT: [" + tag + " Step ";
    sale.cart.useNearpay = true;
    // This key may end up naming an unpaid or cancelled order, which a later recall must not take for its sale.
    if (const auto recalledId = with_.held.recalledId())
        with_.held.forgetIdempotencyKey(*recalledId);

    terminalLog(step, "1] Creating pending order...");
    orders::OrderModel order;
    try {
        order = co_await createOrder(sale);
    } catch (const std::exception& error) {
        terminalError("CHECKOUT: [", tag, "] Unexpected error: ", error);
        co_return SaleOutcome{.error = nearpayCreateFailure(error)};
    }
    terminalLog(step, cardAmount ? "1] Pending order OK | id=" : "1] Pending order created | id=", order.id,
                " | orderId=", order.orderId);
    // An order without its id can be neither confirmed nor released, so no card is charged for it.
    if (order.id.isEmpty()) {
        terminalError("CHECKOUT: [", tag, "] the pending order came back without an id — not charged");
        // Wrapped as an exception so that the wording comes from the same function as for a failed
        // request.
        co_return SaleOutcome{.error = nearpayCreateFailure(ApiException{"Order response is null", 500})};
    }

    // Compares whole totals even for a split payment, because the pending order covers the cash
    // part as well.
    if (auto mismatch =
            chargeMismatch(!sale.cart.couponCode.value_or(QString{}).isEmpty(), tag, order.total, sale.total)) {
        // Not awaited: the cashier sees the error while the cancellation is still running.
        spawn(releasePendingOrder(order.id));
        co_return SaleOutcome{.error = mismatch};
    }

    submission.onCharging(true);
    if (cardAmount)
        terminalLog(step, "2] cash=", toFixed(sale.cart.cashPaid));
    // With a total of 100 and a card part of 60, the terminal takes 60. Without a card part it
    // takes the server's total, or the screen's when the server reports none.
    const double amount = cardAmount.value_or(order.total > 0 ? order.total : sale.total);
    const NearpayChargeResult charge = co_await with_.terminal.chargeNearpay(amount, "CHECKOUT [" + tag + "]");
    if (cardAmount)
        submission.onCharging(false);
    if (charge.kind != NearpayChargeResult::Kind::approved) {
        spawn(releasePendingOrder(order.id));
        co_return SaleOutcome{.error = charge.errorMessage};
    }
    terminalLog(step, "2] APPROVED ✓ | transactionId=", charge.transactionId);
    // The card is charged but there is nothing to confirm with. The order is deliberately not
    // released here, as money has been taken for it.
    if (charge.transactionId.value_or(QString{}).isEmpty())
        co_return SaleOutcome{.error = chargedButUnconfirmed};

    terminalLog(step, "3] Confirming order | orderId=", order.id, " | transactionId=", charge.transactionId);
    try {
        co_await with_.terminal.confirmOrder(order.id, *charge.transactionId);
        terminalLog(step, "3] Order confirmed ✓");
        co_return completePaidSale(submission, order, CheckoutSuccessKind::normal);
    } catch (const std::exception& error) {
        terminalError(step, "3] Confirm FAILED: ", error);
    }
    // Stands after the handler because co_await is not allowed inside a catch block.
    if (!co_await queueNearpayConfirm(order, *charge.transactionId))
        co_return SaleOutcome{.error = chargedButUnconfirmed};
    co_return completePaidSale(submission, order, CheckoutSuccessKind::confirmPending);
}

// Takes the id by value, since the spawned coroutine can outlive the order it came from.
Task<> SaleRoads::releasePendingOrder(QString orderId)
{
    // Reset ahead of the cancellation and whatever its result, so that a new attempt does not wait
    // for it.
    with_.cart.resetIdempotencyKey();
    try {
        co_await with_.orders.cancelOrder(orderId, false);
        terminalLog("CHECKOUT: released orphan pending order ", orderId);
    } catch (const std::exception& error) {
        terminalError("CHECKOUT: release orphan failed (ignored) | ", orderId, " | ", error);
    }
}

// Returns false when even the queue could not store the confirmation; submitOnTerminal then
// reports the sale as charged but unconfirmed.
Task<bool> SaleRoads::queueNearpayConfirm(orders::OrderModel order, QString transactionId)
{
    try {
        co_await with_.queue.enqueuePendingConfirmation(
            {newLocalId("confirm_"), order.id, order.orderId.value_or(QString{}), transactionId});
        terminalLog("CHECKOUT: confirm queued for sync | orderId=", order.id, " | txn=", transactionId);
        co_return true;
    } catch (const std::exception& error) {
        terminalError("CHECKOUT: queueing confirm FAILED | orderId=", order.id, " | ", error);
        co_return false;
    }
}

} // namespace vantrel::checkout
