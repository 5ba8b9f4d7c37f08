/*
 * Sends diagnostics to one logging category, and unhandled failures to the hook or, without one,
 * to the log.
 */
#include "runtime/log.h"

#include <QLoggingCategory>

namespace vantrel {
namespace {

// Starts at warnings, which keeps `qCDebug` lines silent by default.
Q_LOGGING_CATEGORY(category, "vantrel", QtWarningMsg)

std::function<void(const std::exception&)> unhandledHook;

} // namespace

void debugPrint(const QString& line)
{
    qCDebug(category).noquote() << line;
}

void reportUnhandled(const std::exception& error)
{
    if (unhandledHook)
        unhandledHook(error);
    else
        qCWarning(category) << "Unhandled failure:" << error.what();
}

void setUnhandledHook(std::function<void(const std::exception&)> hook)
{
    unhandledHook = std::move(hook);
}

} // namespace vantrel
