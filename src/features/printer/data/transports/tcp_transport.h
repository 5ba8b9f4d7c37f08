#pragma once

#include "features/printer/data/discovery/rediscovery.h"
#include "features/printer/data/transports/endpoint_locks.h"

namespace vantrel::printer {

/// Network printers: waits for a busy one and follows one that moved.
class TcpTransport {
public:
    TcpTransport(PrinterRegistry& registry, EndpointLocks& locks, TcpExchange& tcp, Rediscovery& rediscovery)
        : registry_(registry), locks_(locks), tcp_(tcp), rediscovery_(rediscovery)
    {}

    Task<bool> send(PrinterDeviceModel printer, QByteArray bytes);
    /// A printer that a job is using counts as there, and is not disturbed.
    Task<bool> pingSaved(PrinterDeviceModel printer);

private:
    Task<bool> sendLocked(PrinterDeviceModel printer, QByteArray bytes);
    Task<TcpAttempt> retryWhileBusy(PrinterDeviceModel printer, QByteArray bytes);
    Task<bool> sendToNewAddress(PrinterDeviceModel printer, QByteArray bytes);
    Task<TcpAttempt> attempt(const PrinterDeviceModel& printer, const QByteArray& bytes);
    bool finish(const PrinterDeviceModel& printer, bool sent, const QString& line);

    PrinterRegistry& registry_;
    EndpointLocks& locks_;
    TcpExchange& tcp_;
    Rediscovery& rediscovery_;
};

} // namespace vantrel::printer
