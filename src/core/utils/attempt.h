#pragma once

#include "runtime/task.h"

namespace vantrel {

/// For a step whose failure is only worth a diagnostic line: its result, or nothing.
template <typename T>
Task<std::optional<T>> attempt(Task<T> task)
{
    try {
        co_return std::optional<T>{std::in_place, co_await task};
    } catch (const std::exception& error) {
        debugPrint(QString{"Passed over: "} + error.what());
    }
    co_return std::nullopt;
}

/// Whether the step succeeded.
inline Task<bool> attempt(Task<> task)
{
    try {
        co_await task;
        co_return true;
    } catch (const std::exception& error) {
        debugPrint(QString{"Passed over: "} + error.what());
    }
    co_return false;
}

} // namespace vantrel
