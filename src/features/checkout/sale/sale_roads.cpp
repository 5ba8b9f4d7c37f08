/*
 * Chooses how a sale is booked and finishes the ones that are paid. Pay-later and terminal sales
 * have their own roads; the rest go to the server when connected and to a local queue otherwise.
 * An online attempt falls back to the queue only if its request never reached the server.
 * Follow-up work such as printing, the drawer and the table is spawned, so the outcome returns
 * without waiting for it.
 */
#include "features/checkout/sale/sale_roads.h"

#include "core/database/database_helper.h"
#include "core/network/connectivity_monitor.h"
#include "core/network/error_mapper.h"
#include "features/cart/domain/held_orders_repository.h"
#include "features/cart/domain/kitchen_order.h"
#include "features/cash_drawer/domain/cash_drawer_repository.h"
#include "features/checkout/domain/offline_sale.h"
#include "features/orders/domain/booked_otherwise.h"
#include "features/printer/domain/printer_logger.h"
#include "features/sync/domain/sync_repository.h"
#include "features/tables/domain/tables_repository.h"
#include "runtime/best_effort.h"

namespace vantrel::checkout {
namespace {

using printer::printerLog;

constexpr auto receiptNumberBudget = 2s;

// Builds the receipt of a queued sale. The kitchen gets its own copy of the order, with items
// rebuilt from the cart lines. The closing false marks the sale as not having reached the server,
// which the kitchen print policy takes into account.
Task<SaleReceipt> offlineReceiptOf(Submission submission, QString localId, std::optional<qint64> receiptNo,
                                   DatabaseHelper* database)
{
    const Sale& sale = submission.sale;
    const auto& restaurant = submission.event.authState.restaurant;
    // Asks for a number again, this time without a time limit, if the first try gave none. The
    // sale is already stored by then.
    const qint64 number = receiptNo ? *receiptNo : co_await database->getNextOfflineOrderId();
    const orders::OrderModel order =
        buildOfflineOrder(sale, localId, number, restaurant && restaurant->chargesVatAt(sale.branch));

    orders::OrderModel ticket = order;
    ticket.items.clear();
    for (const cart::CartItemEntity& line : sale.cart.lines)
        ticket.items.append(cart::kitchenItemOf(line));
    co_return SaleReceipt{order, submission.event, sale.branch, sale.heldKitchen, ticket, false};
}

} // namespace

Task<SaleOutcome> SaleRoads::submit(Submission submission, QString method)
{
    const double cardPart = submission.sale.cart.networkPaid;
    if (method == "pay-later")
        co_return co_await submitPaidLater(submission);
    if (method == "nearpay")
        co_return co_await submitOnTerminal(submission, std::nullopt);
    // For 100 paid as 40 cash and 60 by card, a ready terminal is asked for 60. Without a ready
    // terminal or a card part, the split is booked like any other sale.
    if (method == "cash-card" && terminalIsReady() && cardPart > 0)
        co_return co_await submitOnTerminal(submission, cardPart);
    if (co_await with_.connectivity.checkConnectivity())
        co_return co_await submitOnline(submission);
    co_return co_await submitOffline(submission);
}

Task<SaleOutcome> SaleRoads::submitOnline(Submission submission)
{
    printerLog("🛒 ONLINE: _submitOnline STARTED");
    try {
        const bool mayBeRepeat = noteAttempt(submission.sale);
        const orders::OrderModel order = co_await createOrder(submission.sale);
        SaleOutcome outcome = completePaidSale(submission, order, CheckoutSuccessKind::normal);
        // The success is always set by completePaidSale, so it can be used without a check.
        if (mayBeRepeat)
            outcome.success->bookedOtherwise = totalIfBookedOtherwise(submission.sale, order);
        co_return outcome;
    } catch (const std::exception& error) {
        printerLog("🛒 ONLINE: ERROR=", error);
        // A request that may have arrived is never queued: the cashier pays again, under the same key.
        if (!ErrorMapper::neverReachedServer(error))
            co_return SaleOutcome{.error = ErrorMapper::friendlyWrite(error)};
    }
    // A sale with points is not announced as queued, because submitOffline refuses it.
    if (!submission.sale.usesPoints())
        printerLog("🛒 ONLINE: request never sent → routing to offline queue");
    // Outside the handler, as a catch block cannot contain co_await.
    co_return co_await submitOffline(submission);
}

Task<SaleOutcome> SaleRoads::submitOffline(Submission submission)
{
    const Sale& sale = submission.sale;
    if (sale.usesPoints())
        co_return SaleOutcome{
            .error = "خصم النقاط يحتاج اتصالاً بالخادم — أعد الاتصال ثم ادفع، أو امسح رقم العميل للدفع بدون نقاط."};

    const QString localId = newLocalId("local_");
    // A slow or failing number lookup costs at most about two seconds and never the sale, which is
    // queued without a number instead.
    const std::optional<qint64> receiptNo =
        co_await bestEffort(withTimeout(with_.database.getNextOfflineOrderId(), receiptNumberBudget));
    // Not wrapped in bestEffort: if storing fails, the exception leaves this function and no
    // success is reported.
    co_await with_.queue.enqueuePendingOrder({sale.idempotencyKey, localId, queueEntryOf(sale), receiptNo, sale.total});

    // The sale is stored. Nothing from here on may report it as failed.
    CheckoutSuccess success{.kind = CheckoutSuccessKind::offline};
    // If the receipt cannot be built, the sale still succeeds, only without print and reprint.
    if (const auto receipt = co_await bestEffort(offlineReceiptOf(submission, localId, receiptNo, &with_.database))) {
        success.onReprint = with_.printing.invoiceReprint(*receipt);
        spawn(with_.printing.printInBackground(*receipt));
    }
    co_return SaleOutcome{.success = success};
}

Task<orders::OrderModel> SaleRoads::createOrder(Sale sale)
{
    orders::OrderModel order = co_await with_.createOrder.call(sale);
    // Fills in the table details from the sale when the reply has none, so that the order handed
    // to printing carries them.
    if (order.dineIn.is_null())
        order.dineIn = sale.dineIn;
    co_return order;
}

bool SaleRoads::noteAttempt(const Sale& sale)
{
    // Stores the new key and compares the previous one in a single step. The first try under a key
    // gives false, an immediate second try under it gives true. Calling this twice for one attempt
    // would therefore report a repeat that never happened.
    const bool sentLast = std::exchange(lastSentKey_, sale.idempotencyKey) == sale.idempotencyKey;
    // A recalled held order also counts as a possible repeat, whatever key was sent last.
    return sentLast || with_.held.recalledId().has_value();
}

std::optional<double> SaleRoads::totalIfBookedOtherwise(const Sale& sale, const orders::OrderModel& order)
{
    return orders::totalIfBookedOtherwise({.total = sale.total, .payLater = sale.cart.paymentType == "pay-later"},
                                          order);
}

// Needs an order that the server has accepted. It is used by the online and the terminal road and
// always returns a success.
SaleOutcome SaleRoads::completePaidSale(const Submission& submission, const orders::OrderModel& order,
                                        CheckoutSuccessKind kind)
{
    const Sale& sale = submission.sale;
    const SaleReceipt receipt{order, submission.event, sale.branch, sale.heldKitchen};
    spawn(with_.drawers.loadActiveDrawer({.branchId = sale.branchId}));
    // Only a dine-in sale with table details marks its table as occupied.
    if (sale.cart.orderType == "internal" && !sale.dineIn.is_null())
        spawn(with_.tables.occupyForPaidSale(sale.branchId, *sale.cart.floorId, *sale.cart.tableId));
    spawn(with_.printing.printInBackground(receipt));
    return {.success = CheckoutSuccess{kind, order.orderId, with_.printing.invoiceReprint(receipt)}};
}

QString SaleRoads::newLocalId(const QString& prefix)
{
    // The time, but never one that a queued row has: the system's clock can stall or be set back.
    const auto taken = [&](qint64 millis) {
        const auto& rows = with_.queue.pendingOrders();
        return std::ranges::find(rows, prefix + QString::number(millis), &sync::PendingOrderInfo::localId) !=
               rows.end();
    };
    // With a last id of 1005 and a clock at 1000, this gives 1006. If a queued row already has
    // that id, the loop moves on to 1007.
    lastLocalId_ = std::max(nowMillis(), lastLocalId_ + 1);
    while (taken(lastLocalId_))
        ++lastLocalId_;
    return prefix + QString::number(lastLocalId_);
}

} // namespace vantrel::checkout
