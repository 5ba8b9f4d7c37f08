#include "features/printer/data/discovery/network_targets.h"

#include "features/printer/domain/printer_logger.h"

#include <QRegularExpression>

#include <algorithm>

namespace vantrel::printer {

QString prefixOf(const QString& address)
{
    const qsizetype dot = address.lastIndexOf('.');
    return dot < 0 ? address : address.first(dot);
}

bool isVirtualNetworkAdapter(const QString& name)
{
    static const QRegularExpression virtualName{
        "vpn|nordlynx|wireguard|tailscale|zerotier|hamachi|radmin|tap-windows|vethernet|hyper-v|virtualbox|vmware"
        "|docker|npcap|loopback|bluetooth"
        "|local area connection\\*"
        "|^(tun|tap|ppp|utun|br-|veth|rmnet|ccmni|wwan)"};
    return name.toLower().contains(virtualName);
}

ScanTargets targetsOfAdapters(const QList<NetworkAdapter>& adapters)
{
    const bool anyReal = !std::ranges::all_of(adapters, isVirtualNetworkAdapter, &NetworkAdapter::name);

    ScanTargets targets;
    QList<NetworkAdapter> scanned;
    for (const NetworkAdapter& adapter : adapters) {
        targets.localIPs += adapter.addresses;
        if (anyReal && isVirtualNetworkAdapter(adapter.name))
            printerLog("🔍 Skipping virtual adapter: ", adapter.name, " (", adapter.addresses.join(", "), ")");
        else
            scanned.append(adapter);
    }
    for (const NetworkAdapter& adapter : scanned) {
        for (const QString& address : adapter.addresses) {
            targets.lanSubnets.append(prefixOf(address));
            printerLog("🔍 Local IP found: ", address, " (", adapter.name, ")");
        }
    }
    targets.localIPs.removeDuplicates();
    targets.lanSubnets.removeDuplicates();
    targets.subnets = targets.lanSubnets;
    return targets;
}

QStringList nearbySubnets(const QStringList& prefixes)
{
    QStringList nearby;
    for (const QString& prefix : prefixes) {
        if (!prefix.contains('.'))
            continue;
        for (int third = 0; third <= 20; ++third)
            nearby.append(prefixOf(prefix) + '.' + QString::number(third));
    }
    nearby.removeDuplicates();
    return nearby;
}

const QStringList& commonFactoryAddresses()
{
    static const QStringList addresses{
        "192.168.123.100", "192.168.192.168", "192.168.1.87",  "192.168.0.87",  "192.168.1.100",
        "192.168.0.100",   "192.168.1.200",   "192.168.0.200", "192.168.1.114", "192.168.10.100",
    };
    return addresses;
}

std::optional<QString> movedPrinterAddress(const QStringList& found, const QStringList& otherPrinters,
                                           const QString& savedAddress)
{
    if (found.contains(savedAddress))
        return std::nullopt;

    QStringList candidates = found;
    candidates.removeDuplicates();
    candidates.removeIf([&](const QString& address) {
        return prefixOf(address) != prefixOf(savedAddress) || otherPrinters.contains(address);
    });
    return candidates.size() == 1 ? std::optional{candidates.first()} : std::nullopt;
}

} // namespace vantrel::printer
