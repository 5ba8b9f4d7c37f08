#pragma once

#include "host/devices/bluetooth_stack.h"

#include <functional>
#include <memory>

namespace vantrel::host {

using RfcommResult = DeviceResult;

/// Everything the link manager does to the outside world.
struct RfcommHooks {
    std::function<RfcommConnection(const std::string& address)> connector;
    std::function<RfcommResult(RfcommSocket socket, Bytes bytes, std::size_t& sent)> sender;
    std::function<void(RfcommSocket socket)> closer;
    std::function<Milliseconds()> clock;
    std::function<void(Milliseconds duration)> sleeper;
};

RfcommHooks DefaultRfcommHooks(std::shared_ptr<BluetoothStack> stack, std::shared_ptr<DeviceClock> clock);

/// The printer or the radio is off: trying again would only cost another wait.
bool IsTimeoutReason(const std::string& reason);

} // namespace vantrel::host
