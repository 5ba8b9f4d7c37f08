/*
 * Asks the host for each Bluetooth operation over one message channel and turns its loosely typed
 * replies into flags, devices and links. connectToDevice passes the link number from the host's
 * reply to a new connection, and that connection sends the number with the address in its writes
 * and its close.
 */
#include "features/printer/data/transports/bluetooth_adapter.h"

#include "features/printer/data/transports/host_reply.h"
#include "features/printer/domain/printer_logger.h"

namespace vantrel::printer {
namespace {

constexpr auto channel = "vantrel/windows_bluetooth";
constexpr qsizetype bytesPerWrite = 4096;

// Awaits a call whose outcome nobody waits for, so that its exception ends here. It refers to no
// connection object, which may be gone before the host answers.
Task<> ignoringFailure(Task<QVariant> call)
{
    try {
        co_await call;
    } catch (const std::exception&) {
        // The link is given up either way.
    }
}

} // namespace

Task<> BluetoothPrinterConnection::write(QByteArray bytes)
{
    // 10000 bytes go out as 4096, 4096 and 1808, each piece after the reply to the one before. An
    // empty array makes no call at all.
    for (qsizetype start = 0; start < bytes.size(); start += bytesPerWrite) {
        const QVariantMap arguments{{"address", address_}, {"link", link_}, {"bytes", bytes.mid(start, bytesPerWrite)}};
        const HostReply reply{co_await channels_.invoke(channel, "write", arguments)};
        if (!reply.ok) {
            // Cleared before the throw, so that BluetoothTransport::hasLink no longer counts this
            // link and the next job opens another.
            connected_ = false;
            throw Error{"Bluetooth write to " + address_ + " failed: " + reply.reason};
        }
    }
}

void BluetoothPrinterConnection::dispose()
{
    connected_ = false;
    spawn(ignoringFailure(channels_.invoke(channel, "close", {{"address", address_}, {"link", link_}})));
}

Task<bool> BluetoothAdapter::isEnabled()
{
    try {
        co_return isTrue(co_await channels_.invoke(channel, "isEnabled"));
    } catch (const std::exception&) {
        co_return false;
    }
}

Task<QList<BluetoothPrinterDevice>> BluetoothAdapter::getBondedDevices()
{
    const QVariant reply = co_await channels_.invoke(channel, "bondedDevices");
    QList<BluetoothPrinterDevice> devices;
    for (const QVariant& element : reply.toList()) {
        if (element.typeId() != QMetaType::QVariantMap)
            continue;
        const QString address = element.toMap().value("address").toString();
        const QString name = element.toMap().value("name").toString().trimmed();
        devices.append({.name = name.isEmpty() ? address : name, .address = address});
    }
    co_return devices;
}

Task<std::shared_ptr<BluetoothPrinterConnection>> BluetoothAdapter::connectToDevice(QString address)
{
    const HostReply reply{co_await channels_.invoke(channel, "connect", {{"address", address}})};
    const QVariant link = reply.fields.value("link");
    // Without an integer link number the reply counts as a failure even when its flag is true,
    // because later calls could not name the link.
    if (!reply.ok || !isInteger(link)) {
        printerLog("❌ BT (Windows): connect to ", address, " failed (", reply.reason, ")");
        co_return std::shared_ptr<BluetoothPrinterConnection>{};
    }
    printerLog("✅ BT (Windows): linked to ", address, " (", reply.reason, ")");
    co_return std::make_shared<BluetoothPrinterConnection>(channels_, address, link.toLongLong());
}

} // namespace vantrel::printer
