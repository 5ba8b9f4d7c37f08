#pragma once

#include "features/printer/data/transports/printer_transports.h"

namespace vantrel::printer {

/// Failed jobs that print by themselves when their printer is back. In memory only.
class PendingJobs {
public:
    explicit PendingJobs(PrinterTransports& transports) : transports_(transports) {}

    /// Keeps nothing for a type whose failures the cashier retries by hand.
    void enqueue(const PrinterDeviceModel& printer, QByteArray commands, const QString& label);
    /// Sends the job now, and queues it when that fails.
    Task<bool> sendOrQueue(PrinterDeviceModel printer, QByteArray commands, QString label);
    /// Prints the oldest first and stops at the first failure. One replay for a printer at a time.
    Task<> flush(PrinterDeviceModel printer);
    void drop(const QString& id);
    quint64 queuedSoFar() const { return lastNumber_; }

private:
    struct Job {
        quint64 number = 0;
        QByteArray commands;
        QString label;
        qint64 queuedAtMillis = 0;
    };

    Task<bool> replay(PrinterDeviceModel printer, Job job);
    void remove(const QString& id, const Job& job);

    PrinterTransports& transports_;
    /// No queue in here is empty.
    QHash<QString, QList<Job>> queues_;
    QSet<QString> flushing_;
    quint64 lastNumber_ = 0;
};

} // namespace vantrel::printer
