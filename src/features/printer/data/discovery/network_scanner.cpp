#include "features/printer/data/discovery/network_scanner.h"

#include "features/printer/domain/printer_logger.h"

#include <vector>

namespace vantrel::printer {
namespace {

void logFound(const QString& address, int port)
{
    printerLog("✅ Found printer at ", address, ":", port);
}

ScannedPrinterEntity foundPrinter(const QString& address)
{
    const QString endpoint = address + ':' + QString::number(defaultPrinterPort);
    return {.name = "Network Printer (" + endpoint + ')',
            .address = address,
            .port = defaultPrinterPort,
            .type = PrinterType::tcp,
            .detail = endpoint};
}

} // namespace

/// Shared by the probes that run at the same time.
struct NetworkScanner::Sweep {
    QStringList remaining;
    QStringList found;
};

Task<QList<ScannedPrinterEntity>> NetworkScanner::scanNetwork()
{
    printerLog("🔍 Starting network scan...");
    QList<ScannedPrinterEntity> printers;
    const ScanTargets targets = co_await scanTargets();
    if (targets.subnets.isEmpty()) {
        printerLog("❌ No subnets to scan");
        co_return printers;
    }

    QStringList found = co_await probeOwnSubnets(targets);

    QStringList nearby = nearbySubnets(targets.lanSubnets.isEmpty() ? targets.subnets : targets.lanSubnets);
    nearby.removeIf([&](const QString& subnet) { return targets.subnets.contains(subnet); });
    if (!nearby.isEmpty()) {
        printerLog("🔍 Widening to ", nearby.size(), " nearby /24s...");
        const QStringList wide = co_await probeRange(nearby, targets.localIPs, {.limit = 350ms, .concurrency = 200});
        printerLog("🔍 Wide scan found ", wide.size(), " printer(s)");
        found += wide;
    }

    found += co_await probeFactoryAddresses(targets.subnets + nearby, targets.localIPs);
    printerLog("🔍 Network scan complete: ", found.size(), " printers found");
    for (const QString& address : found)
        printers.append(foundPrinter(address));
    co_return printers;
}

Task<QStringList> NetworkScanner::scanSubnetForPort(int port)
{
    const ScanTargets targets = co_await scanTargets();
    co_return co_await probeRange(targets.subnets, targets.localIPs, {.port = port, .limit = 400ms});
}

Task<ScanTargets> NetworkScanner::scanTargets()
{
    ScanTargets targets;
    try {
        targets = targetsOfAdapters(co_await network_.adapters());
    } catch (const std::exception& error) {
        printerLog("❌ _scanTargets interface error: ", error);
    }
    for (const PrinterDeviceModel& printer : registry_.all()) {
        if (printer.type == PrinterType::tcp && printer.address.contains('.'))
            targets.subnets.append(prefixOf(decimalIPv4(printer.address)));
    }
    targets.subnets += knownSubnets_;
    targets.subnets.removeDuplicates();
    co_return targets;
}

Task<QStringList> NetworkScanner::probeOwnSubnets(ScanTargets targets)
{
    printerLog("🔍 Scanning subnets: ", targets.subnets.join(".*, "), ".* | Excluding: {", targets.localIPs.join(", "),
               "}");
    QStringList found = co_await probeRange(targets.subnets, targets.localIPs, {.limit = 500ms});
    if (found.isEmpty()) {
        printerLog("🔍 Nothing at 500ms — retrying local subnets at 1500ms (slow WiFi printer)...");
        found = co_await probeRange(targets.subnets, targets.localIPs, {.limit = 1500ms});
        printerLog("🔍 Slow retry found ", found.size(), " printer(s)");
    }
    co_return found;
}

Task<QStringList> NetworkScanner::probeRange(QStringList subnets, QStringList excluded, Pass pass)
{
    const auto sweep = std::make_shared<Sweep>();
    for (const QString& subnet : subnets) {
        for (int host = 1; host <= 254; ++host) {
            if (const QString address = subnet + '.' + QString::number(host); !excluded.contains(address))
                sweep->remaining.append(address);
        }
    }

    std::vector<Task<>> workers;
    while (std::ssize(workers) < pass.concurrency && !sweep->remaining.isEmpty())
        workers.push_back(probeInTurn(sweep, pass));
    for (Task<>& worker : workers)
        co_await worker;
    co_return std::as_const(sweep->found);
}

Task<> NetworkScanner::probeInTurn(std::shared_ptr<Sweep> sweep, Pass pass)
{
    while (!sweep->remaining.isEmpty()) {
        const QString address = sweep->remaining.takeFirst();
        if (co_await tcp_.probe(address, pass.port, pass.limit)) {
            logFound(address, pass.port);
            sweep->found.append(address);
        }
    }
}

Task<QStringList> NetworkScanner::probeFactoryAddresses(QStringList probedSubnets, QStringList excluded)
{
    std::vector<std::pair<QString, Task<bool>>> probes;
    for (const QString& address : commonFactoryAddresses()) {
        if (!probedSubnets.contains(prefixOf(address)) && !excluded.contains(address))
            probes.emplace_back(address, tcp_.probe(address, defaultPrinterPort, 800ms));
    }

    QStringList found;
    for (auto& [address, answers] : probes) {
        if (co_await answers) {
            logFound(address, defaultPrinterPort);
            found.append(address);
        }
    }
    co_return found;
}

} // namespace vantrel::printer
