/*
 * Decides whether the cashier's device prints a kitchen ticket, whether an order is new enough to
 * print, and which banner a held order carries.
 */
#include "features/printer/domain/kitchen_print_policy.h"

#include "core/settings/setting_values.h"

namespace vantrel::printer {

QString KitchenPrintPolicy::readSource(const std::optional<QString>& stored)
{
    return parseKitchenPrintSource(stored);
}

bool KitchenPrintPolicy::cashierPrintsKitchen(const std::optional<QString>& source, bool reachedServer)
{
    return readSource(source) == pos || !reachedServer;
}

bool KitchenPrintPolicy::isRecentEnoughToPrint(qint64 created, const QDateTime& now)
{
    constexpr qint64 largestSeconds = 100'000'000'000;
    constexpr qint64 recentMillis = 900'000;

    if (created <= 0)
        return true;
    // Anything above the limit is taken as milliseconds: 1'700'000'000'500 becomes 1'700'000'000
    // s. An order exactly 900 s old still prints, and so does one dated in the future.
    const qint64 seconds = created > largestSeconds ? created / 1000 : created;
    return seconds * 1000 >= now.toMSecsSinceEpoch() - recentMillis;
}

std::optional<QString> HeldKitchenTicket::label(const std::optional<QString>& kind, const QString& languageCode)
{
    const bool arabic = languageCode == "ar";
    if (kind == held)
        return arabic ? "طلب معلّق" : "Held order";
    if (kind == addition)
        return arabic ? "إضافة على طلب معلّق" : "Added to held order";
    return std::nullopt;
}

} // namespace vantrel::printer
