#pragma once

#include "features/printer/data/printer_registry.h"
#include "features/printer/data/transports/endpoint_locks.h"
#include "platform/message_channels.h"

namespace vantrel::printer {

/// USB printers written to directly: a refused write gets one reconnection and one retry.
class UsbTransport {
public:
    UsbTransport(PrinterRegistry& registry, EndpointLocks& locks, MessageChannels& channels)
        : registry_(registry), locks_(locks), channels_(channels)
    {}

    Task<bool> send(PrinterDeviceModel printer, QByteArray bytes);
    /// Records the printer's state.
    Task<bool> connect(PrinterDeviceModel printer, bool prompt = true);
    Task<bool> isAlive(PrinterDeviceModel printer);
    /// The printing devices that are plugged in; none when the host cannot tell.
    Task<QList<ScannedPrinterEntity>> scan();

    /// Whether the host has found the device since it last failed.
    bool isReached(const QString& id) const { return usbConnected_.contains(id); }
    /// Also records the printer's state.
    void setReached(const QString& id, bool reached);
    /// False when the device had not been reached.
    bool forget(const QString& id) { return usbConnected_.remove(id); }

private:
    Task<bool> writeOnce(PrinterDeviceModel printer, QByteArray bytes);
    Task<QVariant> call(QString method, PrinterDeviceModel printer, QVariantMap arguments = {});

    PrinterRegistry& registry_;
    EndpointLocks& locks_;
    MessageChannels& channels_;
    QSet<QString> usbConnected_;
};

} // namespace vantrel::printer
