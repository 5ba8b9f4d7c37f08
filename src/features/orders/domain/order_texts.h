#pragma once

#include "features/orders/domain/order_model.h"
#include "runtime/json.h"

/// The texts of an order as paper shows them; screens that show an order use them too. "ar" gives Arabic, any other
/// language code English.
namespace vantrel::orders {

/// Printed words are literals, not translations: a ticket may be in another language than the screen.
QString inLanguage(const QString& language, const char* arabic, const char* english);

/// Both of "nameAR" and "nameEN" on one line, the language's first.
QString bilingualName(const Json& named, const QString& language);
/// The same for a line that holds more: each name keeps its own direction.
QString isolatedBilingualName(const Json& named, const QString& language);
/// The language's name; the other one only when that is absent.
QString localizedName(const Json& named, const QString& language);

struct ItemNames {
    QString primary;
    std::optional<QString> secondary;

    bool operator==(const ItemNames&) const = default;
};

ItemNames kitchenItemNames(const orders::OrderItemModel& item, const QString& language);
/// The chosen options of all the line's option groups.
std::vector<Json> flattenedOptions(const orders::OrderItemModel& item);
std::vector<Json> addonsOf(const orders::OrderItemModel& item);

QString kitchenDeliveryAppLabel(const QString& code, const QString& language);
QString orderTypeLabel(const QString& type, const QString& language);
std::optional<QString> dineInLabel(const orders::OrderModel& order, const QString& language);
QString paymentLabel(const QString& type, const QString& language);
/// The online number, else the order number, else the id.
QString displayNumber(const orders::OrderModel& order);

/// "03/07/2026 09:05", in local time.
QString formatReceiptDate(qint64 unixSeconds);
/// A Saudi number in its local form; a foreign one as it is.
QString receiptPhone(const std::optional<QString>& phone);

} // namespace vantrel::orders
