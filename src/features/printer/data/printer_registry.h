#pragma once

#include "features/printer/domain/printer_device.h"
#include "runtime/event_queue.h"

#include <QHash>
#include <QSet>

namespace vantrel::printer {

/// The printers in use, by role, and what is last known of each. It contacts no device.
class PrinterRegistry {
public:
    /// Called after each status change and at the end of each health check.
    Callback onStatusChanged;

    /// Takes the place of the role's entries with the same id or for the same device.
    void add(const PrinterDeviceModel& printer);
    void remove(const QString& role, const QString& id);
    void setDeviceCopies(const QString& id, int copies);
    /// Gives every network printer at `oldAddress` the new one and returns those entries. Entries of one role that
    /// end up on one endpoint collapse onto the first that moved.
    QList<PrinterDeviceModel> moveNetworkPrinter(const QString& oldAddress, const QString& newAddress);

    /// Roles in the order first registered, then each role's printers in theirs.
    QList<PrinterDeviceModel> all() const;
    /// The printers that print for this role; see `printingRole`.
    QList<PrinterDeviceModel> printersFor(const QString& role) const;
    std::optional<PrinterDeviceModel> find(const QString& role, const QString& id) const;
    /// The printer as it is registered now, which may be at another address; else as given.
    PrinterDeviceModel registeredNow(const PrinterDeviceModel& printer) const;

    void notifyStatusChange(const QString& id, bool connected);
    void announce() const;
    bool isConnected(const QString& role) const;
    bool isDeviceConnected(const QString& id) const { return connectionStatus_.value(id); }
    bool isKnownDisconnected(const QString& id) const { return !connectionStatus_.value(id, true); }

    /// Lasts until the printer is added again.
    void markManuallyDisconnected(const QString& id) { manuallyDisconnected_.insert(id); }
    bool isManuallyDisconnected(const QString& id) const { return manuallyDisconnected_.contains(id); }

private:
    struct RoleEntry {
        QString role;
        QList<PrinterDeviceModel> printers;
    };

    QList<PrinterDeviceModel> registeredAs(const QString& role) const;

    QList<RoleEntry> devicesByRole_;
    QHash<QString, bool> connectionStatus_;
    QSet<QString> manuallyDisconnected_;
};

} // namespace vantrel::printer
