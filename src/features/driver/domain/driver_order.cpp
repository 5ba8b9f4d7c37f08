#include "features/driver/domain/driver_order.h"

#include "core/utils/text.h"

namespace vantrel::driver {
namespace {

std::optional<QString> trimmedText(const Json& object, std::string_view key)
{
    const auto text = json::textOf(json::at(object, key));
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    return text->trimmed();
}

std::optional<QString> textAt(const Json& object, std::string_view key)
{
    return json::textOf(json::at(object, key));
}

QString folded(const QString& text)
{
    return text.trimmed().toLower();
}

} // namespace

DriverAddress DriverAddress::fromJson(const Json& json)
{
    return {
        .lat = json::as<double>(json::at(json, "lat")),
        .lng = json::as<double>(json::at(json, "lng")),
        .description = trimmedText(json, "description"),
        .street = trimmedText(json, "street"),
        .city = trimmedText(json, "city"),
        .buildingNumber = trimmedText(json, "buildingNumber"),
        .floorNumber = trimmedText(json, "floorNumber"),
        .apartmentNumber = trimmedText(json, "apartmentNumber"),
        .additionalInfo = trimmedText(json, "additionalInfo"),
    };
}

std::optional<QString> DriverAddress::place() const
{
    if (description)
        return description;
    QStringList parts;
    for (const auto& part : {street, city}) {
        if (part)
            parts.append(QChar(0x2068) + *part + QChar(0x2069));
    }
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(QString{QChar(0x060C)} + ' ');
}

DriverOrder DriverOrder::fromJson(const Json& json)
{
    DriverOrder order;
    order.id = textAt(json, json::at(json, "_id").is_null() ? "id" : "_id").value_or(QString{});
    order.orderId = textAt(json, "orderId");
    order.restaurantId = textAt(json, "restaurantId");
    order.customerId = textAt(json, "customerId");
    order.items = json::objects(json, "items", &orders::OrderItemModel::fromJson);
    if (const Json* branch = json::optionalObject(json, "branch"))
        order.branch = orders::OrderBranch::fromJson(*branch);
    if (const Json* customer = json::optionalObject(json, "customer"))
        order.customer = orders::OrderCustomer::fromJson(*customer);
    order.subtotal = json::valueOr<double>(json, "subtotal", 0);
    order.total = json::valueOr<double>(json, "total", 0);
    order.totalPaid = json::optional<double>(json, "totalPaid");
    order.currency = textAt(json, "currency").value_or("SAR");
    order.hasTaxes = json::valueOr<bool>(json, "hasTaxes", false);
    order.taxesAmount = json::valueOr<double>(json, "taxesAmount", 0);
    order.time = json::optionalTruncated(json, "time").value_or(0);
    order.status = textAt(json, "status").value_or("accepted");
    order.progress = textAt(json, "progress");
    if (const Json& address = json::at(json, "address"); address.is_object())
        order.address = DriverAddress::fromJson(address);
    order.paymentMethod = textAt(json, "paymentMethod").value_or("cash");
    order.paid = json::valueOr<bool>(json, "paid", false);
    order.deliveryType = textAt(json, "deliveryType").value_or("delivery");
    order.deliveryPrice = json::valueOr<double>(json, "deliveryPrice", 0);
    order.assignedDriver = textAt(json, "assignedDriver");
    order.orderType = textAt(json, "orderType").value_or("order");
    return order;
}

DriverOrder DriverOrder::copyWith(std::optional<QString> newStatus, std::optional<QString> newProgress) const
{
    DriverOrder copy = *this;
    if (newStatus)
        copy.status = *std::move(newStatus);
    if (newProgress)
        copy.progress = std::move(newProgress);
    return copy;
}

DeliveryStage DriverOrder::stage() const
{
    const QString word = folded(progress.value_or(QString{}));
    if (word == "delivering")
        return DeliveryStage::delivering;
    if (word == "delivered")
        return DeliveryStage::delivered;
    if (word == "finished")
        return DeliveryStage::ready;
    return DeliveryStage::pending;
}

bool DriverOrder::isActive() const
{
    static const QStringList ended{"cancelled", "canceled", "rejected", "returned", "failed"};
    return !isDelivered() && !ended.contains(folded(status));
}

bool DriverOrder::isOnDeliveryBoard() const
{
    const QString type = folded(deliveryType);
    const DeliveryStage now = stage();
    return isActive() && type != "pickup" && type != "receiving" &&
           (now == DeliveryStage::ready || now == DeliveryStage::delivering);
}

bool DriverOrder::isCash() const
{
    static const QStringList cashWords{"cash", "cod", "cash-on-delivery", "cash-on-receive", "cash-on-pickup"};
    return cashWords.contains(folded(paymentMethod));
}

QString normalizeDriverPhone(const std::optional<QString>& phone)
{
    const QString trimmed = phone.value_or(QString{}).trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith('0') || trimmed.startsWith('+'))
        return trimmed;
    return '0' + trimmed;
}

} // namespace vantrel::driver
