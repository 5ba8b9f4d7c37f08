/*
 * Turns parked orders and their cart details into JSON and back, and gives an order the title it
 * is listed under. Reading is strict about what an order cannot do without, such as its id, lines,
 * total and creation date, and lenient about cart details and kitchen counts, which fall back to
 * defaults. HeldOrder::fromJson drives the helpers above it, and the toJson methods write the same
 * keys, so a key renamed on one side has to be renamed on the other.
 */
#include "features/cart/domain/held_order.h"

#include "features/menu/domain/category_model.h"

#include <algorithm>

namespace vantrel::cart {
namespace {

QList<int> indexesOf(const Json& list)
{
    QList<int> indexes;
    for (const Json& index : json::expectList(list, "picks"))
        indexes.append(json::expect<int>(index, "picks"));
    return indexes;
}

/// Far more than can be entered, and far enough from the end of `int` for counts to be added up.
constexpr int mostUnits = 100'000'000;

// Refuses instead of correcting: -1 or 100,000,001 throws, while 0 and 100,000,000 pass.
int unitsOf(const Json& json, const char* key)
{
    const int units = json::required<int>(json, key);
    if (units < 0 || units > mostUnits)
        throw JsonError(QString{"\"%1\" is out of range"}.arg(key));
    return units;
}

CartItemEntity lineFromJson(const Json& json)
{
    CartItemEntity line{
        .product = menu::ProductModel::fromJson(json::at(json, "product")).toEntity(),
        .quantity = unitsOf(json, "quantity"),
        .notes = json::optional<QString>(json, "notes"),
    };
    // An empty inner list is appended too, so the outer positions stay as stored: [[1],[],[0]]
    // comes back with three entries.
    for (const Json& picks : json::list(json, "selectedOptions"))
        line.selectedOptions.append(indexesOf(picks));
    line.selectedAddons = indexesOf(json::list(json, "selectedAddons"));
    return line;
}

Json lineToJson(const CartItemEntity& line)
{
    return {
        {"product", menu::toModel(line.product).toJson()},
        {"quantity", line.quantity},
        {"selectedOptions", line.selectedOptions},
        {"selectedAddons", line.selectedAddons},
        {"notes", line.notes},
    };
}

// Anything but an object gives an empty map, which means that the kitchen has seen nothing. A
// count that cannot be read as an int is skipped without failing the order, and a negative one
// becomes 0.
KitchenSent kitchenSentFromJson(const Json& counts)
{
    KitchenSent sent;
    if (!counts.is_object())
        return sent;
    for (const auto& [key, count] : counts.items()) {
        if (const auto units = json::as<int>(Json(json::truncated(count))))
            sent.insert(QString::fromStdString(key), std::max(*units, 0));
    }
    return sent;
}

Json kitchenSentToJson(const KitchenSent& sent)
{
    // Starts as an explicit object, so that an order with nothing sent is stored as {} and not as
    // null.
    Json counts = Json::object();
    for (const auto& [key, units] : sent.asKeyValueRange())
        counts[key.toStdString()] = units;
    return counts;
}

// Leaves the key out when there is no text, unlike the optional fields listed in the initializers,
// whose keys are always written. An empty string counts as present and is written.
void writeIfPresent(Json& object, const char* key, const std::optional<QString>& text)
{
    if (text)
        object[key] = *text;
}

} // namespace

// Nothing is required here: text that cannot be read becomes nullopt, a number 0, the order type
// "pickup", and a flag is set only by a JSON true, not by 1 or "true".
HeldCartDetails HeldCartDetails::fromJson(const Json& json)
{
    const auto text = [&](std::string_view key) { return json::as<QString>(json::at(json, key)); };
    const auto number = [&](std::string_view key) { return json::as<double>(json::at(json, key)).value_or(0); };
    // An unreadable multiplier arrives as 0, and multiplying by that would make the customer's
    // points worth nothing. Zero and negative values therefore become 1, while 1.15 stays 1.15.
    const double taxMultiplier = number("pointsTaxMultiplier");
    HeldCartDetails details{
        .customerPhone = text("customerPhone"),
        .customerName = text("customerName"),
        .customerId = text("customerId"),
        .customerFound = json::at(json, "customerFound") == true,
        .isNameEnabled = json::at(json, "isNameEnabled") == true,
        .customerPoints = number("customerPoints"),
        .customerPointsValue = number("customerPointsValue"),
        .pointsTaxMultiplier = taxMultiplier > 0 ? taxMultiplier : 1,
        .couponCode = text("couponCode"),
        .couponDiscount = number("couponDiscount"),
        .orderType = text("orderType").value_or("pickup"),
        .orderNotes = text("orderNotes"),
        .dineInFloorId = text("dineInFloorId"),
        .dineInTableId = text("dineInTableId"),
    };
    // toJson writes null when there is no coupon, so only an object counts as one. Otherwise a
    // stored null would come back as a coupon that holds null.
    if (const Json& coupon = json::at(json, "couponData"); coupon.is_object())
        details.couponData.emplace(coupon);
    return details;
}

Json HeldCartDetails::toJson() const
{
    Json stored = {
        {"customerPhone", customerPhone},
        {"customerName", customerName},
        {"customerId", customerId},
        {"customerFound", customerFound},
        {"isNameEnabled", isNameEnabled},
        {"customerPoints", customerPoints},
        {"customerPointsValue", customerPointsValue},
        {"pointsTaxMultiplier", pointsTaxMultiplier},
        {"couponCode", couponCode},
        {"couponDiscount", couponDiscount},
        {"couponData", couponData.value_or(nullptr)},
        {"orderType", orderType},
        {"orderNotes", orderNotes},
    };
    writeIfPresent(stored, "dineInFloorId", dineInFloorId);
    writeIfPresent(stored, "dineInTableId", dineInTableId);
    return stored;
}

// The table comes first, even when a customer is known, then the name, then the phone, then a
// fixed text. Blank candidates are passed over: a name of two spaces with the phone "0501" gives
// "0501". Trimming removes the trailing space when a table has no number.
QString HeldOrder::title() const
{
    if (details.dineInTableId)
        return ("طاولة " + tableNumber.value_or("")).trimmed();
    for (const auto& candidate : {customerName, customerPhone}) {
        if (const QString text = candidate.value_or("").trimmed(); !text.isEmpty())
            return text;
    }
    return "طلب معلّق";
}

HeldOrder HeldOrder::fromJson(const Json& json)
{
    // The items are checked before any other field is read, so that an order without a proper list
    // is refused as a whole.
    json::expectList(json::at(json, "items"), "items");
    // The item count is stored apart from the lines and is clamped, so -3 becomes 0, whereas a
    // line quantity outside the same range makes the whole order throw.
    HeldOrder order{
        .id = json::required<QString>(json, "id"),
        .number = json::valueOr<int>(json, "number"),
        .items = json::objects(json, "items", lineFromJson),
        .total = json::required<double>(json, "total"),
        .itemCount = std::clamp(json::required<int>(json, "itemCount"), 0, mostUnits),
        .createdAt = QDateTime::fromString(json::required<QString>(json, "createdAt"), Qt::ISODateWithMs),
        .customerName = json::optional<QString>(json, "customerName"),
        .customerPhone = json::optional<QString>(json, "customerPhone"),
        .customerId = json::optional<QString>(json, "customerId"),
        .kitchenSent = kitchenSentFromJson(json::at(json, "kitchenSent")),
        .tableNumber = json::textOf(json::at(json, "tableNumber")),
        .floorNumber = json::textOf(json::at(json, "floorNumber")),
        .idempotencyKey = json::as<QString>(json::at(json, "idempotencyKey")),
    };
    // QDateTime::fromString reports bad text through an invalid date, not an exception, so it has
    // to be asked.
    if (!order.createdAt.isValid())
        throw JsonError("\"createdAt\" is not a date");
    // An order stored without details still gets its customer from its own fields. The three
    // values are matched by position to the first members of HeldCartDetails: phone, name, id. All
    // have one type, so reordering those members would compile and mix them up.
    if (const Json& details = json::at(json, "details"); details.is_object())
        order.details = HeldCartDetails::fromJson(details);
    else
        order.details = {order.customerPhone, order.customerName, order.customerId};
    return order;
}

// The date uses the same format that fromJson parses, so milliseconds survive the round trip.
Json HeldOrder::toJson() const
{
    Json stored = {
        {"id", id},
        {"number", number},
        {"items", json::listOf(items, lineToJson)},
        {"total", total},
        {"itemCount", itemCount},
        {"createdAt", createdAt.toString(Qt::ISODateWithMs)},
        {"customerName", customerName},
        {"customerPhone", customerPhone},
        {"customerId", customerId},
        {"details", details.toJson()},
        {"kitchenSent", kitchenSentToJson(kitchenSent)},
    };
    writeIfPresent(stored, "tableNumber", tableNumber);
    writeIfPresent(stored, "floorNumber", floorNumber);
    writeIfPresent(stored, "idempotencyKey", idempotencyKey);
    return stored;
}

} // namespace vantrel::cart
