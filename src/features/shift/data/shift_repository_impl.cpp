/*
 * Keeps the active shift and its entries in memory in step with the store, and announces changes
 * to both. A write goes to the store first, and the memory follows once it has succeeded, so a
 * failed write leaves the cached shift as it was. Load, open, close, add and delete log the
 * store's exceptions and report failure through their result or unchanged state. The plain read
 * functions let exceptions through to the caller.
 */
#include "features/shift/data/shift_repository_impl.h"

namespace vantrel::shift {
namespace {

// Caps getShifts(); as the store lists the newest first, it is the oldest shifts that drop out.
constexpr int historyLimit = 200;

void note(const std::exception& error)
{
    debugPrint(QString{"Shift store: "} + error.what());
}

// The element type comes from decltype, which does not evaluate its operand, so first() is never
// called and an empty list is fine.
template <typename Model>
auto entitiesOf(const QList<Model>& models)
{
    QList<decltype(models.first().toEntity())> entities;
    for (const Model& model : models)
        entities.append(model.toEntity());
    return entities;
}

} // namespace

Task<> ShiftRepositoryImpl::loadActiveShift(QString userId)
{
    return activate(store_.getActiveShiftForUser(std::move(userId)));
}

Task<> ShiftRepositoryImpl::loadShiftAsActive(QString shiftId)
{
    return activate(store_.getShiftById(std::move(shiftId)));
}

// Shared by both loaders, which differ in the query they hand over. If that query fails, the
// assignment does not happen and the previous shift stays with its entries. If it finds nothing,
// both are emptied. Listeners are told in each case.
Task<> ShiftRepositoryImpl::activate(Task<std::optional<ShiftModel>> read)
{
    try {
        activeShift_ = co_await read;
        // Cleared first: a ledger that cannot be read must not leave the previous shift's entries under this one.
        transactions_.clear();
        if (activeShift_)
            transactions_ = co_await getTransactions(activeShift_->id);
    } catch (const std::exception& error) {
        note(error);
    }
    changes_.emit();
}

// With a shift already active, that one is returned and nothing is opened. A shift open in the
// store but not active here, perhaps another user's, blocks the opening and gives an empty result.
Task<std::optional<ShiftEntity>> ShiftRepositoryImpl::openShift(ShiftOpening opening)
{
    if (activeShift_)
        co_return activeShift();
    if (co_await getDeviceOpenShift())
        co_return std::nullopt;

    try {
        activeShift_ = (co_await store_.openShift(std::move(opening))).toEntity();
        transactions_.clear();
    } catch (const std::exception& error) {
        note(error);
    }
    changes_.emit();
    co_return activeShift();
}

// closed is filled only when the store has written the closing. On failure it stays empty and the
// active shift is kept, so the caller can try again.
Task<std::optional<ShiftEntity>> ShiftRepositoryImpl::closeActiveShift(std::optional<QString> closingNotes,
                                                                       double declaredClosingCash)
{
    if (!activeShift_)
        co_return std::nullopt;

    std::optional<ShiftEntity> closed;
    try {
        closed = (co_await store_.closeShift(activeShift_->id, declaredClosingCash, closingNotes)).toEntity();
        activeShift_.reset();
        transactions_.clear();
    } catch (const std::exception& error) {
        note(error);
    }
    changes_.emit();
    co_return closed;
}

Task<bool> ShiftRepositoryImpl::addExpense(ShiftExpense expense)
{
    if (!activeShift_)
        co_return false;
    co_return co_await addEntry(store_.recordExpense(activeShift_->id, expense, activeShift_->userName));
}

Task<bool> ShiftRepositoryImpl::addCashMovement(ShiftCashMovement movement)
{
    if (!activeShift_)
        co_return false;
    co_return co_await addEntry(store_.recordCashMovement(activeShift_->id, movement, activeShift_->userName));
}

// Takes a recording already addressed to a shift and returns whether it was stored, not whether
// the screen changed.
Task<bool> ShiftRepositoryImpl::addEntry(Task<RecordedEntry> recording)
{
    RecordedEntry recorded;
    try {
        recorded = co_await recording;
    } catch (const std::exception& error) {
        note(error);
        co_return false;
    }
    const ShiftTransactionEntity entry = recorded.entry.toEntity();
    // The active shift may have changed while the recording was awaited; an entry for another
    // shift must not show up in this ledger, though it is stored and still counts as a success. It
    // is prepended because the list runs from newest to oldest.
    if (isActive(entry.shiftId)) {
        transactions_.prepend(entry);
        // The entry is stored by now: totals that cannot be read back must not make the cashier enter it again.
        if (!recorded.readFailure.isEmpty())
            debugPrint("Shift store: " + recorded.readFailure);
        // Replaces the whole cached shift, which brings in the new running total. Without a shift
        // read back, the old totals stay until the next load.
        if (recorded.shift && isActive(recorded.shift->id))
            activeShift_ = recorded.shift->toEntity();
        changes_.emit();
    }
    co_return true;
}

// The active shift is refused, since the cached copy would otherwise point to a row that no longer
// exists.
Task<bool> ShiftRepositoryImpl::deleteShift(QString shiftId)
{
    if (isActive(shiftId))
        co_return false;
    try {
        co_await store_.deleteShift(shiftId);
        co_return true;
    } catch (const std::exception& error) {
        note(error);
        co_return false;
    }
}

// Looks at the open shifts of all users, unlike loadActiveShift(), which asks for one user's.
Task<std::optional<ShiftEntity>> ShiftRepositoryImpl::getDeviceOpenShift()
{
    const auto open = co_await store_.getShifts(1, "open");
    co_return open.isEmpty() ? std::nullopt : std::optional{open.first().toEntity()};
}

Task<QList<ShiftEntity>> ShiftRepositoryImpl::getShifts(std::optional<QString> status)
{
    co_return entitiesOf(co_await store_.getShifts(historyLimit, std::move(status)));
}

Task<QList<ShiftTransactionEntity>> ShiftRepositoryImpl::getTransactions(QString shiftId)
{
    co_return entitiesOf(co_await store_.getTransactions(std::move(shiftId)));
}

Task<std::optional<ShiftEntity>> ShiftRepositoryImpl::getShiftById(QString shiftId)
{
    const auto stored = co_await store_.getShiftById(std::move(shiftId));
    co_return stored ? std::optional{stored->toEntity()} : std::nullopt;
}

} // namespace vantrel::shift
