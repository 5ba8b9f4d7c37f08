#pragma once

#include "runtime/task.h"

#include <QString>

class QWidget;

namespace vantrel::cart {
class CartParking;
class CartRepository;
class HeldOrdersRepository;
} // namespace vantrel::cart
namespace vantrel::menu {
class BranchRepository;
}

namespace vantrel::tables {

class PendingTableFrees;
class TablesRepository;

/// Opening, freeing or occupying one table and cancelling every unpaid order of one table, with their questions and
/// notices. The screens that call them may close meanwhile: the work goes on, and only the notices need the screen.
class TableOperations {
public:
    /// Tells the next checkout to open on this table.
    using HandToCheckout = std::function<void(const QString& floorId, const QString& tableId)>;

    TableOperations(TablesRepository& tables, const menu::BranchRepository& branches,
                    const cart::HeldOrdersRepository& held, cart::CartParking& parking,
                    const cart::CartRepository& cart, const PendingTableFrees& frees, HandToCheckout handToCheckout);

    /// A tab parked here for the table is recalled into the selling cart, if that is empty or holds it already; a table
    /// opened without a connection is handed to the next checkout. Both return to selling. Whether the table's bill
    /// screen should open instead: online, and no tab parked here.
    bool openTable(QWidget* view, const QString& floorId, const QString& tableId, const QString& tableNumber);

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
    const cart::CartRepository& cart_;
    const PendingTableFrees& frees_;
    HandToCheckout handToCheckout_;
};

} // namespace vantrel::tables
