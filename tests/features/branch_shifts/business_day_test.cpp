/*
 * Checks how long the watcher waits before it asks again about a branch's current shift, and when
 * it announces that the business day has ended. The fixture scripts the shift reply, signs in and
 * selects the branch; the tests then move a fake clock and look for a pending timer of the
 * expected length, so no real time has to pass. A reply takes effect asynchronously, which is why
 * a test waits for the new timer before it counts the ended days. The last test needs no till: it
 * counts a weekday's shifts straight from the branch's JSON.
 */
#include "core/events/app_event_bus.h"
#include "features/branch_shifts/domain/business_day_resolver.h"
#include "features/branch_shifts/domain/business_day_watcher.h"
#include "features/menu/domain/branch_repository.h"
#include "support/sign_in.h"
#include "support/till_fixture.h"

namespace vantrel::test {
namespace {

using namespace branch_shifts;

constexpr char shiftsRoute[] = "GET /dashboard/branches/shifts/current";

class BusinessDay : public TillFixture {
protected:
    void serve(Json row)
    {
        // The row is served second, behind another branch's, so a watcher that took the first row
        // instead of matching branchId would find no shift in it.
        row["branchId"] = sample::mainBranch;
        office.failAlways(shiftsRoute, Fault::answer(200, {{"data", {{{"branchId", "another"}}, row}}}));
    }

    /// Signs in and selects the branch, whose last shift ends in that many seconds.
    void beginLastShift(int remaining, Duration firstWait)
    {
        // Listening starts before sign-in, so that a day wrongly ended while the till starts up is
        // counted too.
        watch_ = sl.get<AppEventBus>().on<BusinessDayEnded>().listen([this](auto) { ++daysEnded; });
        serve({{"currentShift", 2}, {"shiftRemainingTime", remaining}});
        signIn();
        await(sl.get<menu::BranchRepository>().fetchBranches(false));
        expectNextCheckIn(firstWait);
    }

    void expectNextCheckIn(Duration wait)
    {
        // The new timer is the sign that the reply has been handled; a check made right after
        // refresh() could run before it.
        waitUntil([&] { return clock.hasTimerIn(wait); }, QString{"a timer of %1 ms"}.arg(wait.count()));
        settle();
    }

    int daysEnded = 0;

private:
    Subscription watch_;
};

TEST_F(BusinessDay, AsksNothingWhileSignedOut)
{
    clock.advance(15min);
    // After the 15 minutes have run out a timer of the same length is pending again: the watcher
    // keeps its rhythm while signed out, but sends nothing.
    EXPECT_TRUE(clock.hasTimerIn(15min));
    EXPECT_EQ(office.count(shiftsRoute), 0);
}

TEST_F(BusinessDay, WaitsAsLongAsThePhaseAllows)
{
    beginLastShift(9000, 1h);
    clock.advance(1s); // so that the session's own timers are not mistaken for the watcher's
    // A shift that should be over is checked again after 30 s, and an unknown time after 300 s. A
    // next shift 600 s away gives 605 s, five seconds past its start, while one 600 s ago falls
    // back to 30 s. A count sent as the text "2" does not end the day, unlike the number 2 further
    // down, and a huge remaining time is cut to an hour.
    const std::vector<std::pair<Json, Duration>> cases{
        {{{"currentShift", 1}, {"nextShift", 2}, {"shiftRemainingTime", 0}}, 30s},
        {{{"currentShift", 1}, {"nextShift", 2}, {"shiftRemainingTime", -1}}, 300s},
        {{{"nextShift", 2}, {"nextShiftTime", nowSeconds() + 600}}, 605s},
        {{{"nextShift", 2}}, 300s},
        {{{"nextShift", 2}, {"nextShiftTime", nowSeconds() - 600}}, 30s},
        {{{"todayShifts", "2"}}, 300s},
        {{{"currentShift", 2}, {"shiftRemainingTime", 1e300}}, 3600s},
    };
    for (const auto& [row, wait] : cases) {
        serve(row);
        sl.get<BusinessDayWatcher>().refresh();
        expectNextCheckIn(wait);
    }
    EXPECT_EQ(daysEnded, 0);
}

TEST_F(BusinessDay, EndsWithTheLastShiftEvenWhenTheServerFallsSilent)
{
    beginLastShift(100, 105s);
    // The error makes the watcher wait 300 s, but must not make it forget the 100 s it was told
    // the last shift still had.
    office.failAlways(shiftsRoute, Fault::error(500));
    clock.advance(1s);
    sl.get<BusinessDayWatcher>().refresh();
    expectNextCheckIn(300s);
    EXPECT_EQ(daysEnded, 0);

    // The clock now stands 301 s after the first reply, well past the shift's end, and the request
    // hangs: the day has to end on what was known before.
    office.failAlways(shiftsRoute, Fault::hang());
    clock.advance(300s);
    EXPECT_EQ(daysEnded, 1);
}

TEST_F(BusinessDay, EndsWhenTheServerReportsItOver)
{
    beginLastShift(9000, 1h);
    serve({{"todayShifts", 2}});
    sl.get<BusinessDayWatcher>().refresh();
    expectNextCheckIn(900s);
    EXPECT_EQ(daysEnded, 1);
}

TEST(BusinessDayResolver, CountsTheValidPeriodsOfTheWeekday)
{
    // Two of Sunday's four periods count: "24:00" and the bare "9" are not valid times. The
    // second, empty entry for day 0 neither adds to the count nor resets it.
    const Json branch = R"({"workingDays": [
        {"day": 0, "isOpeningDay": true, "timePeriods": [{"start": "8:30", "end": "17:00:00"},
            {"start": "18:00", "end": "23:59"}, {"start": "20:00", "end": "24:00"}, {"start": "9", "end": "10:00"}]},
        {"day": 0, "isOpeningDay": true, "timePeriods": []},
        {"day": 1, "isOpeningDay": false, "timePeriods": [{"start": "8:00", "end": "9:00"}]}]})"_json;
    // The branch data numbers Sunday 0, whereas QDate::dayOfWeek() gives 7.
    const QDate sunday{2026, 3, 8};
    EXPECT_EQ(BusinessDayResolver::shiftCountOn(branch, sunday), 2);
    EXPECT_EQ(BusinessDayResolver::shiftCountOn(branch, sunday.addDays(1)), 0);
    EXPECT_EQ(BusinessDayResolver::shiftCountOn(nullptr, sunday), 0);
}

} // namespace
} // namespace vantrel::test
