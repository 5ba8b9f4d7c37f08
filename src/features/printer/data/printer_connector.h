#pragma once

#include "features/printer/data/pending_jobs.h"

namespace vantrel::printer {

/// Takes printers into use and out of it.
class PrinterConnector {
public:
    PrinterConnector(PrinterRegistry& registry, PrinterTransports& transports, Rediscovery& rediscovery,
                     PendingJobs& pending)
        : registry_(registry), transports_(transports), rediscovery_(rediscovery), pending_(pending)
    {}

    /// Whether the printer is reachable; it stays registered either way. Only network printers and print queues are
    /// asked: the others are reached by their first job. Never throws.
    Task<bool> registerAndConnect(PrinterDeviceModel printer);
    /// By the user's wish. A job that is already running on the device finishes.
    void disconnect(const QString& role, const QString& id);
    /// A USB printer that has not been reached is registered again before it is printed on.
    bool needsReconnect(const PrinterDeviceModel& printer) const;

private:
    Task<bool> connectTcp(PrinterDeviceModel printer);
    Task<bool> connectWindows(PrinterDeviceModel printer);
    void markConnected(const PrinterDeviceModel& printer);

    PrinterRegistry& registry_;
    PrinterTransports& transports_;
    Rediscovery& rediscovery_;
    PendingJobs& pending_;
};

} // namespace vantrel::printer
