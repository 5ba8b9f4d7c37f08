#pragma once

#include "runtime/task.h"

#include <QString>

class QWidget;

namespace vantrel::cart {
class CartParking;
class HeldOrdersRepository;
} // namespace vantrel::cart
namespace vantrel::menu {
class BranchRepository;
}

namespace vantrel::tables {

class PendingTableFrees;
class TablesRepository;

/// Freeing or occupying one table and cancelling every unpaid order of one table, with their questions and notices.
/// The screens that call them may close meanwhile: the work goes on, and only the notices need the screen.
class TableOperations {
public:
    TableOperations(TablesRepository& tables, const menu::BranchRepository& branches,
                    const cart::HeldOrdersRepository& held, cart::CartParking& parking, const PendingTableFrees& frees);

    /// `occupied` is the table's state now: true frees it, after asking. Whether the change took effect, on the
    /// server or kept on this device until the connection is back.
    Task<bool> toggleTableOccupancy(QWidget* view, QString floorId, QString tableId, QString tableNumber,
                                    bool occupied);
    /// Asks first. A tab parked here for the table is dropped without a word to the server.
    Task<> confirmCancelTableOrders(QWidget* view, QString floorId, QString tableId, QString tableNumber);

private:
    Task<> cancelOnServer(QPointer<QWidget> view, QString floorId, QString tableId);

    TablesRepository& tables_;
    const menu::BranchRepository& branches_;
    const cart::HeldOrdersRepository& held_;
    cart::CartParking& parking_;
    const PendingTableFrees& frees_;
};

} // namespace vantrel::tables
