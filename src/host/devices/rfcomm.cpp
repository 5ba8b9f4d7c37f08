#include "host/devices/rfcomm.h"

#include "host/devices/bluetooth_devices.h"

#include <algorithm>

namespace vantrel::host {
namespace {

constexpr Milliseconds connectTimeout{12'000};
constexpr std::size_t largestPiece = 512;
constexpr std::uint32_t serviceLookup = 0;

RfcommConnection ConnectRfcomm(BluetoothStack& stack, const std::string& addressText, Milliseconds timeout)
{
    const auto address = ParseBluetoothAddress(addressText);
    if (!address)
        return {0, "bad_address"};
    if (!stack.socketsAvailable())
        return {0, "winsock_unavailable"};

    const auto first = stack.OpenRfcommSocket(*address, serviceLookup, timeout);
    if (first.socket)
        return {first.socket, "ok"};
    if (IsTimeoutReason(first.reason))
        return first;

    // Many cheap printers publish no service record but listen on channel 1.
    const auto second = stack.OpenRfcommSocket(*address, 1, timeout);
    if (second.socket)
        return {second.socket, "ok channel=1"};
    return {0, first.reason + "; channel1 " + second.reason};
}

RfcommResult RfcommSend(BluetoothStack& stack, RfcommSocket socket, Bytes bytes, std::size_t& sent)
{
    for (sent = 0; sent < bytes.size();) {
        const auto taken = stack.send(socket, bytes.subspan(sent, std::min(bytes.size() - sent, largestPiece)));
        if (taken.value.value_or(0) == 0)
            return {false, ErrorCodeText("send_failed", taken.error) + " " + SentProgressText(sent, bytes.size())};
        sent += *taken.value;
    }
    return {true, "ok"};
}

} // namespace

RfcommHooks DefaultRfcommHooks(std::shared_ptr<BluetoothStack> stack, std::shared_ptr<DeviceClock> clock)
{
    return {
        .connector = [stack](const std::string& address) { return ConnectRfcomm(*stack, address, connectTimeout); },
        .sender = [stack](RfcommSocket socket, Bytes bytes,
                          std::size_t& sent) { return RfcommSend(*stack, socket, bytes, sent); },
        .closer = [stack](RfcommSocket socket) { stack->CloseRfcommSocket(socket); },
        .clock = [clock] { return clock->now(); },
        .sleeper = [clock](Milliseconds duration) { clock->sleep(duration); },
    };
}

bool IsTimeoutReason(const std::string& reason)
{
    const bool timedOut = reason.find("code=10060") != std::string::npos;
    const bool networkDown = reason.find("code=10050") != std::string::npos;
    return reason == "connect_timeout" || timedOut || networkDown;
}

} // namespace vantrel::host
