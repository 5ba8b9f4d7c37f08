/*
 * Answers which branches the signed-in user may see and where each stands in today's opening
 * periods. Both routes take their branches from branchesOf, so they share one visibility rule.
 * Times of day are read in the local time zone of the process.
 */
#include "back_office/routes/routes.h"

namespace vantrel::back_office {
namespace {

// A user without a branch id sees every branch; any other sees just their own. The user is
// dereferenced unchecked, so these routes need a signed-in caller.
Json branchesOf(const Call& call)
{
    Json branches = Json::array();
    for (const Json& branch : call.state.branches) {
        if (call.user->branchId.empty() || call.user->branchId == textAt(branch, "_id"))
            branches.push_back(branch);
    }
    return branches;
}

Json periodsOn(const Json& branch, QDate date)
{
    // Qt counts Monday as 1 to Sunday as 7; the remainder turns Sunday into 0 and leaves the other
    // days as they are.
    const int weekday = date.dayOfWeek() % 7;
    for (const Json& day : field(branch, "workingDays")) {
        if (flagAt(day, "isOpeningDay") && field(day, "day") == weekday)
            return field(day, "timePeriods");
    }
    return Json::array();
}

/// Where the branch stands in today's opening periods.
Json shiftsOf(const Json& branch, std::int64_t now)
{
    const QDate today = QDateTime::fromSecsSinceEpoch(now).date();
    const auto secondOf = [&](const Json& period, const char* key) {
        return QDateTime(today, QTime::fromString(QString::fromStdString(textAt(period, key)), "H:mm"))
            .toSecsSinceEpoch();
    };
    const Json periods = periodsOn(branch, today);
    Json row{{"branchId", field(branch, "_id")}, {"todayShifts", periods.size()},
             {"currentShift", nullptr},          {"nextShift", nullptr},
             {"shiftRemainingTime", nullptr},    {"nextShiftTime", nullptr}};
    int number = 0;
    // Relies on periods sorted by start, since the first one still to come ends the loop. With
    // 9:00-13:00 and 17:00-23:00, noon gives current shift 1 with 3600 seconds left and next shift
    // 2; at 14:00 only the next shift is set. A period's end no longer belongs to it, and after
    // the last one both stay null.
    for (const Json& period : periods) {
        ++number;
        if (now < secondOf(period, "start")) {
            row["nextShift"] = number;
            row["nextShiftTime"] = secondOf(period, "start");
            break;
        }
        if (now < secondOf(period, "end")) {
            row["currentShift"] = number;
            row["shiftRemainingTime"] = secondOf(period, "end") - now;
        }
    }
    return row;
}

Reply currentShifts(Call& call)
{
    Json rows = Json::array();
    for (const Json& branch : branchesOf(call))
        rows.push_back(shiftsOf(branch, call.now));
    return success({{"data", rows}});
}

} // namespace

void addBranchRoutes(Router& router)
{
    router.add("GET /dashboard/branches/list", Access::SignedIn,
               [](Call& call) { return success({{"branches", branchesOf(call)}}); });
    router.add("GET /dashboard/branches/shifts/current", Access::SignedIn, currentShifts);
}

} // namespace vantrel::back_office
