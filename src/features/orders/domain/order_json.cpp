/*
 * Translates orders and their parts between JSON and the records. `OrderModel::fromJson` chooses
 * between a single order and a table's bill. Both paths share the readers for the description, the
 * bill fields and the fields that either side may state, and then fill in ids, items and money in
 * their own way. `toJson` writes the shape of a single order, which is also what the local cache
 * stores and reads back. A key renamed on one side must therefore be renamed on the other.
 */
#include "features/orders/domain/grouped_bill_money.h"
#include "features/orders/domain/order_model.h"
#include "features/orders/domain/order_values.h"

namespace vantrel::orders {
namespace {

/// The value as received, which must be null or of `type`.
Json kept(const Json& object, std::string_view key, Json::value_t type)
{
    const Json& value = json::at(object, key);
    if (!value.is_null() && value.type() != type)
        json::throwWrongType(key, value);
    return value;
}

template <typename Record>
std::optional<Record> recordAt(const Json& object, std::string_view key)
{
    const Json* value = json::optionalObject(object, key);
    return value ? std::optional{Record::fromJson(*value)} : std::nullopt;
}

// An amount that is missing under all keys counts as 0. A value of the wrong type is reported
// under the first key, whichever key held it.
double amountUnderFirstOf(const Json& line, std::initializer_list<std::string_view> keys)
{
    const Json& value = json::firstOf(line, keys);
    return value.is_null() ? 0 : json::expect<double>(value, *keys.begin());
}

QString textUnderFirstOf(const Json& object, std::initializer_list<std::string_view> keys)
{
    return json::textOf(json::firstOf(object, keys)).value_or(QString{});
}

/// `preferred` when it has the key, else `other`.
const Json& holderOf(std::string_view key, const Json& preferred, const Json& other)
{
    return json::at(preferred, key).is_null() ? other : preferred;
}

/// What a table's bill takes from its first order just as a single order reads it.
OrderModel readDescription(const Json& order)
{
    return {
        .orderId = textAt(order, "orderId"),
        .restaurantId = json::optional<QString>(order, "restaurantId"),
        .customerId = json::optional<QString>(order, "customerId"),
        .branch = recordAt<OrderBranch>(order, "branch"),
        .status = json::valueOr<QString>(order, "status", "accepted"),
        .progress = json::optional<QString>(order, "progress"),
        .paymentType = json::valueOr<QString>(order, "paymentType", "cash"),
        .paid = json::valueOr<bool>(order, "paid"),
        .cashPaid = json::optional<double>(order, "cashPaid"),
        .networkPaid = json::optional<double>(order, "networkPaid"),
        .remainingCash = json::optional<double>(order, "remainingCash"),
        .type = json::valueOr<QString>(order, "type", "pickup"),
        .customer = recordAt<OrderCustomer>(order, "customer"),
        .notes = json::optional<QString>(order, "notes"),
        .serviceFees = json::optional<double>(order, "serviceFees"),
        .customTaxes = kept(order, "customTaxes", Json::value_t::array),
        .createdBy = json::optional<QString>(order, "createdBy"),
    };
}

/// What belongs to the bill as a whole: a single order states it itself, a table's bill on the group.
void readBillFields(OrderModel& order, const Json& bill)
{
    // For a table's bill only the group is asked, so points stated on its first order are ignored.
    // `serviceFees`, by contrast, comes from the first order through `readDescription`.
    order.pointsDiscount = json::optional<double>(bill, "pointsDiscount");
    order.earnedPoints = json::optionalTruncated(bill, "earnedPoints");
    order.usedPoints = json::optionalTruncated(bill, "usedPoints");
    order.groupServiceFees = json::optional<double>(bill, "groupServiceFees");
    order.zatcaQrData = OrderModel::signedQrOf(bill);
}

/// What either may state. For a single order the two are the same object.
void readSharedFields(OrderModel& order, const Json& first, const Json& group)
{
    // The first argument after the key wins whenever it has a value. Most fields prefer the first
    // order, but the coupon code and the time prefer the group: with time 100 on the order and 200
    // on the group, the bill gets 200.
    order.localTaxes = textAt(holderOf("localTaxes", first, group), "localTaxes");
    order.dineIn = kept(holderOf("dineIn", first, group), "dineIn", Json::value_t::object);
    order.hasCoupon = json::optional<bool>(holderOf("hasCoupon", first, group), "hasCoupon");
    order.couponId = json::optional<QString>(holderOf("couponId", first, group), "couponId");
    order.hasPoints = json::optional<bool>(holderOf("hasPoints", first, group), "hasPoints");
    order.couponCode = nonEmpty(json::at(holderOf("couponCode", group, first), "couponCode"));
    order.time = json::valueOr<qint64>(holderOf("time", group, first), "time");
}

OrderModel readSingleOrder(const Json& json)
{
    OrderModel order = readDescription(json);
    readBillFields(order, json);
    // Passing the same object twice makes every preference between order and group fall on the
    // order itself.
    readSharedFields(order, json, json);
    order.id = textUnderFirstOf(json, {"_id", "id"});
    order.items = json::objects(json, "items", OrderItemModel::fromJson);
    order.subtotal = asMoney(json::at(json, "subtotal"));
    order.total = asMoney(json::at(json, "total"));
    order.hasTaxes = json::valueOr<bool>(json, "hasTaxes");
    order.taxesAmount = asMoney(json::at(json, "taxesAmount"));
    order.couponDiscount = json::optional<double>(json, "couponDiscount");
    order.totalDiscount = json::optional<double>(json, "totalDiscount");
    order.itemsDiscount = json::optional<double>(json, "itemsDiscount");
    order.groupId = json::optional<QString>(json, "groupId");
    // An id that has no text becomes the word "null" instead of being skipped, so the list keeps
    // its length and positions.
    for (const Json& id : json::list(json, "groupOrderIds"))
        order.groupOrderIds.append(json::textOf(id).value_or("null"));
    order.orderSource = json::valueOr<QString>(json, "orderSource", "cashier");
    order.menuPaymentMethod = textAt(json, "menuPaymentMethod");
    order.menuOrderNumber = nonEmpty(json::at(json, "menuOrderNumber"));
    order.kitchenNumber = nonEmpty(json::at(json, "kitchenNumber"));
    order.assignedDriver = nonEmpty(json::at(json, "assignedDriver"));
    order.invoiceReported = json::as<bool>(json::at(json, "invoiceReported"));
    order.cancellable = json::as<bool>(json::at(json, "cancellable"));
    return order;
}

OrderModel readGroupedBill(const Json& group, const Json::array_t& rounds)
{
    // `rounds` must not be empty, which `OrderModel::fromJson` has checked. The first round speaks
    // for the whole bill wherever a value cannot be combined.
    const Json& first = json::expectObject(rounds.front(), "orders");
    OrderModel bill = readDescription(first);
    readBillFields(bill, group);
    readSharedFields(bill, first, group);
    // The bill goes by the first order's id and takes the group's only when that is missing. The
    // group's own id is kept in `groupId` either way.
    bill.id = textUnderFirstOf(holderOf("_id", first, group), {"_id"});
    bill.groupId = textAt(group, "_id");
    // Lines are appended round by round without merging, so a product ordered in two rounds
    // appears twice. A round without an id still contributes its items but adds nothing to
    // `groupOrderIds`.
    for (const Json& round : rounds) {
        bill.items += json::objects(json::expectObject(round, "orders"), "items", OrderItemModel::fromJson);
        if (const auto id = textAt(round, "_id"))
            bill.groupOrderIds.append(*id);
    }

    // The totals come from the group's figures and not from adding up the rounds. Fields not set
    // here, such as `orderSource` and the menu fields, keep the defaults of `OrderModel`.
    const auto money = GroupedBillMoney::of(group, first);
    bill.subtotal = money.subtotal;
    bill.total = money.total;
    bill.hasTaxes = money.hasTaxes;
    bill.taxesAmount = money.taxesAmount;
    bill.couponDiscount = money.couponDiscount;
    bill.totalDiscount = money.totalDiscount;
    bill.itemsDiscount = money.itemsDiscount;
    return bill;
}

} // namespace

OrderItemModel OrderItemModel::fromJson(const Json& json)
{
    // The keys are listed by preference: a line with `finalPrice` 12 and `price` 10 gets 12. In
    // the same way a total with taxes wins over the other two.
    return {
        .productId = json::optional<QString>(json, "productId"),
        .nameAR = json::optional<QString>(json, "nameAR"),
        .nameEN = json::optional<QString>(json, "nameEN"),
        .quantity = json::valueOr<int>(json, "quantity", 1),
        .price = amountUnderFirstOf(json, {"finalPrice", "price"}),
        .total = amountUnderFirstOf(json, {"totalPriceWithTaxes", "totalPrice", "total"}),
        .options = kept(json, "options", Json::value_t::array),
        .addons = kept(json, "addons", Json::value_t::array),
        .notes = json::optional<QString>(json, "notes"),
    };
}

Json OrderItemModel::toJson() const
{
    // Price and total are written under plain keys, the last ones that `fromJson` tries. As the
    // preferred keys are not written, the same amounts come back.
    return {{"productId", productId}, {"nameAR", nameAR}, {"nameEN", nameEN},
            {"quantity", quantity},   {"price", price},   {"total", total},
            {"options", options},     {"addons", addons}, {"notes", notes}};
}

OrderCustomer OrderCustomer::fromJson(const Json& json)
{
    return {
        .name = json::optional<QString>(json, "name"),
        .phone = textAt(json, "phone"),
        .walletBalance = asNumber(json::at(json, "walletBalance")),
    };
}

Json OrderCustomer::toJson() const
{
    Json json{{"name", name}, {"phone", phone}};
    // The balance is left out when unknown, while name and phone always have their keys.
    if (walletBalance)
        json["walletBalance"] = *walletBalance;
    return json;
}

OrderBranch OrderBranch::fromJson(const Json& json)
{
    // The id may come under either key, and "id" wins. `toJson` writes "id", so a stored branch
    // takes that way back.
    return {
        .id = json::valueOr<QString>(json, json::at(json, "id").is_null() ? "_id" : "id"),
        .nameAR = json::valueOr<QString>(json, "nameAR"),
        .nameEN = json::valueOr<QString>(json, "nameEN"),
    };
}

Json OrderBranch::toJson() const
{
    return {{"id", id}, {"nameAR", nameAR}, {"nameEN", nameEN}};
}

MenuDriver MenuDriver::fromJson(const Json& json)
{
    // "_id" is preferred to "id" and "username" to "name". With neither key of a pair the text is
    // empty, not absent.
    return {
        .id = textUnderFirstOf(json, {"_id", "id"}),
        .name = textUnderFirstOf(json, {"username", "name"}),
        .branchId = textAt(json, "branchId"),
    };
}

OrderModel OrderModel::fromJson(const Json& json)
{
    // A record written by `toJson` has no "orders" key. A cached table bill therefore returns
    // through `readSingleOrder` with the totals already worked out, and `GroupedBillMoney` does
    // not run a second time.
    const auto& rounds = json::elements(json::at(json::expectObject(json, "order"), "orders"));
    return rounds.empty() ? readSingleOrder(json) : readGroupedBill(json, rounds);
}

std::optional<QString> OrderModel::signedQrOf(const Json& json)
{
    // The QR code on the invoice comes before the one on the order itself. An empty text does not
    // count, so an empty invoice code still lets the second place answer.
    for (const Json* value : {&json::at(json::at(json, "invoice"), "qrCodeData"), &json::at(json, "zatcaQrData")}) {
        if (auto payload = json::as<QString>(*value); payload && !payload->isEmpty())
            return payload;
    }
    return std::nullopt;
}

Json OrderModel::toJson() const
{
    Json json;
    // The id is written under "_id", the key that `readSingleOrder` tries first.
    json["_id"] = id;
    json["orderId"] = orderId;
    json["restaurantId"] = restaurantId;
    json["customerId"] = customerId;
    json["items"] = json::listOf(items, &OrderItemModel::toJson);
    json["branch"] = branch ? branch->toJson() : Json();
    json["subtotal"] = subtotal;
    json["total"] = total;
    json["hasTaxes"] = hasTaxes;
    json["taxesAmount"] = taxesAmount;
    json["localTaxes"] = localTaxes;
    json["status"] = status;
    json["progress"] = progress;
    json["paymentType"] = paymentType;
    json["paid"] = paid;
    json["cashPaid"] = cashPaid;
    json["networkPaid"] = networkPaid;
    json["remainingCash"] = remainingCash;
    json["type"] = type;
    json["customer"] = customer ? customer->toJson() : Json();
    json["time"] = time;
    json["notes"] = notes;
    json["couponDiscount"] = couponDiscount;
    json["pointsDiscount"] = pointsDiscount;
    json["earnedPoints"] = earnedPoints;
    json["usedPoints"] = usedPoints;
    json["serviceFees"] = serviceFees;
    json["groupServiceFees"] = groupServiceFees;
    json["customTaxes"] = customTaxes;
    json["dineIn"] = dineIn;
    json["hasCoupon"] = hasCoupon;
    json["couponId"] = couponId;
    json["couponCode"] = couponCode;
    json["hasPoints"] = hasPoints;
    json["totalDiscount"] = totalDiscount;
    json["itemsDiscount"] = itemsDiscount;
    json["createdBy"] = createdBy;
    json["groupId"] = groupId;
    // An empty list is left out, which reads back as an empty list.
    if (!groupOrderIds.isEmpty())
        json["groupOrderIds"] = groupOrderIds;
    json["orderSource"] = orderSource;
    json["menuPaymentMethod"] = menuPaymentMethod;
    json["menuOrderNumber"] = menuOrderNumber;
    if (kitchenNumber)
        json["kitchenNumber"] = kitchenNumber;
    json["assignedDriver"] = assignedDriver;
    json["invoiceReported"] = invoiceReported;
    json["cancellable"] = cancellable;
    // Written at the top level, the second place where `signedQrOf` looks, so the payload survives
    // the cache without an "invoice" object.
    if (zatcaQrData)
        json["zatcaQrData"] = zatcaQrData;
    return json;
}

} // namespace vantrel::orders
