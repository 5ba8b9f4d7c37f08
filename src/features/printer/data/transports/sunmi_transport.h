#pragma once

#include "features/printer/data/printer_registry.h"
#include "features/printer/data/transports/endpoint_locks.h"
#include "platform/built_in_printer.h"

namespace vantrel::printer {

/// The terminal's own printer: one transaction for each job, and one job at a time.
class SunmiTransport {
public:
    SunmiTransport(PrinterRegistry& registry, EndpointLocks& locks, BuiltInPrinter& service)
        : registry_(registry), locks_(locks), service_(service)
    {}

    Task<bool> send(PrinterDeviceModel printer, QByteArray bytes);
    /// Throws when the service fails.
    Task<> printImage(QByteArray png);
    /// Binds the service once in a run. Throws when there is none.
    Task<> bind();

private:
    Task<EndpointLocks::Lock> beginJob();

    PrinterRegistry& registry_;
    EndpointLocks& locks_;
    BuiltInPrinter& service_;
    bool sunmiBound_ = false;
};

} // namespace vantrel::printer
