#pragma once

#include "features/order_history/domain/orders_history.h"

#include <QDateTime>

#include <array>

namespace vantrel::order_history {

enum class HistoryDatePreset { all, today, yesterday, last7, thisMonth, custom };

inline constexpr std::array historyDatePresets{HistoryDatePreset::all,       HistoryDatePreset::today,
                                               HistoryDatePreset::yesterday, HistoryDatePreset::last7,
                                               HistoryDatePreset::thisMonth, HistoryDatePreset::custom};

/// "HistoryDatePreset.last7" and so on.
QString nameOf(HistoryDatePreset preset);

/// The translation key of its label.
QString labelKey(HistoryDatePreset preset);

/// The history's date filter: a preset or a range of days, shown by the preset it matches.
struct HistoryDateField {
    /// The first preset whose range is exactly the filters' dates; `all` without dates, else `custom`.
    static HistoryDatePreset presetOf(const OrdersHistoryFilters& filters, const QDateTime& now);
    /// Calendar days of the local date, so that a day of 23 or 25 hours counts as one.
    static std::optional<std::pair<QDate, QDate>> rangeOf(HistoryDatePreset preset, const QDateTime& now);
    /// The day and the month, each with two digits: "01/03".
    static QString shortDate(QDate date);
};

} // namespace vantrel::order_history
