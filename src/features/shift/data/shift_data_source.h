#pragma once

#include "features/shift/data/shift_models.h"
#include "runtime/task.h"

namespace vantrel {
class DatabaseHelper;
}

namespace vantrel::shift {

/// An entry as stored, and its shift read back in the same turn of the database, so that the running total shows
/// without a second trip to the database's thread.
struct RecordedEntry {
    ShiftTransactionModel entry;
    std::optional<ShiftModel> shift;
    /// Why the shift could not be read back; the entry is stored all the same.
    QString readFailure;
};

/// The only code that reads and writes the tables of the local shifts. The database's failures pass through.
class ShiftDataSource {
public:
    explicit ShiftDataSource(DatabaseHelper& database) : database_(database) {}

    // Lists are newest first.
    Task<QList<ShiftModel>> getShifts(int limit, std::optional<QString> status);
    Task<std::optional<ShiftModel>> getShiftById(QString shiftId);
    Task<std::optional<ShiftModel>> getActiveShiftForUser(QString userId);
    Task<QList<ShiftTransactionModel>> getTransactions(QString shiftId);

    // An entry and the shift's running total change together, or not at all.
    Task<RecordedEntry> recordCashMovement(QString shiftId, ShiftCashMovement movement,
                                           std::optional<QString> createdBy);
    Task<RecordedEntry> recordExpense(QString shiftId, ShiftExpense expense, std::optional<QString> createdBy);
    Task<> deleteShift(QString shiftId);

    Task<ShiftModel> openShift(ShiftOpening opening);
    /// Throws, and writes nothing, for a shift that is not stored or is closed already.
    Task<ShiftModel> closeShift(QString shiftId, double declaredClosingCash, std::optional<QString> closingNotes);

private:
    Task<RecordedEntry> record(ShiftTransactionEntity details, std::optional<QString> createdBy,
                               const char* totalColumn);

    DatabaseHelper& database_;
};

} // namespace vantrel::shift
