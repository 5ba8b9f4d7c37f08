/*
 * Changes orders on the server and then brings the lists in memory into line, so the view need not
 * fetch the page again. The request comes first, the local change follows, and `changes_` is
 * emitted last, when the lists agree. `bus_` tells the rest of the program about refunds. Failures
 * reach the caller in different forms: an empty optional, false, an error text or, from
 * `returnTableBill`, an exception.
 */
#include "core/network/error_mapper.h"
#include "features/order_history/data/orders_repository_impl.h"

namespace vantrel::order_history {

// Replaces the listed entry and returns a copy of it. Empty means that the order is not on the
// page now held, which is no error. Emitting the change is left to the caller.
std::optional<orders::OrderModel> OrdersRepositoryImpl::changeListed(const QString& id,
                                                                     const orders::OrderChanges& changes)
{
    const auto entry = std::ranges::find(history_.orders, id, &orders::OrderModel::id);
    if (entry == history_.orders.end())
        return std::nullopt;
    *entry = entry->copyWith(changes);
    return *entry;
}

void OrdersRepositoryImpl::dropFromUnpaid(const QString& id)
{
    history_.unpaidOrders.removeIf([&](const orders::OrderModel& order) { return order.id == id; });
}

Task<std::optional<orders::OrderModel>> OrdersRepositoryImpl::fetchOrderDetails(QString id)
{
    try {
        co_return co_await remote_.fetchOrderDetails(id);
    } catch (const std::exception&) {
        // The reason is dropped, and callers learn only that there are no details.
        co_return std::nullopt;
    }
}

Task<std::optional<orders::OrderModel>> OrdersRepositoryImpl::cancelOrder(QString id, bool returned)
{
    try {
        co_await remote_.cancelOrder(id, returned);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }

    // Looked up only now: another page may have arrived while the request was under way.
    const QString status = returned ? "returned" : "cancelled";
    // Three sources in turn: the listed entry, the server's details and, if both are missing, a
    // bare order with id and status. The cancellation has already gone through, so a failed lookup
    // must not look like a failed cancellation.
    auto order = changeListed(id, {.status = status});
    if (!order)
        order = co_await fetchOrderDetails(id);
    if (!order)
        order = orders::OrderModel{.id = id, .status = status, .type = "receiving"};

    // Money goes back only for an order that was paid, so an unpaid one raises no refund event.
    if (order->paid)
        bus_.emit(OrderRefunded{});
    dropFromUnpaid(id);
    changes_.emit();
    co_return order;
}

Task<orders::OrderModel> OrdersRepositoryImpl::returnTableBill(orders::OrderModel order)
{
    const QString groupId = order.groupId.value_or(QString{});
    // A blank id would name no bill in the request's path.
    if (groupId.trimmed().isEmpty())
        throw Error{"The order belongs to no table bill"};
    // Not caught here: a failure leaves the lists untouched and goes to the caller.
    co_await remote_.returnTableBill(groupId);
    // A bill can span several orders, so every listed one with the same group id changes.
    for (orders::OrderModel& entry : history_.orders) {
        if (entry.groupId == order.groupId)
            entry.status = "returned";
    }
    bus_.emit(OrderRefunded{});
    changes_.emit();
    co_return order.copyWith({.status = "returned"});
}

Task<bool> OrdersRepositoryImpl::updateBillProgress(orders::OrderModel order, QString progress)
{
    // A row can stand for a whole table bill. With group ids [7, 8] two requests go out, one after
    // the other; without any, just the order's own.
    const QStringList ids = order.groupOrderIds.isEmpty() ? QStringList{order.id} : order.groupOrderIds;
    try {
        for (const QString& id : ids)
            co_await remote_.updateOrderProgress(id, progress);
    } catch (const std::exception&) {
        // The first failure ends the loop, and the listed row keeps its former progress.
        co_return false;
    }
    changeListed(order.id, {.progress = progress});
    changes_.emit();
    co_return true;
}

void OrdersRepositoryImpl::markOrderPaid(const orders::OrderModel& order)
{
    // Copied first, because `order` may refer to an element of the lists that are changed below.
    const QString id = order.id;
    // Takes over the payment fields alone, so the rest of the listed entry stays as it is.
    changeListed(
        id,
        {.cashPaid = order.cashPaid, .networkPaid = order.networkPaid, .paid = true, .paymentType = order.paymentType});
    dropFromUnpaid(id);
    changes_.emit();
}

Task<OrdersExportResult> OrdersRepositoryImpl::exportOrders()
{
    try {
        // Named before the download, during which the filters can change.
        const QString fileName = exportFileName(history_.historyFilters);
        const QByteArray bytes = co_await remote_.exportOrders(historyQuery());
        const QString path = co_await files_.save(bytes, fileName);
        co_return OrdersExportResult{.path = path};
    } catch (const std::exception& error) {
        // A failed download and a failed save both end here, as a text that can be shown.
        co_return OrdersExportResult{.error = ErrorMapper::friendly(error)};
    }
}

QString OrdersRepositoryImpl::exportFileName(const OrdersHistoryFilters& filters)
{
    const auto stamp = [](QDate day) { return day.toString("yyyyMMdd"); };
    const QDateTime time = now();
    // A range puts both days in the name and needs both ends, since `value` throws without the
    // second. With no range, today's day stands there once.
    const QString days = filters.from ? stamp(*filters.from) + '_' + stamp(filters.to.value()) : stamp(time.date());
    return "orders_" + days + '_' + time.toString("HHmmss") + ".xlsx";
}

} // namespace vantrel::order_history
