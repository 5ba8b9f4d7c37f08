#pragma once

#include "platform/message_channels.h"

#include <memory>

namespace vantrel::printer {

struct BluetoothPrinterDevice {
    QString name;
    QString address;
};

/// An open serial link to a paired device.
class BluetoothPrinterConnection {
public:
    BluetoothPrinterConnection(MessageChannels& channels, QString address, qint64 link)
        : channels_(channels), address_(std::move(address)), link_(link)
    {}

    bool isConnected() const { return connected_; }
    /// Writes in pieces, so that each call to the host stays short. Throws, and the link is then lost.
    Task<> write(QByteArray bytes);
    /// Does not wait for the host.
    void dispose();

private:
    MessageChannels& channels_;
    QString address_;
    qint64 link_;
    bool connected_ = true;
};

/// The machine's Bluetooth radio, as the host serves it.
class BluetoothAdapter {
public:
    explicit BluetoothAdapter(MessageChannels& channels) : channels_(channels) {}

    /// False also when the host cannot tell.
    Task<bool> isEnabled();
    Task<QList<BluetoothPrinterDevice>> getBondedDevices();
    /// Null when the device does not accept the link.
    Task<std::shared_ptr<BluetoothPrinterConnection>> connectToDevice(QString address);

private:
    MessageChannels& channels_;
};

} // namespace vantrel::printer
