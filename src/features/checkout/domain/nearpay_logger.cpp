/*
 * Keeps the newest 500 log entries in one shared list and signals each addition.
 */
#include "features/checkout/domain/nearpay_logger.h"

#include "runtime/clock.h"

namespace vantrel::checkout {

NearpayLogger& NearpayLogger::instance()
{
    static NearpayLogger logger;
    return logger;
}

void NearpayLogger::log(const QString& message, bool isError)
{
    constexpr qsizetype capacity = 500;
    entries_.prepend({now(), message, isError});
    // New entries go in front, so the last one is the oldest.
    if (entries_.size() > capacity)
        entries_.removeLast();
    changes_.emit();
}

} // namespace vantrel::checkout
