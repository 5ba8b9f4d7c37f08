/*
 * Turns shift events into calls on the use cases and publishes the outcome as new states. Events
 * that are added and events that are awaited end in the same overloads of `on`, one for each event
 * type. The active shift and its transactions are copied from the repository, while the history
 * and the last close live in the state alone. A change signal from the repository publishes a
 * fresh copy as well.
 */
#include "features/shift/presentation/shift_bloc.h"

#include "runtime/best_effort.h"

namespace vantrel::shift {

// The subscription is the last member, so it starts when the references are set and is the first
// to be destroyed. Its listener keeps `isLoading` as it is, because a change can arrive while a
// request is still running.
ShiftBloc::ShiftBloc(ShiftRepository& repository, LoadActiveShiftUseCase& loadActive, OpenShiftUseCase& open,
                     CloseShiftUseCase& close, AddShiftExpenseUseCase& addExpense,
                     AddShiftCashMovementUseCase& addCashMovement, GetShiftsUseCase& getShifts,
                     DeleteShiftUseCase& deleteShift)
    : repository_(repository),
      loadActive_(loadActive),
      open_(open),
      close_(close),
      addExpense_(addExpense),
      addCashMovement_(addCashMovement),
      getShifts_(getShifts),
      deleteShift_(deleteShift),
      repositoryChanges_(repository.onChanged().listen([this] { emit(fromRepo(state().isLoading)); }))
{}

Task<bool> ShiftBloc::request(ShiftEvent event)
{
    // Events that were added earlier start first.
    co_await nextTurn();
    co_return co_await std::visit([this](auto e) { return on(std::move(e)); }, std::move(event));
}

void ShiftBloc::handle(ShiftEvent event)
{
    dispatch(std::move(event), [this](auto e) { return on(std::move(e)); });
}

Task<bool> ShiftBloc::on(ShiftLoadRequested event)
{
    startLoading();
    co_await loadActive_.call(event.userId);
    emit(fromRepo(false));
    co_return true;
}

Task<bool> ShiftBloc::on(ShiftHistoryRequested event)
{
    emitWith([](ShiftState& next) { next.historyLoading = true; });
    const auto shifts = co_await bestEffort(getShifts_.call(event.status));
    // Changed after the wait and not on a copy from before it, so that what other events published
    // meanwhile is kept.
    emitWith([&](ShiftState& next) {
        next.shifts = shifts.value_or(next.shifts);
        next.historyLoading = false;
        next.historyFailed = !shifts;
    });
    co_return shifts.has_value();
}

Task<bool> ShiftBloc::on(ShiftOpenRequested event)
{
    startLoading();
    bool opened = false;
    // An exception has to end here, or the emit below would not run and the state would go on
    // loading.
    try {
        opened = (co_await open_.call(std::move(event))).has_value();
    } catch (const std::exception& error) {
        debugPrint(QString{"The shift was not opened: "} + error.what());
    }
    emit(fromRepo(false));
    co_return opened;
}

Task<bool> ShiftBloc::on(ShiftCloseRequested event)
{
    startLoading();
    const auto closed = co_await close_.call(event.closingNotes, event.declaredClosingCash);

    ShiftState next = fromRepo(false);
    next.lastClosed = closed;
    // Goes up for a failed close too. Two failures in a row both leave `lastClosed` empty, and the
    // counter still makes their states unequal.
    ++next.closeSeq;
    emit(std::move(next));
    co_return closed.has_value();
}

Task<bool> ShiftBloc::on(ShiftDeleteRequested event)
{
    const bool deleted = co_await deleteShift_.call(event.shiftId);
    // The history is read again even if nothing was deleted. The result tells about the deletion,
    // not about this read.
    const auto shifts = co_await bestEffort(getShifts_.call(event.status));
    emitWith([&](ShiftState& next) {
        next.shifts = shifts.value_or(next.shifts);
        next.historyFailed = !shifts;
    });
    co_return deleted;
}

Task<bool> ShiftBloc::on(ShiftExpenseAdded event)
{
    return afterEntry(addExpense_.call(std::move(event)));
}

Task<bool> ShiftBloc::on(ShiftCashMovementAdded event)
{
    return afterEntry(addCashMovement_.call(std::move(event)));
}

Task<bool> ShiftBloc::afterEntry(Task<bool> storing)
{
    const bool stored = co_await storing;
    // Published whether or not the entry was stored. The flag is read after the wait, so a load
    // that began or ended meanwhile is not overwritten.
    emit(fromRepo(state().isLoading));
    co_return stored;
}

void ShiftBloc::startLoading()
{
    emitWith([](ShiftState& next) { next.isLoading = true; });
}

// Starts from the current state, so the history and the last close survive. Call it after the
// wait, since it takes the repository's values as they are at that moment.
ShiftState ShiftBloc::fromRepo(bool isLoading) const
{
    ShiftState next = state();
    next.activeShift = repository_.activeShift();
    next.transactions = repository_.transactions();
    next.isLoading = isLoading;
    return next;
}

} // namespace vantrel::shift
