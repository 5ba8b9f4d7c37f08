#pragma once

#include "features/cash_drawer/domain/cash_drawer_entities.h"
#include "runtime/clock.h"
#include "runtime/stream.h"
#include "runtime/task.h"

namespace vantrel::cash_drawer {

/// How long a cashier is kept waiting for the server when the local snapshot can stand in.
inline constexpr Duration drawerReadBudget = 4s;

struct DrawerLoad {
    /// Absent or empty keeps the branch of the last load.
    std::optional<QString> branchId = {};
    /// Goes on with a usable snapshot when the server takes longer. Without one, the wait has no such limit.
    std::optional<Duration> budget = {};
    /// Does not wait at all when the server found the drawer open this recently.
    std::optional<Duration> trustLiveFor = {};
};

/// The signed-in user's active drawer, and every write to a drawer. No operation throws: see `lastError`.
class CashDrawerRepository {
public:
    virtual ~CashDrawerRepository() = default;

    /// From the server, or from the local snapshot.
    virtual const std::optional<CashDrawerEntity>& activeDrawer() const = 0;
    /// The sentence for the last failure; the next success clears it.
    virtual const std::optional<QString>& lastError() const = 0;
    /// When the snapshot in use was fetched; absent for a live drawer.
    virtual const std::optional<QDateTime>& cachedAt() const = 0;
    virtual const Stream<>& changes() const = 0;
    bool isFromCache() const { return cachedAt().has_value(); }
    bool hasActiveDrawer() const { return activeDrawer() && activeDrawer()->isOpen(); }

    virtual Task<> loadActiveDrawer(DrawerLoad load = {}) = 0;
    /// A live drawer is trusted; one from the snapshot must be fresh, the user's own and of this branch.
    virtual bool canTakePayment(const std::optional<QString>& branchId, const QString& userId) const = 0;

    /// Whether a drawer is open afterwards. One that the user has open already is adopted.
    virtual Task<bool> openDrawer(std::optional<QString> branchId, double initialBalance) = 0;
    /// Sent once, whatever happens.
    virtual Task<DrawerWriteOutcome> addManualMovement(ManualMovement movement) = 0;
    /// Also true for orders that were attached already.
    virtual Task<bool> attachOrders(QList<AttachableOrderEntity> orders) = 0;
    Task<bool> attachOrderById(const QString& orderId, const QString& type)
    {
        return attachOrders({{.id = orderId, .type = type}});
    }
    /// The drawer as closed, or nothing when it stays open. For both closes, "already closed" counts as closed.
    virtual Task<std::optional<CashDrawerEntity>> closeActiveDrawer(QString notes, double countedBalance) = 0;
    virtual Task<bool> closeDrawerById(QString drawerId, QString notes, double countedBalance) = 0;

    // Plain reads: they announce nothing.
    /// Twenty entries a page; nothing on failure.
    virtual Task<std::optional<CashDrawerLedgerPage>> loadTransactions(int page) = 0;
    /// `date` as from `drawerApiDate`.
    virtual Task<LoadedList<CashDrawerEntity>> loadDrawers(QString date) = 0;
    virtual Task<LoadedList<AttachableOrderEntity>> loadAvailableOrders() = 0;
    /// Empty on failure.
    virtual Task<QList<DrawerStaffEntity>> loadAvailableUsers() = 0;
    /// The notes that this device stored when it closed that drawer.
    virtual Task<std::optional<QString>> closeNotesFor(QString drawerId) = 0;
};

} // namespace vantrel::cash_drawer
