#pragma once

#include "host/devices/bluetooth_stack.h"

namespace vantrel::host {

/// Twelve hexadecimal digits; ":" and "-" may stand anywhere among them.
std::optional<BluetoothAddress> ParseBluetoothAddress(std::string_view text);

/// The form "AA:BB:CC:DD:EE:FF", or an empty text for what is no address.
std::string NormalizeBluetoothAddress(std::string_view text);

struct PairedDeviceInfo {
    std::string name;
    std::string address;
    bool connected = false;
    /// The device class that printers report.
    bool imaging = false;
};

/// Printers first, otherwise in the system's order.
std::vector<PairedDeviceInfo> ListPairedDevices(BluetoothStack& stack);

} // namespace vantrel::host
