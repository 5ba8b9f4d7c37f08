#pragma once

#include "host/devices/device_clock.h"
#include "host/devices/device_result.h"

#include <vector>

namespace vantrel::host {

/// 48 bits.
using BluetoothAddress = std::uint64_t;

/// 0 stands for no socket.
using RfcommSocket = std::uint64_t;

struct KnownBluetoothDevice {
    std::string name;
    BluetoothAddress address = 0;
    std::uint32_t deviceClass = 0;
    bool connected = false;
    bool remembered = false;
    bool authenticated = false;
};

struct RfcommConnection {
    RfcommSocket socket = 0;
    std::string reason;
};

/// The system's Bluetooth radios and serial sockets. Called from several lanes at once.
class BluetoothStack {
public:
    virtual ~BluetoothStack() = default;

    virtual bool IsBluetoothRadioPresent() = 0;
    /// What the system already knows; never a radio scan.
    virtual std::vector<KnownBluetoothDevice> knownDevices() = 0;

    /// Starts the socket library on first use and remembers how that went.
    virtual bool socketsAvailable() = 0;
    /// One attempt. Channel 0 looks the serial port service up on the device.
    virtual RfcommConnection OpenRfcommSocket(BluetoothAddress address, std::uint32_t channel,
                                              Milliseconds timeout) = 0;
    virtual Fallible<std::size_t> send(RfcommSocket socket, Bytes piece) = 0;
    virtual void CloseRfcommSocket(RfcommSocket socket) = 0;
};

} // namespace vantrel::host
