#pragma once

#include "features/shift/domain/shift_entities.h"
#include "runtime/stream.h"
#include "runtime/task.h"

#include <QList>

namespace vantrel::shift {

/// The device's local shifts, and the active one that the shift screens work on. Sign-out leaves it in place.
class ShiftRepository {
public:
    virtual ~ShiftRepository() = default;

    virtual std::optional<ShiftEntity> activeShift() const = 0;
    /// The active shift's entries, newest first.
    virtual const QList<ShiftTransactionEntity>& transactions() const = 0;
    virtual const Stream<>& onChanged() const = 0;

    /// The user's newest open shift becomes the active one. Never throws.
    virtual Task<> loadActiveShift(QString userId) = 0;
    /// Whatever its status and whoever opened it. Never throws.
    virtual Task<> loadShiftAsActive(QString shiftId) = 0;

    /// The active shift when there is one already; nothing when another is open on the device or it could not be
    /// stored. Throws when the store cannot be read.
    virtual Task<std::optional<ShiftEntity>> openShift(ShiftOpening opening) = 0;

    // These never throw. Nothing, or false, means that nothing was written.
    virtual Task<std::optional<ShiftEntity>> closeActiveShift(std::optional<QString> closingNotes,
                                                              double declaredClosingCash) = 0;
    virtual Task<bool> addExpense(ShiftExpense expense) = 0;
    virtual Task<bool> addCashMovement(ShiftCashMovement movement) = 0;
    /// The active shift is never deleted.
    virtual Task<bool> deleteShift(QString shiftId) = 0;

    // The store's failures pass through these.
    /// The newest open shift on the device, whoever opened it.
    virtual Task<std::optional<ShiftEntity>> getDeviceOpenShift() = 0;
    /// The newest 200 of that status, or of any.
    virtual Task<QList<ShiftEntity>> getShifts(std::optional<QString> status = {}) = 0;
    virtual Task<QList<ShiftTransactionEntity>> getTransactions(QString shiftId) = 0;
    virtual Task<std::optional<ShiftEntity>> getShiftById(QString shiftId) = 0;
};

} // namespace vantrel::shift
