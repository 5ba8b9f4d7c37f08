#pragma once

#include "host/devices/rfcomm.h"

#include <map>
#include <mutex>

namespace vantrel::host {

/// Counts up from 1 and is never reused; 0 stands for no link.
using LinkId = std::int64_t;

/// Hands out numbered links to Bluetooth printers. A printer accepts one connection, so its links share a socket.
///
/// Safe to call from several lanes, provided that all calls for one address come from the same one.
class BluetoothLinkManager {
public:
    struct Link {
        LinkId id = 0;
        std::string reason;
    };

    explicit BluetoothLinkManager(RfcommHooks hooks);

    Link Connect(const std::string& address);
    /// A failed write ends its link.
    RfcommResult Write(LinkId link, Bytes bytes);
    void Close(LinkId link);

private:
    struct RfcommSocketEntry {
        RfcommSocket socket = 0;
        Milliseconds lastActivityMs{};
        std::optional<Milliseconds> lastSuccessMs;
        int linkCount = 0;
    };

    RfcommConnection ConnectWithRetry(const std::string& address);
    RfcommResult Deliver(const std::string& address, RfcommSocketEntry& entry, Bytes bytes);
    RfcommResult SendOrClose(RfcommSocket& socket, Bytes bytes, std::size_t& sent);
    void RecordWrite(LinkId link, const std::string& address, RfcommSocket socket, bool succeeded);
    void CloseSocket(RfcommSocket& socket);

    // These two expect the mutex to be held.
    LinkId AddLink(const std::string& address);
    void DropLink(LinkId link);

    const RfcommHooks hooks_;
    /// Guards the members below; never held while connecting, sending or sleeping.
    std::mutex mutex_;
    std::map<std::string, RfcommSocketEntry> socketsByAddress_;
    std::map<LinkId, std::string> addressByLink_;
    LinkId nextLinkId_ = 1;
};

} // namespace vantrel::host
