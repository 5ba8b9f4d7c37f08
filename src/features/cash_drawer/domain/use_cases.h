/*
 * Gives each drawer operation a small callable type of its own, so that a caller can depend on
 * just the one it needs. The calls go straight to the repository and hand back its task, adding no
 * checks or state. Only a reference is held, so the repository must outlive these objects.
 */
#pragma once

#include "features/cash_drawer/domain/cash_drawer_repository.h"

namespace vantrel::cash_drawer {

struct LoadActiveDrawerUseCase {
    CashDrawerRepository& repository;
    Task<> call(std::optional<QString> branchId) const
    {
        // Only the branch is set: with no budget and no trusted period, the caller waits for the
        // server without the snapshot cutting in.
        return repository.loadActiveDrawer({.branchId = std::move(branchId)});
    }
};

/// Opens a drawer on the server; the printer's namesake pulses the drawer.
struct OpenCashDrawerUseCase {
    CashDrawerRepository& repository;
    Task<bool> call(std::optional<QString> branchId, double initialBalance) const
    {
        return repository.openDrawer(std::move(branchId), initialBalance);
    }
};

struct CloseCashDrawerUseCase {
    CashDrawerRepository& repository;
    // An empty result means that the drawer is still open.
    Task<std::optional<CashDrawerEntity>> call(const QString& notes, double countedBalance) const
    {
        return repository.closeActiveDrawer(notes, countedBalance);
    }
};

struct AddDrawerMovementUseCase {
    CashDrawerRepository& repository;
    // Callers must keep `unknown` apart from `refused`: repeating a movement that did arrive would
    // book it twice.
    Task<DrawerWriteOutcome> call(ManualMovement movement) const
    {
        return repository.addManualMovement(std::move(movement));
    }
};

struct LoadDrawerTransactionsUseCase {
    CashDrawerRepository& repository;
    Task<std::optional<CashDrawerLedgerPage>> call(int page) const { return repository.loadTransactions(page); }
};

struct LoadAttachableOrdersUseCase {
    CashDrawerRepository& repository;
    // An empty list alone does not mean that nothing is waiting; `error` tells a failed read
    // apart.
    Task<LoadedList<AttachableOrderEntity>> call() const { return repository.loadAvailableOrders(); }
};

struct AttachOrdersUseCase {
    CashDrawerRepository& repository;
    Task<bool> call(const QList<AttachableOrderEntity>& orders) const { return repository.attachOrders(orders); }
};

struct LoadDrawerStaffUseCase {
    CashDrawerRepository& repository;
    Task<QList<DrawerStaffEntity>> call() const { return repository.loadAvailableUsers(); }
};

struct LoadDrawersHistoryUseCase {
    CashDrawerRepository& repository;
    // Expects the text form of a date, such as "2026-03-07".
    Task<LoadedList<CashDrawerEntity>> call(const QString& date) const { return repository.loadDrawers(date); }
};

// Addresses a drawer by its id and reports only success, whereas closing the active one also
// returns the closed drawer.
struct CloseDrawerByIdUseCase {
    CashDrawerRepository& repository;
    Task<bool> call(const QString& drawerId, const QString& notes, double countedBalance) const
    {
        return repository.closeDrawerById(drawerId, notes, countedBalance);
    }
};

} // namespace vantrel::cash_drawer
