/*
 * Runs the action in a loop that `request` starts and later requests join, with `state_->run`
 * marking that a loop is under way.
 */
#include "core/utils/coalescing_refresh.h"

namespace vantrel {

CoalescingRefresh::CoalescingRefresh(std::function<Task<>()> action)
    : state_(std::make_shared<State>(State{.action = std::move(action)}))
{}

Future<> CoalescingRefresh::request()
{
    if (state_->run) {
        state_->again = true;
        return state_->run->future();
    }
    // The local copy still gives the future if the run has already ended and emptied
    // `state_->run`.
    const Completer<> run = state_->run.emplace();
    spawn(drain(state_, run));
    return run.future();
}

void CoalescingRefresh::tick()
{
    if (!state_->run)
        request();
}

// The state is held weakly: once the owner is gone, no further pass may call into it.
Task<> CoalescingRefresh::drain(std::weak_ptr<State> weak, Completer<> run)
{
    std::exception_ptr failure;
    do {
        // Cleared before the pass, so that a request made during it is kept.
        weak.lock()->again = false;
        failure = nullptr;
        try {
            Task<> pass = weak.lock()->action();
            co_await pass;
        } catch (...) {
            failure = std::current_exception();
        }
    } while (!weak.expired() && weak.lock()->again);

    // Emptied before the waiters hear of the end, so that a request made by one of them starts a
    // new run.
    if (const auto state = weak.lock())
        state->run.reset();
    if (failure)
        run.fail(failure);
    else
        run.complete();
}

} // namespace vantrel
