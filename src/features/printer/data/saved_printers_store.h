#pragma once

#include "features/printer/domain/printer_device.h"
#include "platform/preferences.h"

namespace vantrel::printer {

/// The saved printers, and the subnets where printers were seen, in memory and in the preferences. A change shows at
/// once; its task ends when it is stored. A failed write is logged, and the change still holds for this run.
class SavedPrintersStore {
public:
    explicit SavedPrintersStore(Preferences& preferences) : preferences_(preferences) {}

    const QList<PrinterDeviceModel>& printers() const { return printers_; }
    std::optional<PrinterDeviceModel> find(const QString& id) const;
    const QStringList& subnets() const { return subnets_; }

    /// Passes over what cannot be read, and then leaves the stored value as it is.
    Task<> load();
    /// At the end of the list, in place of the entries with its id or for its device and role.
    Task<> add(const PrinterDeviceModel& printer);
    /// In the place of the entry with its id.
    Task<> update(const PrinterDeviceModel& printer);
    Task<> remove(const QString& id);
    Task<> rememberSubnetOf(QString address);

private:
    Task<> loadPrinters();
    Task<> loadSubnets();
    bool addSubnetOf(const QString& address);
    bool dedupeByEndpoint();
    Task<> persist();

    Preferences& preferences_;
    QList<PrinterDeviceModel> printers_;
    QStringList subnets_;
};

} // namespace vantrel::printer
