/*
 * Answers a printer call with a task that has already failed with an `Error`.
 */
#include "platform/built_in_printer.h"

namespace vantrel {

Task<> NoBuiltInPrinter::absent()
{
    const Completer<> outcome;
    outcome.fail(Error{"This device has no built-in printer"});
    return asTask(outcome.future());
}

} // namespace vantrel
