/*
 * Checks that the date filter turns a preset into a range of days and names the preset that a
 * given range stands for. Both directions take the current time as an argument, so the cases hold
 * on whatever day they run. A range includes its first and its last day.
 */
#include "features/order_history/presentation/filters/history_date_field.h"

#include <gtest/gtest.h>

namespace vantrel::order_history {
namespace {

using Preset = HistoryDatePreset;

OrdersHistoryFilters between(QDate first, QDate last)
{
    return OrdersHistoryFilters{}.withDateRange(first, last);
}

TEST(HistoryDateField, NamesTheFirstPresetWhoseDaysMatch)
{
    const QDateTime tuesday{QDate{2026, 3, 10}, QTime{12, 0}};
    const QDateTime firstOfMonth{QDate{2026, 4, 1}, QTime{0, 5}};
    const QDateTime lastOfMonth{QDate{2026, 3, 31}, QTime{23, 59}};
    // The last seven days include today, so on 10 March they start on 4 March, and a start on 5
    // March is already custom. On 1 April the single day is both today and the month so far, and
    // today wins.
    const std::tuple<OrdersHistoryFilters, QDateTime, Preset> cases[]{
        {{}, tuesday, Preset::all},
        {between({2026, 3, 10}, {2026, 3, 10}), tuesday, Preset::today},
        {between({2026, 3, 9}, {2026, 3, 9}), tuesday, Preset::yesterday},
        {between({2026, 3, 4}, {2026, 3, 10}), tuesday, Preset::last7},
        {between({2026, 3, 1}, {2026, 3, 10}), tuesday, Preset::thisMonth},
        {between({2026, 3, 5}, {2026, 3, 10}), tuesday, Preset::custom},
        {between({2026, 3, 8}, {2026, 3, 8}), tuesday, Preset::custom},
        {between({2026, 4, 1}, {2026, 4, 1}), firstOfMonth, Preset::today},
        {between({2026, 3, 1}, {2026, 3, 31}), lastOfMonth, Preset::thisMonth},
    };
    for (const auto& [filters, now, preset] : cases)
        EXPECT_EQ(nameOf(HistoryDateField::presetOf(filters, now)), nameOf(preset)) << now.toString().toStdString();
}

TEST(HistoryDateField, CountsCalendarDaysAcrossAChangeOfClocks)
{
    // In most of Europe the clocks went forward on 29 March 2026, so the day before had 23 hours there.
    const QDateTime afterTheChange{QDate{2026, 3, 30}, QTime{0, 30}};
    // Half past midnight is the telling hour: 24 hours earlier is 23:30 on 28 March in such a
    // zone, while yesterday has to be the 29th.
    EXPECT_EQ(HistoryDateField::rangeOf(Preset::yesterday, afterTheChange),
              (std::pair{QDate{2026, 3, 29}, QDate{2026, 3, 29}}));
    EXPECT_EQ(HistoryDateField::rangeOf(Preset::last7, afterTheChange),
              (std::pair{QDate{2026, 3, 24}, QDate{2026, 3, 30}}));
    EXPECT_EQ(HistoryDateField::rangeOf(Preset::all, afterTheChange), std::nullopt);
    EXPECT_EQ(HistoryDateField::rangeOf(Preset::custom, afterTheChange), std::nullopt);
}

TEST(HistoryDateField, WritesShortDatesWithTwoDigits)
{
    EXPECT_EQ(HistoryDateField::shortDate({2026, 3, 1}), "01/03");
    EXPECT_EQ(HistoryDateField::shortDate({2026, 12, 25}), "25/12");
    EXPECT_EQ(nameOf(Preset::last7), "HistoryDatePreset.last7");
}

} // namespace
} // namespace vantrel::order_history
