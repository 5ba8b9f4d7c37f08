#include "features/printer/data/saved_printers_store.h"

#include "core/settings/stored_keys.h"
#include "features/printer/domain/printer_logger.h"

#include <algorithm>

namespace vantrel::printer {
namespace {

Task<> loggingFailure(Task<> write)
{
    try {
        co_await write;
    } catch (const std::exception& error) {
        printerLog("❌ The printer settings could not be stored: ", error);
    }
}

QList<PrinterDeviceModel> readablePrinters(const Json::array_t& elements)
{
    QList<PrinterDeviceModel> printers;
    for (const Json& element : elements) {
        try {
            printers.append(PrinterDeviceModel::fromJson(element));
        } catch (const JsonError& error) {
            printerLog("⚠️ Skipped a saved printer that cannot be read: ", error);
        }
    }
    return printers;
}

} // namespace

std::optional<PrinterDeviceModel> SavedPrintersStore::find(const QString& id) const
{
    const auto found = std::ranges::find(printers_, id, &PrinterDeviceModel::id);
    return found == printers_.end() ? std::nullopt : std::optional{*found};
}

Task<> SavedPrintersStore::load()
{
    co_await loadPrinters();
    co_await loadSubnets();
}

Task<> SavedPrintersStore::add(const PrinterDeviceModel& printer)
{
    printers_.removeIf([&](const auto& other) { return other.id == printer.id || isSameEntry(other, printer); });
    printers_.append(printer);
    return persist();
}

Task<> SavedPrintersStore::update(const PrinterDeviceModel& printer)
{
    const auto found = std::ranges::find(printers_, printer.id, &PrinterDeviceModel::id);
    if (found != printers_.end())
        *found = printer;
    dedupeByEndpoint();
    return persist();
}

Task<> SavedPrintersStore::remove(const QString& id)
{
    printers_.removeIf([&](const auto& printer) { return printer.id == id; });
    return persist();
}

Task<> SavedPrintersStore::rememberSubnetOf(QString address)
{
    if (addSubnetOf(address))
        co_await loggingFailure(preferences_.setStringList(keys::printerScanSubnets.name, subnets_));
}

Task<> SavedPrintersStore::loadPrinters()
{
    const std::optional<QString> stored = preferences_.getString(keys::savedPrinters.name);
    if (!stored)
        co_return;
    const std::optional<Json> list = json::tryParse(*stored);
    if (!list || !list->is_array()) {
        printerLog("❌ The saved printers cannot be read");
        co_return;
    }

    printers_ = readablePrinters(json::elements(*list));
    const bool readAll = std::ssize(*list) == printers_.size();
    if (dedupeByEndpoint() && readAll)
        co_await persist();
}

Task<> SavedPrintersStore::loadSubnets()
{
    const QStringList stored = keys::read(preferences_, keys::printerScanSubnets);
    subnets_ = stored;
    subnets_.removeDuplicates();
    for (const PrinterDeviceModel& printer : std::as_const(printers_)) {
        if (printer.type == PrinterType::tcp)
            addSubnetOf(printer.address);
    }
    if (subnets_ != stored)
        co_await loggingFailure(preferences_.setStringList(keys::printerScanSubnets.name, subnets_));
}

bool SavedPrintersStore::addSubnetOf(const QString& address)
{
    const std::optional<QString> prefix = normalizeSubnetPrefix(address);
    if (!prefix || subnets_.contains(*prefix))
        return false;
    subnets_.append(*prefix);
    return true;
}

/// Of the entries for one device and role the last stays: two would print everything twice.
bool SavedPrintersStore::dedupeByEndpoint()
{
    QList<PrinterDeviceModel> kept;
    for (const PrinterDeviceModel& printer : std::as_const(printers_)) {
        kept.removeIf([&](const auto& earlier) { return isSameEntry(earlier, printer); });
        kept.append(printer);
    }
    return std::exchange(printers_, kept).size() != kept.size();
}

Task<> SavedPrintersStore::persist()
{
    const QString text = json::encode(json::listOf(printers_, &PrinterDeviceModel::toJson));
    return loggingFailure(preferences_.setString(keys::savedPrinters.name, text));
}

} // namespace vantrel::printer
