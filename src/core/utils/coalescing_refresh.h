#pragma once

#include "runtime/task.h"

namespace vantrel {

/// Runs one refresh at a time, and folds all requests that arrive during a pass into one more pass.
class CoalescingRefresh {
public:
    explicit CoalescingRefresh(std::function<Task<>()> action);

    /// Ends with the outcome of the run's last pass. May be dropped: a failure that nobody awaits is not reported.
    Future<> request();
    /// For timers: starts a run only when none is running.
    void tick();

private:
    struct State {
        std::function<Task<>()> action;
        std::optional<Completer<>> run;
        bool again = false;
    };

    static Task<> drain(std::weak_ptr<State> weak, Completer<> run);

    std::shared_ptr<State> state_;
};

} // namespace vantrel
