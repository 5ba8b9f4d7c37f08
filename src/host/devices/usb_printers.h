#pragma once

#include "host/devices/usb_bus.h"

namespace vantrel::host {

struct UsbIds {
    std::int32_t vendorId = 0;
    std::int32_t productId = 0;

    bool operator==(const UsbIds&) const = default;
};

struct UsbPrinterInfo {
    UsbIds ids;
    /// The device path.
    std::string deviceName;
    std::string manufacturerName;
    std::string productName;
    std::string portName;
};

std::vector<UsbPrinterInfo> EnumerateUsbPrinters(UsbBus& bus);

/// Opens nothing, so it says nothing about paper or errors.
bool IsUsbPrinterPresent(UsbBus& bus, UsbIds ids);

/// Finds the printer afresh and sends the bytes in pieces, each within `wait`. Nothing is ever sent twice.
DeviceResult WriteUsbPrinter(UsbBus& bus, UsbIds ids, Bytes bytes, Milliseconds wait);

} // namespace vantrel::host
