#include "host/devices/bluetooth_link_manager.h"

#include "host/devices/bluetooth_devices.h"

#include <utility>

namespace vantrel::host {
namespace {

constexpr Milliseconds retryPause{1'000};
/// Printers drop an idle connection without a word, and a send into it would seem to succeed.
constexpr Milliseconds idleLimit{10'000};
/// This soon after a write the printer may still be printing it; reconnecting could cut that short.
constexpr Milliseconds quietAfterSuccess{1'500};

} // namespace

BluetoothLinkManager::BluetoothLinkManager(RfcommHooks hooks) : hooks_{std::move(hooks)} {}

BluetoothLinkManager::Link BluetoothLinkManager::Connect(const std::string& addressText)
{
    const std::string address = NormalizeBluetoothAddress(addressText);
    if (address.empty())
        return {0, "bad_address"};

    std::unique_lock lock{mutex_};
    if (const auto known = socketsByAddress_.find(address); known != socketsByAddress_.end() && known->second.socket)
        return {AddLink(address), "ok shared"};

    lock.unlock();
    const RfcommConnection connection = ConnectWithRetry(address);
    if (!connection.socket)
        return {0, connection.reason};

    lock.lock();
    RfcommSocketEntry& entry = socketsByAddress_[address];
    CloseSocket(entry.socket);
    entry.socket = connection.socket;
    entry.lastActivityMs = hooks_.clock();
    return {AddLink(address), connection.reason};
}

RfcommResult BluetoothLinkManager::Write(LinkId link, Bytes bytes)
{
    std::unique_lock lock{mutex_};
    const auto known = addressByLink_.find(link);
    if (known == addressByLink_.end())
        return {false, "no_connection"};
    const std::string address = known->second;
    RfcommSocketEntry entry = socketsByAddress_.at(address);
    lock.unlock();

    RfcommResult result = Deliver(address, entry, bytes);
    RecordWrite(link, address, entry.socket, result.ok);
    return result;
}

void BluetoothLinkManager::Close(LinkId link)
{
    const std::scoped_lock lock{mutex_};
    DropLink(link);
}

RfcommConnection BluetoothLinkManager::ConnectWithRetry(const std::string& address)
{
    const RfcommConnection first = hooks_.connector(address);
    const bool hopeless =
        first.reason == "bad_address" || first.reason == "winsock_unavailable" || IsTimeoutReason(first.reason);
    if (first.socket || hopeless)
        return first;

    hooks_.sleeper(retryPause);
    const RfcommConnection second = hooks_.connector(address);
    if (second.socket)
        return second;
    return {0, first.reason + "; retry " + second.reason};
}

/// Works on a copy of the address's entry and leaves in it the socket that is open afterwards, if any.
RfcommResult BluetoothLinkManager::Deliver(const std::string& address, RfcommSocketEntry& entry, Bytes bytes)
{
    const Milliseconds now = hooks_.clock();
    const bool mayRetry = !entry.lastSuccessMs || now - *entry.lastSuccessMs >= quietAfterSuccess;

    std::string suffix;
    if (entry.socket && now - entry.lastActivityMs >= idleLimit) {
        CloseSocket(entry.socket);
        suffix = " refreshed";
    }
    if (!entry.socket) {
        const RfcommConnection opened = ConnectWithRetry(address);
        if (!opened.socket)
            return {false, opened.reason};
        entry.socket = opened.socket;
    }

    std::size_t sent = 0;
    RfcommResult result = SendOrClose(entry.socket, bytes, sent);
    // Once any byte is out, a second send would print the top of the receipt twice.
    if (!result.ok && sent == 0 && mayRetry) {
        hooks_.sleeper(retryPause);
        const RfcommConnection reopened = ConnectWithRetry(address);
        if (!reopened.socket)
            return {false, result.reason + "; reopen " + reopened.reason};
        entry.socket = reopened.socket;
        result = SendOrClose(entry.socket, bytes, sent);
        suffix += " retried";
    }
    if (result.ok)
        result.reason += suffix;
    return result;
}

RfcommResult BluetoothLinkManager::SendOrClose(RfcommSocket& socket, Bytes bytes, std::size_t& sent)
{
    RfcommResult result = hooks_.sender(socket, bytes, sent);
    if (!result.ok)
        CloseSocket(socket);
    return result;
}

void BluetoothLinkManager::RecordWrite(LinkId link, const std::string& address, RfcommSocket socket, bool succeeded)
{
    const std::scoped_lock lock{mutex_};
    const auto known = socketsByAddress_.find(address);
    if (known == socketsByAddress_.end()) {
        CloseSocket(socket);
        return;
    }
    RfcommSocketEntry& entry = known->second;
    entry.socket = socket;
    entry.lastActivityMs = hooks_.clock();
    if (succeeded)
        entry.lastSuccessMs = entry.lastActivityMs;
    else
        DropLink(link);
}

void BluetoothLinkManager::CloseSocket(RfcommSocket& socket)
{
    if (socket)
        hooks_.closer(std::exchange(socket, 0));
}

LinkId BluetoothLinkManager::AddLink(const std::string& address)
{
    ++socketsByAddress_[address].linkCount;
    addressByLink_[nextLinkId_] = address;
    return nextLinkId_++;
}

void BluetoothLinkManager::DropLink(LinkId link)
{
    const auto dropped = addressByLink_.extract(link);
    if (!dropped)
        return;
    RfcommSocketEntry& entry = socketsByAddress_.at(dropped.mapped());
    if (--entry.linkCount > 0)
        return;
    CloseSocket(entry.socket);
    socketsByAddress_.erase(dropped.mapped());
}

} // namespace vantrel::host
