/*
 * Turns the server's JSON into delivery orders and answers the board's questions about them.
 * `fromJson` keeps the words for status, progress, payment and delivery type unfolded; the
 * questions compare them later through `Folded`, which ignores case and surrounding spaces.
 * `stage` reads the progress, `isActive` adds the status, and `isOnDeliveryBoard` adds the
 * delivery type. No answer is cached, so a copy with new words answers anew.
 */
#include "features/driver/domain/driver_order.h"

#include "core/utils/text.h"

#include <algorithm>

namespace vantrel::driver {
namespace {

using namespace Qt::Literals::StringLiterals;

std::optional<QString> trimmedText(const Json& object, std::string_view key)
{
    const auto text = json::textOf(json::at(object, key));
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    return text->trimmed();
}

// Unlike `trimmedText`, this keeps a blank text, so a blank "status" does not fall back to
// "accepted".
std::optional<QString> textAt(const Json& object, std::string_view key)
{
    return json::textOf(json::at(object, key));
}

/// A word from the server without the spaces around it, in small letters. An ASCII one, as nearly every one is, is read
/// where it stands: a board's poll read each order's stage several times, and lowering a copy each time was a tenth of
/// what the poll took.
class Folded {
public:
    // `word_` looks into the caller's characters instead of copying them, so they must stay alive
    // as long as this object.
    explicit Folded(const QString& text) : word_(QStringView{text}.trimmed())
    {
        ascii_ = std::ranges::all_of(word_, [](QChar c) { return c.unicode() < 0x80; });
        if (!ascii_) {
            lowered_ = word_.toString().toLower();
            word_ = lowered_;
        }
    }
    // After lowering, `word_` points into this object's own `lowered_`; a copied view would still
    // point into the original.
    Folded(const Folded&) = delete;
    Folded& operator=(const Folded&) = delete;

    /// `word` is in small ASCII letters.
    bool is(QLatin1StringView word) const
    {
        return ascii_ ? word_.compare(word, Qt::CaseInsensitive) == 0 : word_ == word;
    }

    bool isAnyOf(std::initializer_list<QLatin1StringView> words) const
    {
        return std::ranges::any_of(words, [this](QLatin1StringView word) { return is(word); });
    }

private:
    QStringView word_;
    QString lowered_;
    bool ascii_ = true;
};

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
        // U+2068 and U+2069 isolate each part's direction, so a Latin street beside an Arabic city
        // does not reorder the line. The parts are joined with the Arabic comma, U+060C; a single
        // part gets none.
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
    // "_id" wins and "id" is read only when it is null; with neither, the id is an empty text.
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

// Progress can be replaced but not cleared here, since an empty argument means "keep".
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
    // The text from `value_or` is a temporary, but Qt shares its characters with `progress`, so
    // the view outlasts it.
    const Folded word{progress.value_or(QString{})};
    if (word.is("delivering"_L1))
        return DeliveryStage::delivering;
    if (word.is("delivered"_L1))
        return DeliveryStage::delivered;
    // The server's "finished" is the board's `ready`, not the end of the delivery. " Finished "
    // matches too, while an absent or unknown word falls through to `pending`.
    if (word.is("finished"_L1))
        return DeliveryStage::ready;
    return DeliveryStage::pending;
}

bool DriverOrder::isActive() const
{
    // Two fields decide: delivery is read from the progress, the other endings from the status. An
    // order with progress "delivering" and status "canceled" is therefore not active.
    return !isDelivered() &&
           !Folded{status}.isAnyOf({"cancelled"_L1, "canceled"_L1, "rejected"_L1, "returned"_L1, "failed"_L1});
}

bool DriverOrder::isOnDeliveryBoard() const
{
    // Only these two words keep an order off the board by type; an unknown or blank type counts as
    // a delivery.
    const Folded type{deliveryType};
    const DeliveryStage now = stage();
    return isActive() && !type.is("pickup"_L1) && !type.is("receiving"_L1) &&
           (now == DeliveryStage::ready || now == DeliveryStage::delivering);
}

bool DriverOrder::isCash() const
{
    // The whole word must match: " COD " counts as cash, but "cash on delivery" with spaces does
    // not.
    return Folded{paymentMethod}.isAnyOf(
        {"cash"_L1, "cod"_L1, "cash-on-delivery"_L1, "cash-on-receive"_L1, "cash-on-pickup"_L1});
}

QString normalizeDriverPhone(const std::optional<QString>& phone)
{
    const QString trimmed = phone.value_or(QString{}).trimmed();
    // "5012" becomes "05012", while "05012" and "+5012" stay as they are. An absent or blank
    // number gives an empty text, not a lone "0".
    if (trimmed.isEmpty() || trimmed.startsWith('0') || trimmed.startsWith('+'))
        return trimmed;
    return '0' + trimmed;
}

} // namespace vantrel::driver
