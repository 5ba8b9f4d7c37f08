#pragma once

#include "runtime/task.h"

namespace vantrel {

/// For work that the program can do without: a failure is logged under `what` and gives false.
inline Task<bool> bestEffort(const char* what, Task<> work)
{
    try {
        co_await work;
        co_return true;
    } catch (const std::exception& error) {
        debugPrint(QString{"%1 failed (ignored): %2"}.arg(what, error.what()));
        co_return false;
    }
}

inline Task<bool> bestEffort(Task<> work)
{
    return bestEffort("A step", std::move(work));
}

/// Its result, or nothing.
template <typename T>
Task<std::optional<T>> bestEffort(Task<T> work)
{
    try {
        co_return std::optional<T>{std::in_place, co_await work};
    } catch (const std::exception& error) {
        debugPrint(QString{"A step failed (ignored): "} + error.what());
    }
    co_return std::nullopt;
}

} // namespace vantrel
