#pragma once

#include "features/printer/data/printer_registry.h"
#include "features/printer/data/transports/endpoint_locks.h"
#include "platform/message_channels.h"

namespace vantrel::printer {

/// Printers behind a Windows print queue: one raw job, no retry.
class WindowsTransport {
public:
    WindowsTransport(PrinterRegistry& registry, EndpointLocks& locks, MessageChannels& channels)
        : registry_(registry), locks_(locks), channels_(channels)
    {}

    Task<bool> send(PrinterDeviceModel printer, QByteArray bytes);
    Task<bool> isReady(PrinterDeviceModel printer);

private:
    PrinterRegistry& registry_;
    EndpointLocks& locks_;
    MessageChannels& channels_;
};

} // namespace vantrel::printer
