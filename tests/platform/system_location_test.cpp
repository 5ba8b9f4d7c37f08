/*
 * Tests the driver's location service on top of a scripted system source, with the real
 * Geolocation between them. A test sets the status in the shared script, starts a call on the
 * service and completes the request that this leaves waiting. The result shows how the system's
 * statuses and answers turn into the driver's. The script also counts releases and openings of the
 * settings, so that calls passing down through the layers can be checked.
 */
#include "features/driver/data/driver_location_service.h"
#include "platform/system_location.h"
#include "support/async.h"

#include <gmock/gmock.h>

#include <deque>

namespace vantrel {
namespace {

using Outcome = SystemPositionAnswer::Outcome;
using driver::LocationStatus;

/// The system's answers as a test gives them; a request for the position waits until the test answers it.
class ScriptedSystemLocation : public SystemLocation {
public:
    // Shared between the fake and the test, because the fake itself is moved into the Geolocation
    // and can no longer be reached. A status of nullopt means that the system gave none.
    struct Script {
        std::optional<SystemPositionStatus> status = SystemPositionStatus::ready;
        std::optional<GeoPosition> lastKnown;
        std::deque<Completer<SystemPositionAnswer>> waiting;
        int releases = 0;
        int opened = 0;
    };

    explicit ScriptedSystemLocation(std::shared_ptr<Script> script) : script_(std::move(script)) {}

    Task<std::optional<SystemPositionStatus>> status() override { co_return script_->status; }

    Task<SystemPositionAnswer> position() override
    {
        const Completer<SystemPositionAnswer> answer;
        // The queued copy and the local one share a single future: completing the copy resumes the
        // await below.
        script_->waiting.push_back(answer);
        co_return co_await answer.future();
    }

    Task<std::optional<GeoPosition>> lastKnown() override { co_return script_->lastKnown; }
    // Counts the call, and reports success since the count is at least 1 afterwards.
    bool openSettings() override { return ++script_->opened > 0; }

    void release() override
    {
        ++script_->releases;
        // The queue is emptied before the first completion, so code resumed by it can add a new
        // request without changing the container being walked. Such a request stays waiting and is
        // not cancelled.
        for (const auto& answer : std::exchange(script_->waiting, {}))
            answer.complete(SystemPositionAnswer{.outcome = Outcome::cancelled});
    }

private:
    std::shared_ptr<Script> script_;
};

class SystemLocationTest : public testing::Test {
protected:
    /// The position that the system gives when the test answers the waiting request with `answer`.
    driver::LocationResult currentAnswered(const std::optional<SystemPositionAnswer>& answer)
    {
        Task<driver::LocationResult> current = service.current();
        // Without an answer the call has to finish by itself, which is how a test states that no
        // request is expected.
        if (answer) {
            // The request appears only after the status check, which is itself asynchronous, so it
            // may not be there yet.
            test::waitUntil([&] { return !script->waiting.empty(); }, "a request for the position");
            // Takes out the whole queue but answers just the front, so this helper suits one
            // request at a time.
            std::exchange(script->waiting, {}).front().complete(*answer);
        }
        return test::await(std::move(current));
    }

    // The order matters: the source takes the script, and the service refers to the Geolocation.
    // Destruction runs backwards, so the service goes first.
    std::shared_ptr<ScriptedSystemLocation::Script> script = std::make_shared<ScriptedSystemLocation::Script>();
    std::unique_ptr<Geolocation> geolocation = geolocationOver(std::make_unique<ScriptedSystemLocation>(script));
    driver::DriverLocationService service{*geolocation};
};

TEST_F(SystemLocationTest, EachStatusOfTheSystemGivesTheDriversCheck)
{
    // A source that is merely not ready yet still passes the check; it is left to the position
    // request to show whether a position comes. Switched off, not available and refused are told
    // apart from a missing status, which is an error.
    const std::vector<std::pair<std::optional<SystemPositionStatus>, LocationStatus>> cases{
        {SystemPositionStatus::ready, LocationStatus::ok},
        {SystemPositionStatus::initializing, LocationStatus::ok},
        {SystemPositionStatus::noData, LocationStatus::ok},
        {SystemPositionStatus::notInitialized, LocationStatus::ok},
        {SystemPositionStatus::disabled, LocationStatus::serviceDisabled},
        {SystemPositionStatus::notAvailable, LocationStatus::serviceDisabled},
        {SystemPositionStatus::accessDenied, LocationStatus::deniedForever},
        {std::nullopt, LocationStatus::error},
    };
    for (const auto& [status, expected] : cases) {
        script->status = status;
        // The status is printed as its number when a case fails, with -1 for no status.
        EXPECT_EQ(test::await(service.ensurePermission()), expected) << (status ? int(*status) : -1);
        // Nothing is asked of the position source unless all is well.
        const driver::LocationResult result = currentAnswered(
            expected == LocationStatus::ok
                ? std::optional{SystemPositionAnswer{.outcome = Outcome::position, .position = {24.7, 46.6}}}
                : std::nullopt);
        EXPECT_EQ(result.status, expected);
        EXPECT_EQ(result.location.has_value(), expected == LocationStatus::ok);
        EXPECT_FALSE(result.updateFailed);
    }
    // The refused cases left no request behind, which the results alone would not show.
    EXPECT_TRUE(script->waiting.empty());
}

TEST_F(SystemLocationTest, EachAnswerToAPositionRequestGivesTheDriversResult)
{
    const driver::LocationResult here =
        currentAnswered(SystemPositionAnswer{.outcome = Outcome::position, .position = {24.7136, 46.6753}});
    EXPECT_EQ(here.status, LocationStatus::ok);
    EXPECT_EQ(here.location, (driver::DriverLocation{24.7136, 46.6753}));

    EXPECT_EQ(currentAnswered(SystemPositionAnswer{.outcome = Outcome::failed}).status, LocationStatus::error);
    // The driver sees no difference between a failed request and a cancelled one.
    EXPECT_EQ(currentAnswered(SystemPositionAnswer{.outcome = Outcome::cancelled}).status, LocationStatus::error);

    // A refusal that comes with the position, past a status that did not tell, holds until the source gives again.
    script->status = SystemPositionStatus::initializing;
    // "initializing" passes the check, so the request is made and is refused there. This call
    // reports a plain error, and the refusal shows from the next check on.
    EXPECT_EQ(currentAnswered(SystemPositionAnswer{.outcome = Outcome::accessDenied}).status, LocationStatus::error);
    EXPECT_EQ(test::await(service.ensurePermission()), LocationStatus::deniedForever);
    // The remembered refusal ends the call before a request, though the status is still
    // "initializing".
    EXPECT_EQ(currentAnswered(std::nullopt).status, LocationStatus::deniedForever);
    script->status = SystemPositionStatus::ready;
    // The status "ready" is enough to lift the refusal; no position has to arrive first.
    EXPECT_EQ(test::await(service.ensurePermission()), LocationStatus::ok);
}

TEST_F(SystemLocationTest, ARefusalOffersTheSystemsSettingsUntilTheSystemAllowsAgain)
{
    script->status = SystemPositionStatus::accessDenied;
    EXPECT_EQ(test::await(service.ensurePermission()), LocationStatus::deniedForever);
    EXPECT_TRUE(service.openSettings());
    EXPECT_EQ(script->opened, 1);
    script->status = SystemPositionStatus::ready;
    // No fresh permission check comes between: current() looks at the status again by itself.
    EXPECT_EQ(currentAnswered(SystemPositionAnswer{.outcome = Outcome::position, .position = {1, 2}}).status,
              LocationStatus::ok);
}

TEST_F(SystemLocationTest, TheLastKnownPositionIsThisRunsOrElseTheSystems)
{
    // Neither this run nor the system has a position yet.
    EXPECT_EQ(test::await(service.lastKnown()), std::nullopt);
    script->lastKnown = GeoPosition{21.5, 39.2};
    EXPECT_EQ(test::await(service.lastKnown()), (driver::DriverLocation{21.5, 39.2}));
    // Even while the program may not ask for one.
    script->status = SystemPositionStatus::accessDenied;
    EXPECT_EQ(test::await(service.lastKnown()), (driver::DriverLocation{21.5, 39.2}));

    script->status = SystemPositionStatus::ready;
    currentAnswered(SystemPositionAnswer{.outcome = Outcome::position, .position = {24.7, 46.6}});
    // The script still holds 21.5, 39.2, so this shows that a position obtained in this run goes
    // before the system's.
    EXPECT_EQ(test::await(service.lastKnown()), (driver::DriverLocation{24.7, 46.6}));
}

TEST_F(SystemLocationTest, ARequestThatNeverEndsEndsAtSignOutAsAFailure)
{
    Task<driver::LocationResult> current = service.current();
    test::waitUntil([&] { return !script->waiting.empty(); }, "a request for the position");
    // Gives pending work its turn, so that a call which ended wrongly early would be noticed
    // below.
    test::settle();
    EXPECT_FALSE(current.isReady());

    // Passes down to the fake's release, which completes the waiting request as cancelled; that
    // becomes an error for the caller.
    service.release();
    EXPECT_EQ(test::await(std::move(current)).status, LocationStatus::error);
    EXPECT_EQ(script->releases, 1);
    // The next check starts anew.
    EXPECT_EQ(currentAnswered(SystemPositionAnswer{.outcome = Outcome::position, .position = {1, 2}}).status,
              LocationStatus::ok);
}

} // namespace
} // namespace vantrel
