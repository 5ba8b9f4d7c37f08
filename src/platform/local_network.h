#pragma once

#include "runtime/task.h"

#include <QStringList>

class QTcpSocket;

namespace vantrel {

struct NetworkAdapter {
    QString name;
    /// IPv4 only, without loopback and link-local addresses.
    QStringList addresses;
};

/// The restaurant's own network, in which the printers are.
class LocalNetwork {
public:
    virtual ~LocalNetwork() = default;

    /// The adapters that are up and have an address.
    virtual Task<QList<NetworkAdapter>> adapters() = 0;
    /// Starts connecting; the socket's signals tell the outcome. May throw when there is no way to the address.
    /// Called on the socket's own thread, which need not be the UI thread.
    virtual void connectTo(QTcpSocket& socket, const QString& address, quint16 port) = 0;
};

class SystemLocalNetwork : public LocalNetwork {
public:
    Task<QList<NetworkAdapter>> adapters() override;
    void connectTo(QTcpSocket& socket, const QString& address, quint16 port) override;
};

} // namespace vantrel
