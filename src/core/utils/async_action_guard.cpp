#include "core/utils/async_action_guard.h"

#include <QScopeGuard>

namespace vantrel {

Task<bool> AsyncActionGuard::run(std::function<Task<>()> action)
{
    const auto running = running_; // `this` may be gone when the action ends
    if (!running->set(true))
        co_return false;
    const auto release = qScopeGuard([&running] { running->set(false); });
    co_await action();
    co_return true;
}

} // namespace vantrel
