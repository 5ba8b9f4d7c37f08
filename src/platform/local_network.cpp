#include "platform/local_network.h"

#include "runtime/worker.h"

#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QTcpSocket>

namespace vantrel {
namespace {

QList<NetworkAdapter> listAdapters()
{
    QList<NetworkAdapter> adapters;
    for (const QNetworkInterface& device : QNetworkInterface::allInterfaces()) {
        if (!device.flags().testFlag(QNetworkInterface::IsUp))
            continue;
        NetworkAdapter adapter{.name = device.humanReadableName()};
        for (const QNetworkAddressEntry& entry : device.addressEntries()) {
            const QHostAddress ip = entry.ip();
            if (ip.protocol() == QAbstractSocket::IPv4Protocol && !ip.isLoopback() && !ip.isLinkLocal())
                adapter.addresses.append(ip.toString());
        }
        if (!adapter.addresses.isEmpty())
            adapters.append(adapter);
    }
    return adapters;
}

} // namespace

Task<QList<NetworkAdapter>> SystemLocalNetwork::adapters()
{
    // Windows can take a noticeable time to answer.
    return runOnWorker(&listAdapters);
}

void SystemLocalNetwork::connectTo(QTcpSocket& socket, const QString& address, quint16 port)
{
    // A proxy set up for the internet knows no way back to a printer.
    socket.setProxy(QNetworkProxy::NoProxy);
    socket.connectToHost(address, port);
}

} // namespace vantrel
