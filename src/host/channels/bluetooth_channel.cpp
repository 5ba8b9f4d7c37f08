#include "host/channels/channel_values.h"
#include "host/channels/printer_channel_host.h"
#include "host/devices/bluetooth_devices.h"

namespace vantrel::host {
namespace {

/// Every spelling of one address shares a lane; the link manager relies on that.
std::string BluetoothLaneName(const std::string& address)
{
    const std::string normal = NormalizeBluetoothAddress(address);
    return "bt:" + (normal.empty() ? address : normal);
}

QVariant BuildBondedDevicesReply(BluetoothStack& stack)
{
    QVariantList reply;
    for (const PairedDeviceInfo& device : ListPairedDevices(stack)) {
        reply.append(QVariantMap{
            {"name", QString::fromStdString(device.name)},
            {"address", QString::fromStdString(device.address)},
            {"connected", device.connected},
            {"imaging", device.imaging},
        });
    }
    return reply;
}

QVariant BuildConnectReply(const BluetoothLinkManager::Link& link)
{
    return QVariantMap{
        {"ok", link.id != 0}, {"link", qint64{link.id}}, {"reason", QString::fromStdString(link.reason)}};
}

QVariant NotConnected(const std::string& reason)
{
    return BuildConnectReply({0, reason});
}

} // namespace

PrinterChannelHost::Reply PrinterChannelHost::HandleBluetoothCall(const QString& method, const QVariantMap& arguments)
{
    const auto stack = devices_.bluetooth;
    if (method == "isEnabled")
        return PostToLane("bt-scan", Always(false), [stack] { return stack->IsBluetoothRadioPresent(); });
    if (method == "bondedDevices")
        return PostToLane("bt-scan", Always(QVariantList{}), [stack] { return BuildBondedDevicesReply(*stack); });

    const auto links = links_;
    const std::string address = StringArgument(arguments, "address");
    const std::string lane = BluetoothLaneName(address);
    const LinkId link = IntegerArgument(arguments, "link").value_or(0);
    if (method == "connect")
        return PostToLane(lane, NotConnected, [links, address] { return BuildConnectReply(links->Connect(address)); });
    if (method == "write") {
        const auto bytes = BytesArgument(arguments);
        if (!bytes)
            return AtOnce(FailureMap("no_bytes"));
        return PostToLane(lane, FailureMap,
                          [links, link, bytes] { return OkReasonMap(links->Write(link, ViewOf(*bytes))); });
    }
    if (method == "close") {
        return PostToLane(lane, Always(true), [links, link] {
            links->Close(link);
            return true;
        });
    }
    return std::nullopt;
}

} // namespace vantrel::host
