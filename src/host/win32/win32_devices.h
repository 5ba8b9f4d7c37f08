/*
 * Factories that give SystemDevices the Windows implementations while their classes stay private.
 */
#pragma once

#include "host/devices/devices.h"

namespace vantrel::host {

std::shared_ptr<Spooler> MakeWin32Spooler();
std::shared_ptr<UsbBus> MakeWin32UsbBus();
std::shared_ptr<BluetoothStack> MakeWin32Bluetooth();

} // namespace vantrel::host
