#pragma once

#include "runtime/clock.h"
#include "runtime/json.h"

#include <QSet>

namespace vantrel::menu {

/// Which of a branch's products were out of their hours, and until when that holds.
struct MenuHoursMarks {
    QString branch;
    QSet<QString> outOfHours;
    QDateTime readAt;
    Duration delay{};

    static std::optional<MenuHoursMarks> fromJson(const Json& value);
    Json toJson() const;

    bool operator==(const MenuHoursMarks&) const = default;
};

} // namespace vantrel::menu
