/*
 * Builds two records of a sale without calling the server: a queue entry shaped much like the
 * make-order request, and an order model with a local id. The entry carries the sale's items as
 * they are, while the order rebuilds them from the cart lines with names and prices. Both get
 * customer, notes and table from addDetails.
 */
#include "features/checkout/domain/offline_sale.h"

#include "core/utils/delivery_apps.h"
#include "core/utils/money.h"
#include "runtime/clock.h"

namespace vantrel::checkout {
namespace {

/// The customer, the notes and the table, as both records hold them.
void addDetails(Json& record, const Sale& sale)
{
    // The phone decides whether there is a customer: a name without one is not recorded.
    if (const QString phone = sale.customerPhone(); !phone.isEmpty()) {
        if (!sale.cart.customerName.value_or(QString{}).isEmpty())
            record["customer"]["name"] = *sale.cart.customerName;
        record["customer"]["phone"] = phone;
    }
    if (sale.cart.orderNotes)
        record["notes"] = *sale.cart.orderNotes;
    if (!sale.dineIn.is_null())
        record["dineIn"] = sale.dineIn;
}

// For a delivery app the unit price is the line's price on that app, otherwise the product's own.
// The method passed in is the cart's payment type, not the tendered type.
Json localItemOf(const cart::CartItemEntity& line, const QString& method)
{
    Json item{{"productId", line.product.id},
              {"nameAR", line.product.nameAR},
              {"nameEN", line.product.nameEN},
              {"quantity", line.quantity},
              {"price", DeliveryApps::isApp(method) ? line.productPriceOn(method) : line.product.price},
              {"total", line.totalPriceOn(method)},
              {"options", line.selectedOptions},
              {"addons", line.selectedAddons}};
    if (line.notes)
        item["notes"] = *line.notes;
    return item;
}

/// Only the amounts of the tendered type: the cart may still hold those of a split that was given up.
void addTender(Json& order, const Sale& sale)
{
    const bool split = sale.tenderedType == "cash-card";
    const double cash = sale.cart.cashPaid;
    if (cash > 0 && (split || sale.tenderedType == "cash"))
        order["cashPaid"] = cash;
    // A split records its card part, a plain card sale the whole total. With a total of 100, a
    // split of 40 cash and 60 card records 60 here, and card alone records 100.
    if (sale.cart.networkPaid > 0 && (split || sale.tenderedType == "card"))
        order["networkPaid"] = split ? sale.cart.networkPaid : sale.total;
    // Change exists for cash alone: 150 handed over for 120 records 30, and the exact amount
    // leaves the key out.
    if (sale.tenderedType == "cash" && cash > sale.total)
        order["remainingCash"] = cash - sale.total;
}

} // namespace

Json queueEntryOf(const Sale& sale)
{
    Json entry = Json::object({{"items", sale.items}});
    if (sale.branchId)
        entry["branch"] = *sale.branchId;
    entry["paymentData"] = sale.paymentData();
    entry["type"] = sale.cart.orderType;
    if (const auto coupon = sale.couponToSend())
        entry["coupon"] = *coupon;
    addDetails(entry, sale);
    // Fixed to false whatever the cart holds, while the online request takes both from the sale.
    entry["useNFCPayment"] = false;
    entry["usePoints"] = false;
    return entry;
}

orders::OrderModel buildOfflineOrder(const Sale& sale, const QString& localId, qint64 receiptNo, bool chargesVat)
{
    Json order{{"_id", localId},
               {"orderId", receiptNo},
               {"items", json::listOf(sale.cart.lines,
                                      [&](const auto& line) { return localItemOf(line, sale.cart.paymentType); })},
               {"subtotal", chargesVat ? TaxConfig::netOf(sale.total) : sale.subtotal},
               {"total", sale.total},
               {"status", "accepted"},
               // Money in hand: a sale that is not paid at once parks a tab offline and prints no receipt.
               {"paid", true},
               {"type", sale.cart.orderType},
               {"paymentType", sale.tenderedType},
               {"time", nowSeconds()}};
    // The total already includes the tax, so it is split and not added to: at 15%, 115 is 100 net
    // and 15 tax.
    if (chargesVat)
        order.update({{"hasTaxes", true}, {"taxesAmount", TaxConfig::vatOf(sale.total)}, {"localTaxes", "15%"}});
    if (sale.cart.couponData && sale.couponDiscount > 0)
        order["couponDiscount"] = sale.couponDiscount;
    // The fee follows the subtotal: net when VAT is charged, otherwise as it stands.
    if (sale.serviceFee > 0)
        order["serviceFees"] = chargesVat ? toHalala(TaxConfig::netOf(sale.serviceFee)) : sale.serviceFee;
    if (sale.branch.is_object()) {
        for (const char* key : {"_id", "nameAR", "nameEN"})
            order["branch"][key] = json::at(sale.branch, key);
    }
    addTender(order, sale);
    addDetails(order, sale);
    // Going through fromJson means this order is read by the same parser as the server's reply.
    return orders::OrderModel::fromJson(order);
}

} // namespace vantrel::checkout
