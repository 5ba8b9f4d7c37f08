#pragma once

#include "host/channels/serial_lane.h"
#include "host/devices/bluetooth_link_manager.h"
#include "host/devices/devices.h"
#include "host/devices/usb_printers.h"
#include "platform/message_channels.h"

#include <map>

namespace vantrel::host {

/// Serves the print-queue, USB and Bluetooth channels for as long as it exists; it and `channels` may end in any order.
///
/// Each device has a lane of its own, so calls to one device never overlap, different devices work side by side and
/// the UI thread waits for none. A device's failure is a reply like any other. UI thread only.
class PrinterChannelHost {
public:
    PrinterChannelHost(MessageChannels& channels, Devices devices,
                       SerialLane::ThreadStarter startThread = SerialLane::StartDetachedThread);
    /// Calls under way still run, but are not answered.
    ~PrinterChannelHost();
    PrinterChannelHost(const PrinterChannelHost&) = delete;
    PrinterChannelHost& operator=(const PrinterChannelHost&) = delete;

private:
    class ReplyGate;

    /// Nothing for a method that the channel does not have.
    using Reply = std::optional<Future<QVariant>>;
    using Handler = Reply (PrinterChannelHost::*)(const QString& method, const QVariantMap& arguments);
    /// May outlive the host, so it never captures `this`.
    using LaneTask = std::function<QVariant()>;
    /// The method's way of saying that it failed, for when its task gave no value.
    using FailureReply = std::function<QVariant(const std::string& reason)>;

    void Serve(MessageChannels& channels, const QString& channel, Handler handler);
    Reply HandleWindowsPrinterCall(const QString& method, const QVariantMap& arguments);
    Reply HandleUsbPrinterCall(const QString& method, const QVariantMap& arguments);
    Reply HandleBluetoothCall(const QString& method, const QVariantMap& arguments);

    Future<QVariant> PostToLane(const std::string& laneName, FailureReply failure, LaneTask task);
    static Future<QVariant> AtOnce(QVariant value);
    static FailureReply Always(QVariant value);

    const Devices devices_;
    const SerialLane::ThreadStarter startThread_;
    const std::shared_ptr<BluetoothLinkManager> links_;
    const std::shared_ptr<ReplyGate> replies_;
    std::map<std::string, SerialLane> lanes_;
    UsbIds rememberedUsbIds_;
};

} // namespace vantrel::host
