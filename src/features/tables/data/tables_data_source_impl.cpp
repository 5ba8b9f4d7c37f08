/*
 * Turns table operations into requests on the ApiClient and reads the JSON answers back into
 * domain objects. The helpers build the path and body, and the methods send them and judge the
 * answer. Exceptions from the client pass through to the caller, except for the one status that
 * fetchTableSession reads as a table without a bill. No state is kept between calls.
 */
#include "features/tables/data/tables_data_source_impl.h"

#include "core/network/refusal.h"
#include "features/cart/domain/coupon_code.h"
#include "features/orders/domain/order_requests.h"
#include "features/orders/domain/order_values.h"

namespace vantrel::tables {
namespace {

/// How the server says that a table has no open bill.
constexpr int noOpenBillStatus = 400;

QString tablePath(const QString& floorId, const QString& tableId)
{
    return "/dashboard/floors/" + pathSegment(floorId) + "/tables/" + pathSegment(tableId);
}

bool saysSuccess(const Json& answer)
{
    return json::at(answer, "success") == true;
}

// Used when a reply arrives without the data it should carry. The status is 500 whatever the reply
// said, so callers handle it like a failure on the server's side.
ApiException incompleteAnswer(const Json& answer, const QString& fallback)
{
    return {orders::textAt(answer, "error").value_or(fallback), 500};
}

Json bodyOf(const TableRound& round)
{
    Json body{{"type", "internal"},
              {"paymentData", {{"type", "pay-later"}}},
              {"dineIn", {{"floorId", round.floorId}, {"tableId", round.tableId}}},
              {"items", round.items}};
    if (round.branchId)
        body["branch"] = *round.branchId;
    if (round.notes && !round.notes->isEmpty())
        body["notes"] = *round.notes;
    if (!round.customer.is_null())
        body["customer"] = round.customer;
    return body;
}

// The amounts sent depend on the type. A card payment with networkPaid 0 and total 80 sends 80,
// while "cash-card" sends both parts as entered. Other types send the type alone.
Json paymentDataOf(const TablePayment& payment)
{
    Json data{{"type", payment.paymentType}};
    if (payment.paymentType == "cash") {
        data["cashPaid"] = payment.cashTendered();
    } else if (payment.paymentType == "card") {
        data["networkPaid"] = payment.networkPaid > 0 ? payment.networkPaid : payment.total;
    } else if (payment.paymentType == "cash-card") {
        data["cashPaid"] = payment.cashPaid;
        data["networkPaid"] = payment.networkPaid;
    }

    // Card references go only with a card amount, so a transaction id left on a cash payment is
    // not sent.
    const bool usesCard = data.contains("networkPaid");
    if (usesCard && payment.transactionId)
        data["transactionId"] = *payment.transactionId;
    if (usesCard && payment.rrn)
        data["rrn"] = *payment.rrn;
    return data;
}

Json bodyOf(const TablePayment& payment)
{
    Json body{{"paymentData", paymentDataOf(payment)}, {"usePoints", false}, {"useNFCPayment", false}};
    if (const QString code = cart::couponCodeToSend(payment.couponCode.value_or(QString{})); !code.isEmpty())
        body["coupon"] = code;
    return body;
}

} // namespace

Task<Floors> TablesDataSourceImpl::fetchFloors(std::optional<QString> branchId)
{
    GetOptions options;
    if (branchId)
        options.queryParams.append({"branch", queryComponent(*branchId)});
    const Json answer = co_await api_.get("/dashboard/floors", options);
    if (!saysSuccess(answer) || json::at(answer, "floors").is_null())
        throw incompleteAnswer(answer, "Failed to fetch floors");
    co_return floorsFromJson(json::at(answer, "floors"));
}

Task<bool> TablesDataSourceImpl::setTableOccupied(QString floorId, bool occupied, QString tableId)
{
    co_return saysSuccess(co_await api_.put(tablePath(floorId, tableId), {{"occupied", occupied}}));
}

// Nothing comes back in two cases: the no-open-bill status, or an answer without success or
// without a table. Other failures are thrown, so a caller can tell "no bill" from "could not
// read".
Task<std::optional<TableSessionModel>> TablesDataSourceImpl::fetchTableSession(QString floorId, QString tableId)
{
    try {
        const Json answer = co_await api_.get(tablePath(floorId, tableId) + "/current-orders");
        if (saysSuccess(answer) && !json::at(answer, "table").is_null())
            co_return TableSessionModel::fromJson(answer);
    } catch (const ApiException& error) {
        if (error.statusCode() != noOpenBillStatus)
            throw;
    }
    co_return std::nullopt;
}

Task<orders::OrderModel> TablesDataSourceImpl::addOrderToTable(TableRound round)
{
    PostOptions options{.body = bodyOf(round)};
    // The key goes in a header, by which a server can recognise a repeated request as the same
    // round. An empty key sends no header.
    if (!round.idempotencyKey.isEmpty())
        options.headers.insert("Idempotency-Key", round.idempotencyKey);
    const Json answer = co_await api_.post("/dashboard/cashier/make-order", options);
    const Json& order = json::at(answer, "order");
    if (order.is_null())
        throw incompleteAnswer(answer, "Failed to add order");
    co_return orders::OrderModel::fromJson(order);
}

Task<bool> TablesDataSourceImpl::removeOrderFromGroup(QString orderId, bool paid)
{
    co_return !isRefusal(co_await orders::requestOrderEnd(api_, orderId, paid));
}

Task<TablePaymentResult> TablesDataSourceImpl::payTableGroup(QString groupId, TablePayment payment)
{
    const QString path = "/dashboard/cashier/grouped-orders/" + pathSegment(groupId) + "/pay";
    // The success flag is not judged here; payCurrentTable does that.
    co_return TablePaymentResult::fromJson(co_await api_.post(path, {.body = bodyOf(payment)}));
}

} // namespace vantrel::tables
