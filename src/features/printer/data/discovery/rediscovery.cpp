#include "features/printer/data/discovery/rediscovery.h"

#include "features/printer/domain/printer_logger.h"

#include <QScopedValueRollback>

namespace vantrel::printer {
namespace {

constexpr Duration scanReuse = 30s;

} // namespace

Task<std::optional<QString>> Rediscovery::rediscover(PrinterDeviceModel printer)
{
    if (running_)
        co_return std::nullopt;
    const QScopedValueRollback running{running_, true};

    try {
        co_await scanUnlessRecent(printer);
    } catch (const std::exception& error) {
        printerLog("❌ Rediscovery error: ", error);
        co_return std::nullopt;
    }

    const QStringList others = otherPrinterAddresses(printer);
    const std::optional<QString> address = movedPrinterAddress(lastFound_, others, decimalIPv4(printer.address));
    if (address) {
        printerLog("🛰️ Rediscovery: ", printer.name, " moved ", printer.address, " → ", *address, " ✅");
    } else {
        printerLog("🛰️ Rediscovery: not adopting for ", printer.name, " — found ", lastFound_, ", other printers at {",
                   others.join(", "), "}");
    }
    co_return address;
}

Task<> Rediscovery::adoptNewAddress(PrinterDeviceModel printer, QString address)
{
    const qsizetype before = registry_.all().size();
    const QList<PrinterDeviceModel> moved = registry_.moveNetworkPrinter(printer.address, address);
    if (const qsizetype dropped = before - registry_.all().size(); dropped > 0)
        printerLog("🛰️ Adopting ", address, " collapsed ", dropped, " duplicate entry on the same endpoint");

    co_await persistAddress(printer, address);
    for (const PrinterDeviceModel& other : moved) {
        if (other.id != printer.id)
            co_await persistAddress(other, address);
    }
}

Task<bool> Rediscovery::follow(PrinterDeviceModel printer)
{
    const std::optional<QString> address = co_await rediscover(printer);
    if (!address || !co_await tcp_.ping(*address, printer.tcpPort()))
        co_return false;
    co_await adoptNewAddress(printer, *address);
    co_return true;
}

Task<PrinterDiagnosis> Rediscovery::diagnoseSilent(PrinterDeviceModel printer)
{
    QStringList candidates = co_await scanner_.scanSubnetForPort(printer.tcpPort());
    const QStringList taken = otherPrinterAddresses(printer) << decimalIPv4(printer.address);
    candidates.removeIf([&](const QString& address) { return taken.contains(address); });

    if (candidates.size() == 1)
        co_return {PrinterFaultKind::movedAddress, printer.address, candidates.first()};
    const auto kind = candidates.isEmpty() ? PrinterFaultKind::portClosed : PrinterFaultKind::ambiguous;
    co_return {.kind = kind, .savedAddress = printer.address};
}

Task<> Rediscovery::scanUnlessRecent(PrinterDeviceModel printer)
{
    const Duration startedAt = monotonicNow();
    if (lastScanAt_ && startedAt - *lastScanAt_ <= scanReuse)
        co_return;

    printerLog("🛰️ Rediscovery: scanning subnet for port ", printer.tcpPort(), " (stale IP: ", printer.address, ")...");
    lastFound_ = co_await scanner_.scanSubnetForPort(printer.tcpPort());
    lastScanAt_ = startedAt;
    printerLog("🛰️ Rediscovery: scan found ", lastFound_);
}

Task<> Rediscovery::persistAddress(PrinterDeviceModel printer, QString address)
{
    try {
        if (onDeviceAddressChanged)
            co_await onDeviceAddressChanged(printer.id, address);
    } catch (const std::exception& error) {
        printerLog("⚠️ onDeviceAddressChanged error: ", error);
    }
    printerLog("🛰️ Adopted new IP for ", printer.name, " (", printer.role, "): ", address, " (persisted)");
}

QStringList Rediscovery::otherPrinterAddresses(const PrinterDeviceModel& printer) const
{
    QStringList addresses;
    for (const PrinterDeviceModel& other : registry_.all()) {
        if (other.type == PrinterType::tcp && other.id != printer.id)
            addresses.append(decimalIPv4(other.address));
    }
    addresses.removeDuplicates();
    return addresses;
}

} // namespace vantrel::printer
