#pragma once

#include "features/printer/data/transports/bluetooth_transport.h"
#include "features/printer/data/transports/sunmi_transport.h"
#include "features/printer/data/transports/tcp_transport.h"
#include "features/printer/data/transports/usb_transport.h"
#include "features/printer/data/transports/windows_transport.h"

#include <vector>

namespace vantrel::printer {

/// One transport for each type of printer, and the choice between them.
class PrinterTransports {
public:
    PrinterTransports(PrinterRegistry& registry, TcpExchange& exchange, Rediscovery& rediscovery,
                      MessageChannels& channels, BuiltInPrinter& builtInPrinter);

    /// Whether the device took the bytes. Never throws.
    Task<bool> sendToDevice(PrinterDeviceModel printer, QByteArray bytes);
    /// To all printers of the role at once; true when any took the bytes.
    Task<bool> sendToRole(QString role, QByteArray bytes);

private:
    Task<bool> sendByType(const PrinterDeviceModel& printer, const QByteArray& bytes);

    PrinterRegistry& registry_;
    EndpointLocks locks_;

public:
    TcpTransport tcp;
    WindowsTransport windows;
    UsbTransport usb;
    BluetoothTransport bluetooth;
    SunmiTransport sunmi;
};

/// Waits for all of these running jobs.
Task<bool> anySucceeds(std::vector<Task<bool>> jobs);

} // namespace vantrel::printer
