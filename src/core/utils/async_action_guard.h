#pragma once

#include "runtime/reactive.h"
#include "runtime/task.h"

namespace vantrel {

/// Lets one long action of a screen run at a time. It may be destroyed, with its widget, while the action runs.
class AsyncActionGuard {
public:
    AsyncActionGuard() = default;
    AsyncActionGuard(const AsyncActionGuard&) = delete;
    AsyncActionGuard& operator=(const AsyncActionGuard&) = delete;

    /// A binding that reads this follows it.
    bool isRunning() const { return running_->get(); }

    /// False, without calling `action`, while another one runs. A failure of the action is passed on.
    Task<bool> run(std::function<Task<>()> action);

private:
    std::shared_ptr<Var<bool>> running_ = std::make_shared<Var<bool>>();
};

} // namespace vantrel
