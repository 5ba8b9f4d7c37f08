/*
 * Converts a branch's hours marks to and from JSON, with `readAt` as milliseconds since the epoch.
 */
#include "features/menu/data/menu_hours_marks.h"

#include <QStringList>

namespace vantrel::menu {

std::optional<MenuHoursMarks> MenuHoursMarks::fromJson(const Json& value)
{
    const auto branch = json::as<QString>(json::at(value, "branch"));
    const auto readAt = json::as<qint64>(json::at(value, "readAt"));
    const auto delay = json::as<qint64>(json::at(value, "delay"));
    const Json& ids = json::at(value, "outOfHours");
    if (!branch || !readAt || !delay || !ids.is_array())
        return std::nullopt;

    MenuHoursMarks marks{
        .branch = *branch, .readAt = QDateTime::fromMSecsSinceEpoch(*readAt), .delay = Duration{*delay}};
    // Missing or mistyped fields give no marks, but a number that makes no valid time throws, so
    // callers must expect both.
    if (!marks.readAt.isValid())
        throw JsonError("\"readAt\" is out of range");
    for (const Json& id : ids) {
        if (const auto text = json::as<QString>(id))
            marks.outOfHours.insert(*text);
    }
    return marks;
}

Json MenuHoursMarks::toJson() const
{
    QStringList ids = outOfHours.values();
    // A set has no fixed order; sorted ids make equal marks encode alike.
    ids.sort();
    return {{"branch", branch}, {"outOfHours", ids}, {"readAt", readAt.toMSecsSinceEpoch()}, {"delay", delay.count()}};
}

} // namespace vantrel::menu
