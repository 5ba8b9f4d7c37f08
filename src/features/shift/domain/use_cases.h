/*
 * Gives each shift operation a small type of its own, so that a caller can depend on just the
 * operations it uses. Each holds a reference to the repository and forwards its call without
 * checks or state; results and failures come straight from the repository.
 */
#pragma once

#include "features/shift/domain/shift_repository.h"

namespace vantrel::shift {

struct LoadActiveShiftUseCase {
    // A reference, as in the other use cases here: the repository must outlive the use case and
    // any task it has started.
    ShiftRepository& repository;
    Task<> call(const QString& userId) const { return repository.loadActiveShift(userId); }
};

struct OpenShiftUseCase {
    ShiftRepository& repository;
    // Taken by value and moved on, so the texts in the opening are not copied again on the way.
    Task<std::optional<ShiftEntity>> call(ShiftOpening opening) const
    {
        return repository.openShift(std::move(opening));
    }
};

struct CloseShiftUseCase {
    ShiftRepository& repository;
    // The notes are a plain string here, so the repository's optional is always filled, and empty
    // notes arrive as an empty string rather than as nothing.
    Task<std::optional<ShiftEntity>> call(const QString& closingNotes, double declaredClosingCash) const
    {
        return repository.closeActiveShift(closingNotes, declaredClosingCash);
    }
};

struct AddShiftExpenseUseCase {
    ShiftRepository& repository;
    Task<bool> call(ShiftExpense expense) const { return repository.addExpense(std::move(expense)); }
};

struct AddShiftCashMovementUseCase {
    ShiftRepository& repository;
    Task<bool> call(ShiftCashMovement movement) const { return repository.addCashMovement(std::move(movement)); }
};

struct GetShiftsUseCase {
    ShiftRepository& repository;
    // An empty status asks for shifts of any status.
    Task<QList<ShiftEntity>> call(std::optional<QString> status) const
    {
        return repository.getShifts(std::move(status));
    }
};

struct GetShiftByIdUseCase {
    ShiftRepository& repository;
    Task<std::optional<ShiftEntity>> call(const QString& shiftId) const { return repository.getShiftById(shiftId); }
};

struct GetShiftTransactionsUseCase {
    ShiftRepository& repository;
    Task<QList<ShiftTransactionEntity>> call(const QString& shiftId) const
    {
        return repository.getTransactions(shiftId);
    }
};

struct DeleteShiftUseCase {
    ShiftRepository& repository;
    Task<bool> call(const QString& shiftId) const { return repository.deleteShift(shiftId); }
};

} // namespace vantrel::shift
