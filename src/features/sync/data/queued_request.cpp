/*
 * Translates between a queued sale or confirmation and the JSON text that its row stores. The
 * queue's own values lie in the same object as the request body, under keys that begin with
 * "_sync". `parse` takes these out again to get the body to send, while `describeFrom` reads them
 * to describe the row in a list.
 */
#include "features/sync/data/queued_request.h"

namespace vantrel::sync {
namespace {

// These names are stored in the rows, so after a renaming the values in rows already queued would
// no longer be found.
constexpr auto kindKey = "_syncKind";
constexpr auto idempotencyKeyKey = "_syncIdempotencyKey";
constexpr auto receiptNoKey = "_syncReceiptNo";
constexpr auto totalKey = "_syncTotal";
constexpr auto orderRefKey = "_syncOrderRef";
constexpr auto bookedKey = "_syncBooked";

Json parseObject(const QString& orderData)
{
    Json data = json::parse(orderData);
    json::expectObject(data, "order_data");
    return data;
}

QString kindOf(const Json& data)
{
    // Sales are stored without a kind, so a missing one means an order.
    return json::valueOr<QString>(data, kindKey, row_kind::order);
}

/// The server refuses a customer without a phone, and with him the whole sale.
void dropEmptyCustomer(Json& body)
{
    // A phone of nothing but spaces counts as missing. `customer` refers into `body` and must not
    // be used after the erase.
    const Json& customer = json::at(body, "customer");
    if (customer.is_object() && json::textOf(json::at(customer, "phone")).value_or(QString{}).trimmed().isEmpty())
        body.erase("customer");
}

std::optional<qint64> itemCountOf(const Json& items)
{
    if (json::elements(items).empty())
        return std::nullopt;
    qint64 count = 0;
    for (const Json& line : items) {
        // A line without a readable quantity counts as one: quantities of 2, 2.7 and none add up
        // to 2 + 2 + 1 = 5.
        const qint64 quantity = json::truncated(json::at(line, "quantity")).value_or(1);
        // The limits keep one absurd quantity from overflowing the sum.
        count += std::clamp<qint64>(quantity, INT_MIN, INT_MAX);
    }
    return count;
}

} // namespace

Json orderDataOf(QueuedSale sale)
{
    Json data = std::move(sale.body);
    if (!sale.idempotencyKey.isEmpty())
        data[idempotencyKeyKey] = sale.idempotencyKey;
    if (sale.receiptNo)
        data[receiptNoKey] = *sale.receiptNo;
    data[totalKey] = sale.total;
    return data;
}

Json orderDataOf(const QueuedConfirmation& confirmation)
{
    return {{kindKey, row_kind::confirm},
            {orderRefKey, confirmation.orderRef},
            {"orderId", confirmation.orderId},
            {"transactionId", confirmation.transactionId}};
}

QueuedRequest QueuedRequest::parse(const QString& orderData)
{
    Json data = parseObject(orderData);
    if (kindOf(data) == row_kind::confirm) {
        // A confirmation without an order id throws here, while a missing transaction id is passed
        // on as it is found.
        return {.confirmedOrderId = json::required<QString>(data, "orderId"),
                .body = {{"transactionId", json::at(data, "transactionId")}}};
    }
    // Both values have to be read before the loop below erases their keys.
    const QString idempotencyKey = json::valueOr<QString>(data, idempotencyKeyKey);
    const std::optional<double> total = json::optional<double>(data, totalKey);
    for (const auto key : {kindKey, idempotencyKeyKey, receiptNoKey, totalKey, orderRefKey, bookedKey})
        data.erase(key);
    dropEmptyCustomer(data);
    return {.idempotencyKey = idempotencyKey, .body = std::move(data), .total = total};
}

QString withBookedOtherwise(const QString& orderData, const BookedOtherwise& booked)
{
    Json data = parseObject(orderData);
    // The order number is kept under "orderId" inside this nested object, apart from the sale's
    // own fields, and `describeFrom` looks for it there.
    data[bookedKey] = {{"orderId", booked.orderNumber}, {"total", booked.total}};
    return json::encode(data);
}

void describeFrom(const QString& orderData, PendingOrderInfo& info)
{
    // Fields that were filled before an error keep their values.
    try {
        const Json data = parseObject(orderData);
        info.kind = kindOf(data);
        info.syncOrderRef = json::optional<QString>(data, orderRefKey);
        info.receiptNo = json::optionalTruncated(data, receiptNoKey);
        info.total = json::optional<double>(data, totalKey);
        info.itemCount = itemCountOf(json::at(data, "items"));
        const Json& booked = json::at(data, bookedKey);
        info.bookedOrderNumber = json::optional<QString>(booked, "orderId");
        info.bookedTotal = json::optional<double>(booked, "total");
    } catch (const JsonError&) {
        // The row is still listed, so that a person can see it and delete it.
    }
}

} // namespace vantrel::sync
