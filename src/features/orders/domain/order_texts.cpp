/*
 * Builds the short texts for an order's items, type, table, payment, number, date and phone. Names
 * pass through one rule: orderedNames trims both languages, puts the wanted one first and drops a
 * missing or repeated second, and the callers join, isolate or hand on the pair. Type and payment
 * codes are compared with fixed words, and an unknown code comes back unchanged. Nothing is kept
 * between calls but the compiled phone pattern.
 */
#include "features/orders/domain/order_texts.h"

#include "core/utils/dates.h"
#include "core/utils/delivery_apps.h"
#include "core/utils/text.h"

#include <QRegularExpression>

#include <algorithm>

namespace vantrel::orders {
namespace {

ItemNames orderedNames(const std::optional<QString>& arabic, const std::optional<QString>& english,
                       const QString& language)
{
    const QString own = (language == "ar" ? arabic : english).value_or(QString{}).trimmed();
    const QString other = (language == "ar" ? english : arabic).value_or(QString{}).trimmed();
    // Without an own name the other one becomes primary. It may be empty as well, so callers can
    // get an empty primary, but never an empty secondary.
    if (own.isEmpty())
        return {other};
    // Case is ignored: "Latte" beside "LATTE" gives the one name "Latte" instead of printing it
    // twice.
    if (other.isEmpty() || own.compare(other, Qt::CaseInsensitive) == 0)
        return {own};
    return {own, other};
}

ItemNames namesOf(const Json& named, const QString& language)
{
    return orderedNames(json::textOf(json::at(named, "nameAR")), json::textOf(json::at(named, "nameEN")), language);
}

void appendObjects(std::vector<Json>& objects, const Json& list)
{
    // Entries that are not objects are dropped here, so the callers' lists hold objects only.
    std::ranges::copy_if(json::elements(list), std::back_inserter(objects), &Json::is_object);
}

} // namespace

QString inLanguage(const QString& language, const char* arabic, const char* english)
{
    return language == "ar" ? arabic : english;
}

QString bilingualName(const Json& named, const QString& language)
{
    const auto [primary, secondary] = namesOf(named, language);
    return secondary ? primary + " / " + *secondary : primary;
}

QString isolatedBilingualName(const Json& named, const QString& language)
{
    const auto [primary, secondary] = namesOf(named, language);
    return secondary ? isolate(primary) + " / " + isolate(*secondary) : isolate(primary);
}

QString localizedName(const Json& named, const QString& language)
{
    const Json& name =
        language == "ar" ? json::firstOf(named, {"nameAR", "nameEN"}) : json::firstOf(named, {"nameEN", "nameAR"});
    return json::textOf(name).value_or(QString{});
}

ItemNames kitchenItemNames(const orders::OrderItemModel& item, const QString& language)
{
    return orderedNames(item.nameAR, item.nameEN, language);
}

std::vector<Json> flattenedOptions(const orders::OrderItemModel& item)
{
    // Groups are joined in their order into one flat list; which group an option came from is not
    // kept.
    std::vector<Json> options;
    for (const Json& group : json::elements(item.options))
        appendObjects(options, json::at(group, "options"));
    return options;
}

std::vector<Json> addonsOf(const orders::OrderItemModel& item)
{
    std::vector<Json> addons;
    appendObjects(addons, item.addons);
    return addons;
}

QString kitchenDeliveryAppLabel(const QString& code, const QString& language)
{
    const QString name = DeliveryApps::nameOf(code, language);
    // An app that is not built in shows one name; the built-in ones below show a second in the
    // other language.
    if (!DeliveryApps::isBuiltIn(code))
        return isolate(name);
    // The second name may run against the direction of the line, so it is isolated to keep the
    // separator and the first name in place.
    return name + " · " +
           (language == "ar" ? isolateLeftToRight(DeliveryApps::nameOf(code, "en"))
                             : isolateRightToLeft(DeliveryApps::nameOf(code, "ar")));
}

QString orderTypeLabel(const QString& type, const QString& language)
{
    if (type == "pickup" || type == "receiving")
        return inLanguage(language, "استلام", "Pickup");
    // "internal" and "dine-in" read the same in English but differ in Arabic, so the two cases
    // cannot be merged.
    if (type == "internal")
        return inLanguage(language, "داخلي", "Dine-in");
    if (type == "dine-in")
        return inLanguage(language, "محلي", "Dine-in");
    if (type == "delivery")
        return inLanguage(language, "توصيل", "Delivery");
    return type;
}

std::optional<QString> dineInLabel(const orders::OrderModel& order, const QString& language)
{
    if (order.dineIn.is_null())
        return std::nullopt;
    // Both values go into one arg call, which fills the places in a single pass: a floor label
    // that itself contains "%2" is left alone.
    return inLanguage(language, "طابق: %1 - طاولة: %2", "Floor: %1 - Table: %2")
        .arg(order.floorLabel(), order.tableLabel());
}

QString paymentLabel(const QString& type, const QString& language)
{
    if (DeliveryApps::isApp(type))
        return DeliveryApps::nameOf(type, language);
    if (type == "cash")
        return inLanguage(language, "نقدي", "Cash");
    if (type == "card")
        return inLanguage(language, "بطاقة", "Card");
    if (type == "cash-card")
        return inLanguage(language, "نقدي + بطاقة", "Cash + Card");
    if (type == "pay-later")
        return inLanguage(language, "دفع لاحق", "Pay Later");
    return type;
}

QString displayNumber(const orders::OrderModel& order)
{
    // The fallbacks test presence, not content: a number that is present but empty is still the
    // one shown.
    return order.menuOrderNumber.value_or(order.orderId.value_or(order.id));
}

QString formatReceiptDate(qint64 unixSeconds)
{
    return AppDateUtils::formatDateTime(unixSeconds);
}

QString receiptPhone(const std::optional<QString>& phone)
{
    // Both groups are optional and tied to the start, so digits further on in the number are not
    // touched.
    static const QRegularExpression saudiPrefix{R"(^(00966)?(\+?966)?)"};
    QString number = phone.value_or(QString{}).trimmed();
    if (number.isEmpty())
        return number;
    // "+966 512" loses its prefix, then the blank, and becomes "0512" below. A number that still
    // starts with "+" or "0" gets no extra zero.
    number = number.remove(saudiPrefix).trimmed();
    return number.startsWith('0') || number.startsWith('+') ? number : '0' + number;
}

} // namespace vantrel::orders
