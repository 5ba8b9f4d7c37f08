#pragma once

#include "features/printer/data/pending_jobs.h"

namespace vantrel::printer {

/// Looks at every printer twice a minute, reconnects those that went away and prints what waited for them.
class PrinterHealthCheck {
public:
    PrinterHealthCheck(PrinterRegistry& registry, PrinterTransports& transports, Rediscovery& rediscovery,
                       PendingJobs& pending)
        : registry_(registry), transports_(transports), rediscovery_(rediscovery), pending_(pending)
    {}

    /// A run does not wait for the one before it.
    void startAutoReconnect();

private:
    enum class Outcome { pingOk, pingFail, skipped, btReconnected, unknownType };

    Task<> tryReconnectAll();
    Task<Outcome> check(PrinterDeviceModel printer);
    Task<Outcome> checkTcp(PrinterDeviceModel printer);
    Task<Outcome> checkBluetooth(PrinterDeviceModel printer);
    Task<Outcome> checkUsb(PrinterDeviceModel printer);
    Task<Outcome> checkWindows(PrinterDeviceModel printer);
    Task<Outcome> checkSunmi(PrinterDeviceModel printer);

    PrinterRegistry& registry_;
    PrinterTransports& transports_;
    Rediscovery& rediscovery_;
    PendingJobs& pending_;
    Timer reconnectTimer_;
};

} // namespace vantrel::printer
