/*
 * Gives the card terminal's code one process-wide log and two helpers to write to it. The helpers
 * turn their pieces into text, join them in order without separators, and log the line as plain or
 * as an error.
 */
#pragma once

#include "features/printer/domain/printer_logger.h"
#include "runtime/stream.h"

#include <QDateTime>

namespace vantrel::checkout {

/// The latest steps of the card terminal, in memory only.
class NearpayLogger {
public:
    struct LogEntry {
        QDateTime time;
        QString message;
        bool isError = false;
    };

    static NearpayLogger& instance();

    void log(const QString& message, bool isError = false);
    /// Newest first.
    const QList<LogEntry>& entries() const { return entries_; }
    const Stream<>& changes() const { return changes_; }

private:
    QList<LogEntry> entries_;
    Stream<> changes_;
};

template <typename... Pieces>
void terminalLog(const Pieces&... pieces)
{
    // The callers supply any spaces, since the fold adds none.
    NearpayLogger::instance().log((QString{} + ... + printer::logText(pieces)));
}

template <typename... Pieces>
void terminalError(const Pieces&... pieces)
{
    NearpayLogger::instance().log((QString{} + ... + printer::logText(pieces)), true);
}

} // namespace vantrel::checkout
