#include "features/printer/data/printer_registry.h"

#include "features/printer/domain/printer_logger.h"

#include <algorithm>

namespace vantrel::printer {

void PrinterRegistry::add(const PrinterDeviceModel& printer)
{
    manuallyDisconnected_.remove(printer.id);

    const auto entry = std::ranges::find(devicesByRole_, printer.role, &RoleEntry::role);
    if (entry == devicesByRole_.end()) {
        devicesByRole_.append({printer.role, {printer}});
        return;
    }
    entry->printers.removeIf([&](const auto& other) { return other.id == printer.id || isSameEntry(other, printer); });
    entry->printers.append(printer);
}

void PrinterRegistry::remove(const QString& role, const QString& id)
{
    const auto entry = std::ranges::find(devicesByRole_, role, &RoleEntry::role);
    if (entry != devicesByRole_.end()) {
        entry->printers.removeIf([&](const auto& printer) { return printer.id == id; });
        if (!entry->printers.isEmpty())
            return;
        devicesByRole_.erase(entry);
    }
    printerLog("🔌 No more devices for role \"", role, "\", removed role entry");
}

void PrinterRegistry::setDeviceCopies(const QString& id, int copies)
{
    for (RoleEntry& entry : devicesByRole_) {
        for (PrinterDeviceModel& printer : entry.printers) {
            if (printer.id == id)
                printer.copies = copies;
        }
    }
}

QList<PrinterDeviceModel> PrinterRegistry::moveNetworkPrinter(const QString& oldAddress, const QString& newAddress)
{
    QList<PrinterDeviceModel> moved;
    for (RoleEntry& entry : devicesByRole_) {
        QHash<QString, QString> keptIdByEndpoint;
        for (PrinterDeviceModel& printer : entry.printers) {
            if (printer.type != PrinterType::tcp || printer.address != oldAddress)
                continue;
            printer.address = newAddress;
            moved.append(printer);
            if (!keptIdByEndpoint.contains(endpointOf(printer)))
                keptIdByEndpoint.insert(endpointOf(printer), printer.id);
        }
        entry.printers.removeIf(
            [&](const auto& printer) { return keptIdByEndpoint.value(endpointOf(printer), printer.id) != printer.id; });
    }
    return moved;
}

QList<PrinterDeviceModel> PrinterRegistry::all() const
{
    QList<PrinterDeviceModel> printers;
    for (const RoleEntry& entry : devicesByRole_)
        printers += entry.printers;
    return printers;
}

QList<PrinterDeviceModel> PrinterRegistry::printersFor(const QString& role) const
{
    QList<PrinterDeviceModel> printers = all();
    printers.removeIf([&](const auto& printer) { return printingRole(printer.role) != role; });
    return printers;
}

std::optional<PrinterDeviceModel> PrinterRegistry::find(const QString& role, const QString& id) const
{
    for (const PrinterDeviceModel& printer : registeredAs(role)) {
        if (printer.id == id)
            return printer;
    }
    return std::nullopt;
}

PrinterDeviceModel PrinterRegistry::registeredNow(const PrinterDeviceModel& printer) const
{
    return find(printer.role, printer.id).value_or(printer);
}

void PrinterRegistry::notifyStatusChange(const QString& id, bool connected)
{
    // A job or a check that ends after the user disconnected the printer must not show it as connected again.
    const bool state = connected && !isManuallyDisconnected(id);
    printerLog("🔔 Connection status changed: ", id, " → ", state);
    connectionStatus_.insert(id, state);
    announce();
}

void PrinterRegistry::announce() const
{
    if (onStatusChanged)
        onStatusChanged();
}

bool PrinterRegistry::isConnected(const QString& role) const
{
    const QList<PrinterDeviceModel> printers = registeredAs(role);
    if (printers.isEmpty()) {
        printerLog("🔍 isConnected(", role, "): no devices registered → false");
        return false;
    }
    const bool result = std::ranges::any_of(printers, [&](const auto& one) { return isDeviceConnected(one.id); });
    printerLog("🔍 isConnected(", role, "): ", printers.size(), " devices, result=", result);
    return result;
}

QList<PrinterDeviceModel> PrinterRegistry::registeredAs(const QString& role) const
{
    const auto entry = std::ranges::find(devicesByRole_, role, &RoleEntry::role);
    return entry == devicesByRole_.end() ? QList<PrinterDeviceModel>{} : entry->printers;
}

} // namespace vantrel::printer
