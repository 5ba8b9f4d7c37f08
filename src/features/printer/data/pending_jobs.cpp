/*
 * Keeps failed jobs in one queue for each printer id and sends them again from flush, oldest
 * first. For the job at the head, replay either removes it, once printed or too old, or leaves it
 * there and ends the run. An id stays in queues_ only while it has jobs, and the loop in flush
 * depends on that to end.
 */
#include "features/printer/data/pending_jobs.h"

#include "features/printer/domain/printer_logger.h"

#include <QScopeGuard>

namespace vantrel::printer {
namespace {

constexpr qsizetype maxJobsPerPrinter = 20;
constexpr Duration maxAge = 2h;
constexpr Duration pauseBetweenJobs = 300ms;

} // namespace

void PendingJobs::enqueue(const PrinterDeviceModel& printer, QByteArray commands, const QString& label)
{
    if (!printerTypeReplaysFailedJobs(printer.type)) {
        queues_.remove(printer.id);
        printerLog("🚫 Not queuing ", label, " for ", printer.name, " — ", printer.type,
                   " failures are reported to the cashier to retry, never replayed");
        return;
    }

    QList<Job>& queue = queues_[printer.id];
    queue.append({++lastNumber_, std::move(commands), label, nowMillis()});
    // The 21st job pushes out the oldest, so the newest 20 stay.
    if (queue.size() > maxJobsPerPrinter)
        queue.removeFirst();
    printerLog("📥 Queued ", label, " for ", printer.name, " — will auto-print when printer returns (", queue.size(),
               " pending)");
}

Task<bool> PendingJobs::sendOrQueue(PrinterDeviceModel printer, QByteArray commands, QString label)
{
    const bool sent = co_await transports_.sendToDevice(printer, commands);
    if (!sent)
        enqueue(printer, commands, label);
    co_return sent;
}

Task<> PendingJobs::flush(PrinterDeviceModel printer)
{
    // A second flush for the same printer returns at once; two loops over one queue could print a
    // job twice.
    if (!queues_.contains(printer.id) || flushing_.contains(printer.id))
        co_return;
    flushing_.insert(printer.id);
    // Runs on each way out, exceptions included; a leftover id would block later flushes.
    const auto done = qScopeGuard([&] { flushing_.remove(printer.id); });

    printerLog("📤 Printer ", printer.name, " is back — auto-printing ", queues_[printer.id].size(),
               " pending job(s)...");
    // Looked up afresh each turn, because drop or enqueue can change the queue while a send is
    // awaited.
    while (queues_.contains(printer.id)) {
        if (!co_await replay(printer, queues_[printer.id].first())) {
            printerLog("⚠️ Auto-print stopped — ", printer.name, " failed again (", queues_.value(printer.id).size(),
                       " still pending)");
            co_return;
        }
    }
    printerLog("✅ All pending jobs printed for ", printer.name);
}

void PendingJobs::drop(const QString& id)
{
    if (const qsizetype count = queues_.take(id).size(); count > 0)
        printerLog("🗑️ Dropped ", count, " pending job(s) for ", id);
}

Task<bool> PendingJobs::replay(PrinterDeviceModel printer, Job job)
{
    // By the wall clock, so that the hours a till slept through count.
    const Duration age{nowMillis() - job.queuedAtMillis};
    if (age > maxAge) {
        // A job aged exactly two hours is still sent; an older one goes unprinted, and true lets
        // flush carry on with the next.
        remove(printer.id, job);
        printerLog("🗑️ Dropped stale pending ", job.label, " (", age / 1min, " min old)");
        co_return true;
    }

    if (!co_await transports_.sendToDevice(printer, job.commands))
        co_return false;
    // Comes only after a successful send, so a failed job stays queued for the next flush.
    remove(printer.id, job);
    printerLog("✅ Pending ", job.label, " printed on ", printer.name);
    co_await delay(pauseBetweenJobs);
    co_return true;
}

void PendingJobs::remove(const QString& id, const Job& job)
{
    // By number: while the job was being sent, newer ones may have pushed it out of the queue.
    QList<Job>& queue = queues_[id];
    queue.removeIf([&](const Job& queued) { return queued.number == job.number; });
    // Also clears the empty entry that queues_[id] creates when drop has already taken the queue.
    if (queue.isEmpty())
        queues_.remove(id);
}

} // namespace vantrel::printer
