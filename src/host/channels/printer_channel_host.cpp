#include "host/channels/printer_channel_host.h"

#include <mutex>

namespace vantrel::host {

/// Carries replies from the lanes to the UI thread until the host is gone. Once it is shut no lane touches the event
/// queue again, which the ending program may already be taking apart.
class PrinterChannelHost::ReplyGate : public std::enable_shared_from_this<ReplyGate> {
public:
    void Send(const Completer<QVariant>& call, const QVariant& value)
    {
        const std::scoped_lock lock{mutex_};
        if (open_)
            post([gate = shared_from_this(), call, value] { gate->DeliverChannelReply(call, value); });
    }

    void Shut()
    {
        const std::scoped_lock lock{mutex_};
        open_ = false;
    }

    /// UI thread only: that is the one thread that shuts the gate, so it needs no lock.
    bool IsOpen() const { return open_; }

private:
    void DeliverChannelReply(const Completer<QVariant>& call, const QVariant& value) const
    {
        if (IsOpen())
            call.complete(value);
    }

    std::mutex mutex_;
    bool open_ = true;
};

PrinterChannelHost::PrinterChannelHost(MessageChannels& channels, Devices devices,
                                       SerialLane::ThreadStarter startThread)
    : devices_{std::move(devices)},
      startThread_{std::move(startThread)},
      links_{std::make_shared<BluetoothLinkManager>(DefaultRfcommHooks(devices_.bluetooth, devices_.clock))},
      replies_{std::make_shared<ReplyGate>()}
{
    Serve(channels, "vantrel/usb_printer", &PrinterChannelHost::HandleUsbPrinterCall);
    Serve(channels, "vantrel/windows_printer", &PrinterChannelHost::HandleWindowsPrinterCall);
    Serve(channels, "vantrel/windows_bluetooth", &PrinterChannelHost::HandleBluetoothCall);
}

PrinterChannelHost::~PrinterChannelHost()
{
    replies_->Shut();
}

void PrinterChannelHost::Serve(MessageChannels& channels, const QString& channel, Handler handler)
{
    channels.setHandler(channel,
                        [this, gate = replies_, channel, handler](const QString& method, const QVariantMap& arguments) {
                            const Reply reply = gate->IsOpen() ? (this->*handler)(method, arguments) : std::nullopt;
                            if (!reply)
                                throw NotImplementedException(channel, method);
                            return asTask(*reply);
                        });
}

Future<QVariant> PrinterChannelHost::PostToLane(const std::string& laneName, FailureReply failure, LaneTask task)
{
    const Completer<QVariant> call;
    const auto job = [replies = replies_, call, failure, task = std::move(task)] {
        QVariant value;
        try {
            value = task();
        } catch (...) {
            value = failure("task_failed");
        }
        replies->Send(call, value);
    };

    try {
        // A lane that does not start is not kept, so the next call tries again.
        lanes_.try_emplace(laneName, startThread_).first->second.Post(job);
    } catch (const std::exception&) {
        call.complete(failure("lane_unavailable"));
    }
    return call.future();
}

Future<QVariant> PrinterChannelHost::AtOnce(QVariant value)
{
    const Completer<QVariant> call;
    call.complete(std::move(value));
    return call.future();
}

PrinterChannelHost::FailureReply PrinterChannelHost::Always(QVariant value)
{
    return [value = std::move(value)](const std::string&) { return value; };
}

} // namespace vantrel::host
