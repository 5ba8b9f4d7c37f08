#pragma once

#include "platform/local_network.h"

#include <QStringList>

#include <optional>

namespace vantrel::printer {

/// Where a scan looks. Subnets are three-number prefixes; no list holds a text twice.
struct ScanTargets {
    /// The networks that this machine is in.
    QStringList lanSubnets;
    /// This machine's addresses, which are never probed.
    QStringList localIPs;
    /// `lanSubnets` and those where printers are or were.
    QStringList subnets;
};

/// The text before the last ".", or all of it.
QString prefixOf(const QString& address);

/// VPNs, virtual machines and the like: no printer hangs on them.
bool isVirtualNetworkAdapter(const QString& name);

/// The networks of the real adapters, or of all when none is real.
ScanTargets targetsOfAdapters(const QList<NetworkAdapter>& adapters);

/// The third numbers 0 to 20 beside each prefix.
QStringList nearbySubnets(const QStringList& prefixes);

/// Where printers commonly are when they leave the factory.
const QStringList& commonFactoryAddresses();

/// The one address that a silent printer can have moved to: in its own range, and no other printer's. Never a guess.
std::optional<QString> movedPrinterAddress(const QStringList& found, const QStringList& otherPrinters,
                                           const QString& savedAddress);

} // namespace vantrel::printer
