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

} // namespace vantrel
