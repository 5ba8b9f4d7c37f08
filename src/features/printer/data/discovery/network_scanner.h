#pragma once

#include "features/printer/data/discovery/network_targets.h"
#include "features/printer/data/printer_registry.h"
#include "features/printer/data/transports/tcp_exchange.h"

#include <memory>

namespace vantrel::printer {

/// Looks for addresses that accept connections on a printer's port. Never throws.
class NetworkScanner {
public:
    NetworkScanner(const PrinterRegistry& registry, LocalNetwork& network, TcpExchange& tcp)
        : registry_(registry), network_(network), tcp_(tcp)
    {}

    /// Subnets in which printers were seen before.
    void setKnownSubnets(QStringList subnets) { knownSubnets_ = std::move(subnets); }

    /// The thorough search that the user asks for: known subnets, then nearby ones, then factory addresses.
    Task<QList<ScannedPrinterEntity>> scanNetwork();
    /// One quick pass over the known subnets.
    Task<QStringList> scanSubnetForPort(int port);

private:
    struct Pass {
        int port = defaultPrinterPort;
        Duration limit;
        qsizetype concurrency = 100;
    };
    struct Sweep;

    Task<ScanTargets> scanTargets();
    Task<QStringList> probeOwnSubnets(ScanTargets targets);
    Task<QStringList> probeRange(QStringList subnets, QStringList excluded, Pass pass);
    Task<> probeInTurn(std::shared_ptr<Sweep> sweep, Pass pass);
    Task<QStringList> probeFactoryAddresses(QStringList probedSubnets, QStringList excluded);

    const PrinterRegistry& registry_;
    LocalNetwork& network_;
    TcpExchange& tcp_;
    QStringList knownSubnets_;
};

} // namespace vantrel::printer
