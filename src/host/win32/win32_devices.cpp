/*
 * Assembles the Windows spooler, USB bus and Bluetooth with the steady clock into one Devices.
 */
#include "host/win32/win32_devices.h"

namespace vantrel::host {

Devices SystemDevices()
{
    return {
        .spooler = MakeWin32Spooler(),
        .usb = MakeWin32UsbBus(),
        .bluetooth = MakeWin32Bluetooth(),
        .clock = std::make_shared<SteadyDeviceClock>(),
    };
}

} // namespace vantrel::host
