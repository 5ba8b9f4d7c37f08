/*
 * Checks the kitchen's text, threshold and filter helpers by calling them directly, with no
 * window, sign-in or server. Times are built from local calendar values and compared with the
 * labels they give in English and Arabic, so both sides depend on the process's time zone. The day
 * test changes that zone for a while and clears it again before it ends.
 */
#include "core/localization/text.h"
#include "features/kitchen/presentation/screens/kitchen_history_screen.h"
#include "features/kitchen/presentation/screens/kitchen_screen.h"
#include "features/kitchen/presentation/widgets/kitchen_settings_sheet.h"
#include "features/kitchen/presentation/widgets/kitchen_ticket_card.h"

#include <gtest/gtest.h>

namespace vantrel::kitchen {
namespace {

// Reads the time in the zone in force at the call, so a test that changes the zone must do so
// before it calls this.
qint64 at(int year, int month, int day, int hour, int minute)
{
    return QDateTime{QDate{year, month, day}, QTime{hour, minute}}.toSecsSinceEpoch();
}

TEST(KitchenTimes, ColourAndCountTheWait)
{
    // Each limit belongs to the later stage: 239 is still on time, while 240 is already a warning
    // and 480 already late.
    const std::pair<qint64, Urgency> ages[] = {
        {0, Urgency::onTime},    {239, Urgency::onTime}, {240, Urgency::warning},
        {479, Urgency::warning}, {480, Urgency::late},   {3600, Urgency::late},
    };
    for (const auto& [age, urgency] : ages)
        EXPECT_EQ(urgencyOf(age, 240, 480), urgency) << age;

    // Minutes are padded only once hours appear: 65 reads 1:05, but 3909, which is 3600 + 5 × 60 +
    // 9, reads 1:05:09.
    const std::pair<qint64, const char*> texts[] = {
        {0, "0:00"}, {65, "1:05"}, {750, "12:30"}, {3599, "59:59"}, {3600, "1:00:00"}, {3909, "1:05:09"},
    };
    for (const auto& [age, text] : texts)
        EXPECT_EQ(waitingTimeText(age), text) << age;
}

TEST(KitchenTimes, HistoryDaysAreCalendarDays)
{
    const QDateTime noon{QDate{2026, 3, 10}, QTime{12, 0}};
    EXPECT_EQ(historyDayLabel(0, "en", noon), "");
    EXPECT_EQ(historyDayLabel(at(2026, 3, 10, 0, 5), "en", noon), vantrel::tr("today")());
    // Only 12 hours and a minute before noon, yet yesterday: the date decides, not the hours gone
    // by.
    EXPECT_EQ(historyDayLabel(at(2026, 3, 9, 23, 59), "en", noon), vantrel::tr("yesterday")());
    EXPECT_EQ(historyDayLabel(at(2026, 3, 5, 9, 0), "en", noon), "5 Mar");
    EXPECT_EQ(historyDayLabel(at(2026, 3, 5, 9, 0), "ar", noon), "5 مارس");
    EXPECT_EQ(historyDayLabel(at(2025, 3, 10, 9, 0), "en", noon), "10 Mar 2025");

    // Across a clock change a day may have 23 hours; it is still one day.
    qputenv("TZ", "Europe/Berlin");
    // The C library takes up a changed TZ only here; without the call the old zone could stay in
    // force.
    tzset();
    const QDateTime afterSpring{QDate{2026, 3, 30}, QTime{0, 30}};
    // Berlin skips an hour on 29 March 2026, so its midnights lie 23 hours apart. Whole 24-hour
    // days between them would count as 0 and give today.
    EXPECT_EQ(historyDayLabel(at(2026, 3, 29, 1, 0), "en", afterSpring), vantrel::tr("yesterday")());
    qunsetenv("TZ");
    tzset();
}

TEST(KitchenTimes, HistoryTimesReadOnATwelveHourClock)
{
    EXPECT_EQ(historyTimeLabel(at(2026, 3, 10, 0, 5), "ar"), "12:05 ص");
    EXPECT_EQ(historyTimeLabel(at(2026, 3, 10, 13, 40), "ar"), "1:40 م");
    EXPECT_EQ(historyTimeLabel(at(2026, 3, 10, 12, 0), "en"), "12:00 PM");
    EXPECT_EQ(historyTimeLabel(at(2026, 3, 10, 9, 7), "en"), "9:07 AM");
    EXPECT_EQ(historyTimeLabel(0, "en"), "");
}

TEST(KitchenSettings, CustomThresholdsStayInOrder)
{
    // Zero is raised to 1, and a second threshold below the first is raised to it, so 10 and 5
    // give 10 and 10. Empty or unreadable text falls back to the number passed for its place.
    EXPECT_EQ(customThresholds("0", "0", 4, 8), std::pair(1, 1));
    EXPECT_EQ(customThresholds("10", "5", 4, 8), std::pair(10, 10));
    EXPECT_EQ(customThresholds("", " 12 ", 7, 8), std::pair(7, 12));
    EXPECT_EQ(customThresholds("x", "", 4, 8), std::pair(4, 8));
}

TEST(KitchenFilter, KeepsTheKindsOfOrderAsked)
{
    const orders::OrderModel counter{.id = "counter", .orderSource = "cashier"};
    const orders::OrderModel table{.id = "table", .dineIn = Json{{"tableId", "t1"}}, .orderSource = "cashier"};
    const orders::OrderModel online{.id = "online", .orderSource = "menu"};
    const QList<orders::OrderModel> all{counter, table, online};
    const auto ids = [](const QList<orders::OrderModel>& orders) {
        QStringList found;
        for (const orders::OrderModel& order : orders)
            found.append(order.id);
        return found;
    };
    EXPECT_EQ(ids(KitchenScreen::applyTypeFilter(all, "dinein")), QStringList({"counter", "table"}));
    EXPECT_EQ(ids(KitchenScreen::applyTypeFilter(all, "online")), QStringList({"online"}));
    EXPECT_EQ(ids(KitchenScreen::applyTypeFilter(all, "all")), QStringList({"counter", "table", "online"}));
    // A filter that names neither kind drops nothing, just as "all" does.
    EXPECT_EQ(ids(KitchenScreen::applyTypeFilter(all, "tables")), QStringList({"counter", "table", "online"}));
}

} // namespace
} // namespace vantrel::kitchen
