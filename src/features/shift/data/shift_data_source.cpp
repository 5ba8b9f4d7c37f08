/*
 * Reads and writes shifts and their cash entries in the local database, turning rows into models
 * and back. Reads share the small helpers at the top, and both kinds of entry funnel into
 * record(). Whatever must change together runs inside one transaction: an entry with its running
 * total, a shift with its entries, and the check for a closed shift with the closing write.
 * Failures reach the caller as exceptions, except a failed read-back in record().
 */
#include "features/shift/data/shift_data_source.h"

#include "core/database/database_helper.h"
#include "runtime/clock.h"

#include <QUuid>

namespace vantrel::shift {
namespace {

// Times are whole seconds; within one, the row written last is the newest.
const QString newestShiftFirst = QStringLiteral(" ORDER BY opened_at DESC, rowid DESC");

QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

template <typename Model>
QList<Model> modelsOf(const SqlRows& rows)
{
    QList<Model> models;
    for (const SqlRow& row : rows)
        models.append(Model::fromMap(row));
    return models;
}

std::optional<ShiftModel> shiftOf(const std::optional<SqlRow>& row)
{
    return row ? std::optional{ShiftModel::fromMap(*row)} : std::nullopt;
}

// Takes an open connection, so that record() and closeShift() can read the shift inside the
// database job they are already running.
std::optional<ShiftModel> readShift(SqlConnection& db, const QString& shiftId)
{
    return shiftOf(db.queryOne("SELECT * FROM shifts WHERE id = ? LIMIT 1", {shiftId}));
}

} // namespace

// The arguments must follow the order of the placeholders, status before limit. For "open" and 1
// the text becomes SELECT * FROM shifts WHERE status = ? ORDER BY opened_at DESC, rowid DESC LIMIT
// ?, bound to "open" and 1; without a status only the limit is bound. The joined pieces bring
// their own leading spaces.
Task<QList<ShiftModel>> ShiftDataSource::getShifts(int limit, std::optional<QString> status)
{
    const QString condition = status ? " WHERE status = ?" : "";
    const SqlArguments arguments = status ? SqlArguments{*status, limit} : SqlArguments{SqlValue{limit}};
    const QString sql = "SELECT * FROM shifts" + condition + newestShiftFirst + " LIMIT ?";
    co_return modelsOf<ShiftModel>(co_await database_.query(sql, arguments));
}

Task<std::optional<ShiftModel>> ShiftDataSource::getShiftById(QString shiftId)
{
    return database_.run([shiftId](SqlConnection& db) { return readShift(db, shiftId); });
}

// Should a user have several open shifts, the order makes the newest one win.
Task<std::optional<ShiftModel>> ShiftDataSource::getActiveShiftForUser(QString userId)
{
    const QString sql = "SELECT * FROM shifts WHERE user_id = ? AND status = ?" + newestShiftFirst + " LIMIT 1";
    co_return shiftOf(co_await database_.queryOne(sql, {userId, "open"}));
}

Task<QList<ShiftTransactionModel>> ShiftDataSource::getTransactions(QString shiftId)
{
    const QString sql = "SELECT * FROM shift_transactions WHERE shift_id = ? ORDER BY created_at DESC, rowid DESC";
    co_return modelsOf<ShiftTransactionModel>(co_await database_.query(sql, {shiftId}));
}

// The amount goes in as given for both directions; the type and the chosen column tell cash in
// from cash out. A movement out of 50 adds 50 to total_cash_out and does not subtract it anywhere.
Task<RecordedEntry> ShiftDataSource::recordCashMovement(QString shiftId, ShiftCashMovement movement,
                                                        std::optional<QString> createdBy)
{
    const ShiftTransactionEntity details{
        .shiftId = std::move(shiftId),
        .type = movement.isCashIn ? "cash_in" : "cash_out",
        .amount = movement.amount,
        .description = movement.description,
    };
    return record(details, std::move(createdBy), movement.isCashIn ? "total_cash_in" : "total_cash_out");
}

Task<RecordedEntry> ShiftDataSource::recordExpense(QString shiftId, ShiftExpense expense,
                                                   std::optional<QString> createdBy)
{
    const ShiftTransactionEntity details{
        .shiftId = std::move(shiftId),
        .type = "expense",
        .amount = expense.amount,
        .description = expense.description,
        .category = expense.category,
    };
    return record(details, std::move(createdBy), "total_expenses");
}

// Fills in what both kinds of entry have in common, then stores the entry and raises the total.
// totalColumn becomes part of the SQL text, because a placeholder can stand for a value but not
// for a column name; pass it nothing but a literal column name, as the two callers do.
Task<RecordedEntry> ShiftDataSource::record(ShiftTransactionEntity details, std::optional<QString> createdBy,
                                            const char* totalColumn)
{
    ShiftTransactionModel entry{std::move(details)};
    entry.id = newId();
    entry.createdAt = nowSeconds();
    entry.cashAmount = entry.amount;
    entry.createdBy = std::move(createdBy);

    // entry is captured by value, since the job may run after this function has returned.
    return database_.run([entry, totalColumn](SqlConnection& db) {
        db.transaction([&](SqlConnection& open) {
            open.insert("shift_transactions", entry.toMap());
            // Both %1 are replaced by the one arg() call. The addition is done by the database on
            // the stored value, so a total of 100 and an entry of 20 give 120 even if the caller's
            // copy of the shift is out of date.
            open.execute(QString{"UPDATE shifts SET %1 = %1 + ? WHERE id = ?"}.arg(totalColumn),
                         {entry.amount, entry.shiftId});
        });
        // Read after the transaction has ended, so the shift includes the new total. An exception
        // that escaped here would make a stored entry look like a failed one, hence the catch.
        RecordedEntry recorded{.entry = entry};
        try {
            recorded.shift = readShift(db, entry.shiftId);
        } catch (const std::exception& error) {
            recorded.readFailure = error.what();
        }
        return recorded;
    });
}

// Entries go first, so that no entry refers to a shift that is already gone.
Task<> ShiftDataSource::deleteShift(QString shiftId)
{
    return database_.transaction([shiftId](SqlConnection& db) {
        db.execute("DELETE FROM shift_transactions WHERE shift_id = ?", {shiftId});
        db.execute("DELETE FROM shifts WHERE id = ?", {shiftId});
    });
}

// The result is the model that was written, not a row read back. The running totals are left to
// the entity's defaults.
Task<ShiftModel> ShiftDataSource::openShift(ShiftOpening opening)
{
    const qint64 number = co_await database_.getNextShiftNumber();
    ShiftModel shift{{
        .id = newId(),
        .shiftNumber = number,
        .userId = opening.userId,
        .userName = opening.userName,
        .branchName = opening.branchName,
        .openedAt = nowSeconds(),
        .openingCash = opening.openingCash,
        .status = "open",
    }};
    shift.branchId = opening.branchId;
    shift.openingNotes = opening.openingNotes;
    co_await database_.insert("shifts", shift.toMap(), OnConflict::Replace);
    co_return shift;
}

Task<ShiftModel> ShiftDataSource::closeShift(QString shiftId, double declaredClosingCash,
                                             std::optional<QString> closingNotes)
{
    // One transaction, so that neither a second close nor an entry can slip between the read and the write.
    return database_.transaction([=, closedAt = nowSeconds()](SqlConnection& db) {
        auto shift = readShift(db, shiftId);
        if (!shift)
            throw Error{"Shift not found: " + shiftId};
        if (shift->isClosed())
            throw Error{"Shift already closed: " + shiftId};

        // The expected cash comes from the row read in this transaction, so it counts the entries
        // recorded up to now. Variance is declared minus expected: 480 counted against 500
        // expected gives -20, so a shortage is negative and a surplus positive.
        shift->closedAt = closedAt;
        shift->declaredClosingCash = declaredClosingCash;
        shift->expectedCash = shift->cashFromTotals();
        shift->variance = declaredClosingCash - *shift->expectedCash;
        shift->status = "closed";
        shift->closingNotes = closingNotes;
        // Writes the whole row, including the columns that were just read and not changed, and
        // relies on toMap() covering them.
        db.update("shifts", shift->toMap(), "id = ?", {shiftId});
        return *shift;
    });
}

} // namespace vantrel::shift
