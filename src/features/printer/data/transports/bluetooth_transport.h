#pragma once

#include "features/printer/data/printer_registry.h"
#include "features/printer/data/transports/bluetooth_adapter.h"
#include "features/printer/data/transports/endpoint_locks.h"

namespace vantrel::printer {

/// Bluetooth printers: keeps each one's link open, and gives a failed write one new link and one retry.
class BluetoothTransport {
public:
    BluetoothTransport(PrinterRegistry& registry, EndpointLocks& locks, MessageChannels& channels)
        : registry_(registry), locks_(locks), adapter_(channels)
    {}

    Task<bool> send(PrinterDeviceModel printer, QByteArray bytes);
    /// The paired devices. Throws "bluetooth_off", or the host's failure.
    Task<QList<ScannedPrinterEntity>> scan();

    bool hasLink(const QString& id) const;
    /// Opens a link in place of the stored one. Passes the host's failure on and records no state.
    Task<bool> relink(PrinterDeviceModel printer);
    void closeLink(const QString& id);

private:
    Task<bool> connect(PrinterDeviceModel printer);
    Task<> write(QString id, QByteArray bytes);
    Task<bool> reconnectAndRetry(PrinterDeviceModel printer, QByteArray bytes);

    PrinterRegistry& registry_;
    EndpointLocks& locks_;
    BluetoothAdapter adapter_;
    QHash<QString, std::shared_ptr<BluetoothPrinterConnection>> btConnections_;
};

} // namespace vantrel::printer
