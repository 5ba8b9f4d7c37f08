/*
 * Keeps the printer log in one shared list that drops its oldest line before a new one would
 * exceed the capacity.
 */
#include "features/printer/domain/printer_logger.h"

#include "runtime/clock.h"

namespace vantrel::printer {

PrinterLogger& PrinterLogger::instance()
{
    static PrinterLogger logger;
    return logger;
}

void PrinterLogger::log(const QString& message)
{
    if (lines_.size() >= capacity)
        lines_.removeFirst();
    lines_.append(now().toString(u"'['yyyy-MM-dd HH:mm:ss'] '") + message);
}

} // namespace vantrel::printer
