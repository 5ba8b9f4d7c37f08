#pragma once

#include "host/devices/bluetooth_stack.h"
#include "host/devices/spooler.h"
#include "host/devices/usb_bus.h"

namespace vantrel::host {

/// What the channels reach printers through. Shared, because a running job may outlive the window.
struct Devices {
    std::shared_ptr<Spooler> spooler;
    std::shared_ptr<UsbBus> usb;
    std::shared_ptr<BluetoothStack> bluetooth;
    std::shared_ptr<DeviceClock> clock;
};

/// The real devices on Windows; elsewhere, a machine with none attached.
Devices SystemDevices();

} // namespace vantrel::host
