/*
 * Counts the valid opening periods a branch's record lists for the weekday of a date.
 */
#include "features/branch_shifts/domain/business_day_resolver.h"

#include <QStringList>

#include <algorithm>

namespace vantrel::branch_shifts {
namespace {

bool isWholeUpTo(const QString& text, int highest)
{
    // toInt() gives 0 for unreadable text, which would pass the range test, so the flag decides.
    bool readable = false;
    const int number = text.toInt(&readable);
    return readable && number >= 0 && number <= highest;
}

bool isTime(const Json& value)
{
    const QStringList parts = json::as<QString>(value).value_or(QString{}).split(':');
    // "09:30" and "09:30:00" both pass, since parts after the minutes are not looked at; "24:00"
    // fails on the hour.
    return parts.size() >= 2 && isWholeUpTo(parts[0], 23) && isWholeUpTo(parts[1], 59);
}

bool isPeriod(const Json& period)
{
    return isTime(json::at(period, "start")) && isTime(json::at(period, "end"));
}

} // namespace

int BusinessDayResolver::shiftCountOn(const Json& branch, QDate date)
{
    int count = 0;
    for (const Json& day : json::elements(json::at(branch, "workingDays"))) {
        // A missing flag is an empty optional, which does not equal true, so the day counts as
        // closed.
        const bool isOpen = json::as<bool>(json::at(day, "isOpeningDay")) == true;
        // The number is read for open days only. For a Sunday, Qt's weekday 7 becomes 0 and is
        // matched with "day".
        if (!isOpen || json::optionalTruncated(day, "day") != dashboardDayOf(date))
            continue;
        // A later entry for the same day replaces an earlier one, unless it has no valid period.
        if (const auto periods = std::ranges::count_if(json::elements(json::at(day, "timePeriods")), isPeriod))
            count = static_cast<int>(periods);
    }
    return count;
}

} // namespace vantrel::branch_shifts
