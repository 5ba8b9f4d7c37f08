/*
 * Turns a sale into the JSON body of the make-order request, posts it, and reads the reply back as
 * an order model. createOrder builds the body, passes it to the data source with the sale's
 * idempotency key, and then fills in line notes that the reply lacks. A reply without an order
 * object is thrown as an ApiException, so it takes the same catch block as the client's own.
 */
#include "features/checkout/data/checkout_repository_impl.h"

#include "core/network/api_exception.h"

namespace vantrel::checkout {
namespace {

void putUnlessEmpty(Json& object, const char* key, const std::optional<QString>& text)
{
    if (text && !text->isEmpty())
        object[key] = *text;
}

/// The cart's order items, where a line that holds no picks at all has an empty list for each option group.
Json requestItemsOf(const Sale& sale)
{
    Json items = sale.items;
    // Lines and items are paired by index, so both lists must keep the same order. The second
    // bound stops at the shorter one.
    for (qsizetype i = 0; i < sale.cart.lines.size() && i < std::ssize(items); ++i) {
        const cart::CartItemEntity& line = sale.cart.lines[i];
        // For a product with three option groups this gives [[], [], []].
        if (line.selectedOptions.isEmpty())
            items[i]["options"] = Json(line.product.optionGroups.size(), Json::array());
    }
    return items;
}

Json requestBodyOf(const Sale& sale)
{
    const cart::CartData& cart = sale.cart;
    Json body{{"items", requestItemsOf(sale)},
              {"paymentData", sale.paymentData()},
              {"type", cart.orderType},
              {"useNFCPayment", cart.useNearpay},
              {"usePoints", sale.usesPoints()}};
    if (sale.usesPoints() && cart.pointsToken)
        body["pointsAuth"] = {{"code", cart.pointsCode}, {"token", *cart.pointsToken}};
    putUnlessEmpty(body, "branch", sale.branchId);
    putUnlessEmpty(body, "coupon", sale.couponToSend());
    // Name and id travel only with a phone; without one the body has no customer at all.
    if (const QString phone = sale.customerPhone(); !phone.isEmpty()) {
        body["customer"]["phone"] = phone;
        putUnlessEmpty(body["customer"], "name", cart.customerName);
        putUnlessEmpty(body["customer"], "_id", cart.customerId);
    }
    putUnlessEmpty(body, "notes", cart.orderNotes);
    if (cart.floorId && cart.tableId)
        body["dineIn"] = {{"floorId", *cart.floorId}, {"tableId", *cart.tableId}};
    return body;
}

/// The server may leave the cashier's notes off its lines, and the kitchen needs them.
void restoreLineNotes(QList<orders::OrderItemModel>& items, const QList<cart::CartItemEntity>& lines)
{
    QHash<QString, QString> byProduct;
    for (const cart::CartItemEntity& line : lines) {
        if (!line.noteKey().isEmpty())
            byProduct.insert(line.product.id, line.noteKey());
    }
    // Equal counts let notes be matched by position, which keeps two lines of one product apart.
    // With 3 cart lines and 2 returned items the match goes by product id, and the last noted line
    // of a product wins.
    for (qsizetype i = 0; i < items.size(); ++i) {
        orders::OrderItemModel& item = items[i];
        const QString note =
            items.size() == lines.size() ? lines[i].noteKey() : byProduct.value(item.productId.value_or(QString{}));
        if (item.notes.value_or(QString{}).trimmed().isEmpty() && !note.isEmpty())
            item.notes = note;
    }
}

} // namespace

Task<orders::OrderModel> CheckoutRemoteDataSource::makeOrder(Json body, QString idempotencyKey)
{
    PostOptions options{.body = std::move(body)};
    if (!idempotencyKey.isEmpty())
        options.headers.insert("Idempotency-Key", idempotencyKey);
    const Json reply = co_await api_.post("/dashboard/cashier/make-order", std::move(options));
    const Json* const order = json::optionalObject(reply, "order");
    // The 500 is set here, so createOrder does not mistake this case for a 422.
    if (!order)
        throw ApiException{json::textOf(json::at(reply, "error")).value_or("Order response is null"), 500};
    co_return orders::OrderModel::fromJson(*order);
}

Task<orders::OrderModel> CheckoutRepositoryImpl::createOrder(Sale sale)
{
    try {
        orders::OrderModel order = co_await remote_.makeOrder(requestBodyOf(sale), sale.idempotencyKey);
        restoreLineNotes(order.items, sale.cart.lines);
        co_return order;
    } catch (const ApiException& error) {
        // Only a 422 raises the event, but every ApiException goes on to the caller.
        if (error.statusCode() == 422)
            bus_.emit(CashierSaleRefused{});
        throw;
    }
}

} // namespace vantrel::checkout
