/*
 * Judges the server by counting slow and quick answers in a row, and announces a change of verdict
 * through `setSlow`.
 */
#include "core/network/server_health_monitor.h"

namespace vantrel {
namespace {

constexpr std::chrono::seconds slowFrom{5};
constexpr std::chrono::seconds quickBelow{2};
constexpr int strikesToBeSlow = 2;
constexpr int quickAnswersToRecover = 3;

} // namespace

void ServerHealthMonitor::record(std::chrono::microseconds elapsed, RequestOutcome outcome)
{
    if (outcome == RequestOutcome::TimedOut || elapsed >= slowFrom) {
        fastAnswers_ = 0;
        strikes_ = outcome == RequestOutcome::TimedOut ? strikesToBeSlow : strikes_ + 1;
        if (strikes_ >= strikesToBeSlow)
            setSlow(true);
    } else if (outcome == RequestOutcome::Answered) {
        strikes_ = 0;
        fastAnswers_ = elapsed < quickBelow ? fastAnswers_ + 1 : 0;
        if (fastAnswers_ >= quickAnswersToRecover)
            setSlow(false);
    }
}

void ServerHealthMonitor::setSlow(bool slow)
{
    if (slow_.set(slow))
        changes_.emit(slow);
}

} // namespace vantrel
