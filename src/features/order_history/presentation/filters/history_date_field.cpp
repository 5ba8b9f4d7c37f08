/*
 * Turns date presets into ranges of whole local days and finds the preset that a stored range
 * matches. The filters hold dates and no preset, so presetOf rebuilds each range from the given
 * `now` and compares. The same stored day can thus match `today` now and `yesterday` a day later.
 */
#include "features/order_history/presentation/filters/history_date_field.h"

#include "core/utils/dates.h"

namespace vantrel::order_history {

QString nameOf(HistoryDatePreset preset)
{
    // Indexed by the enum's value: a new preset must take the same place here, in `labelKey` and
    // in the enum.
    static const std::array<QString, historyDatePresets.size()> names{"all",   "today",     "yesterday",
                                                                      "last7", "thisMonth", "custom"};
    return "HistoryDatePreset." + names[static_cast<size_t>(preset)];
}

QString labelKey(HistoryDatePreset preset)
{
    static const std::array<QString, historyDatePresets.size()> keys{
        "historyAllDates", "today", "yesterday", "periodLast7", "periodThisMonth", "periodCustom"};
    return keys[static_cast<size_t>(preset)];
}

std::optional<std::pair<QDate, QDate>> HistoryDateField::rangeOf(HistoryDatePreset preset, const QDateTime& now)
{
    const QDate today = now.toLocalTime().date();
    switch (preset) {
    case HistoryDatePreset::today: return std::pair{today, today};
    case HistoryDatePreset::yesterday: return std::pair{today.addDays(-1), today.addDays(-1)};
    // Seven days with today among them: on the 10th it starts on the 4th.
    case HistoryDatePreset::last7: return std::pair{today.addDays(-6), today};
    case HistoryDatePreset::thisMonth: return std::pair{QDate{today.year(), today.month(), 1}, today};
    case HistoryDatePreset::all:
    case HistoryDatePreset::custom: break;
    }
    return std::nullopt;
}

HistoryDatePreset HistoryDateField::presetOf(const OrdersHistoryFilters& filters, const QDateTime& now)
{
    if (!filters.from)
        return HistoryDatePreset::all;
    // The order of the list settles ties: on the 7th, `last7` and `thisMonth` both run from the
    // 1st to the 7th, and `last7` wins.
    for (const HistoryDatePreset preset : historyDatePresets) {
        const auto range = rangeOf(preset, now);
        if (range && range->first == filters.from && range->second == filters.to)
            return preset;
    }
    return HistoryDatePreset::custom;
}

QString HistoryDateField::shortDate(QDate date)
{
    return shortDayMonth(date);
}

} // namespace vantrel::order_history
