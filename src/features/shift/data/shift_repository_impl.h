/*
 * Declares the repository that holds one active shift and its entries in memory, beside a store
 * that the Task methods work with. The getters answer at once from that memory, and onChanged
 * hands out the stream to listen to for changes. Other shifts are returned to the caller as
 * results.
 */
#pragma once

#include "features/shift/data/shift_data_source.h"
#include "features/shift/domain/shift_repository.h"

namespace vantrel::shift {

class ShiftRepositoryImpl : public ShiftRepository {
public:
    explicit ShiftRepositoryImpl(ShiftDataSource& store) : store_(store) {}

    std::optional<ShiftEntity> activeShift() const override { return activeShift_; }
    // Returns the member itself and not a copy, so a caller that waits on a task while holding the
    // reference may find other entries in it afterwards.
    const QList<ShiftTransactionEntity>& transactions() const override { return transactions_; }
    const Stream<>& onChanged() const override { return changes_; }

    Task<> loadActiveShift(QString userId) override;
    Task<> loadShiftAsActive(QString shiftId) override;
    Task<std::optional<ShiftEntity>> openShift(ShiftOpening opening) override;
    Task<std::optional<ShiftEntity>> closeActiveShift(std::optional<QString> closingNotes,
                                                      double declaredClosingCash) override;
    Task<bool> addExpense(ShiftExpense expense) override;
    Task<bool> addCashMovement(ShiftCashMovement movement) override;
    Task<bool> deleteShift(QString shiftId) override;

    Task<std::optional<ShiftEntity>> getDeviceOpenShift() override;
    Task<QList<ShiftEntity>> getShifts(std::optional<QString> status = {}) override;
    Task<QList<ShiftTransactionEntity>> getTransactions(QString shiftId) override;
    Task<std::optional<ShiftEntity>> getShiftById(QString shiftId) override;

private:
    // Takes the read as a task, so the caller decides how the shift is looked up.
    Task<> activate(Task<std::optional<ShiftModel>> read);
    Task<bool> addEntry(Task<RecordedEntry> recording);
    // Tests for a shift first, because reading the id of an empty optional is undefined. With no
    // active shift it is false for every id.
    bool isActive(const QString& shiftId) const { return activeShift_ && activeShift_->id == shiftId; }

    // Not owned: the store has to outlive this repository.
    ShiftDataSource& store_;
    std::optional<ShiftEntity> activeShift_;
    QList<ShiftTransactionEntity> transactions_;
    Stream<> changes_;
};

} // namespace vantrel::shift
