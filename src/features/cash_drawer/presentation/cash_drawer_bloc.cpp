/*
 * Turns drawer events into states for the screens. Handlers mark the state as loading, await a use
 * case, then merge the repository's drawer, cache and error fields into the state and emit it.
 * Events arrive either through `handle`, or through `request`, which also returns the resulting
 * state to the caller. The ledger, the sequence numbers and the movements without a verdict live
 * in the state itself, and a session counter keeps a late ledger page from surviving a sign-out.
 */
#include "features/cash_drawer/presentation/cash_drawer_bloc.h"

#include "core/events/app_event_bus.h"

namespace vantrel::cash_drawer {
namespace {

// Matches on direction and exact amount, leaving the drawer out.
auto sameAs(bool isDeposit, double amount)
{
    return [=](const UnconfirmedMovement& sent) { return sent.isDeposit == isDeposit && sent.amount == amount; };
}

// A plain yes or no has no room for `unknown`; only manual movements can end that way.
DrawerWriteOutcome outcomeOf(bool succeeded)
{
    return succeeded ? DrawerWriteOutcome::saved : DrawerWriteOutcome::refused;
}

} // namespace

// With an unconfirmed deposit of 20 on the list, another deposit of 20 gives true, a withdrawal of
// 20 false.
bool CashDrawerState::awaitsLedgerCheck(bool isDeposit, double amount) const
{
    return std::ranges::any_of(unconfirmedMovements, sameAs(isDeposit, amount));
}

// Repository changes are merged in without touching the loading flag, since an action may still be
// running. A recorded sale queues a reload that names no branch, which keeps the branch of the
// last load.
CashDrawerBloc::CashDrawerBloc(CashDrawerRepository& repository, LoadActiveDrawerUseCase& loadDrawer,
                               OpenCashDrawerUseCase& openDrawer, CloseCashDrawerUseCase& closeDrawer,
                               AddDrawerMovementUseCase& addMovement, AttachOrdersUseCase& attachOrders,
                               LoadDrawerTransactionsUseCase& loadLedger, AppEventBus& bus)
    : repository_(repository),
      loadDrawer_(loadDrawer),
      openDrawer_(openDrawer),
      closeDrawer_(closeDrawer),
      addMovement_(addMovement),
      attachOrders_(attachOrders),
      loadLedger_(loadLedger),
      repositoryChanges_(repository.changes().listen([this] { emit(rebuilt(state(), state().isLoading)); })),
      sales_(bus.on<OrderSaleRecorded>().listen([this](const OrderSaleRecorded&) { add(CashDrawerRequested{}); })),
      signOuts_(bus.on<UserSignedOut>().listen([this](const UserSignedOut&) { forgetLedger(); }))
{}

Task<CashDrawerState> CashDrawerBloc::request(CashDrawerEvent event)
{
    // Events that were added earlier start first.
    co_await nextTurn();
    co_return co_await std::visit([this](auto e) { return on(std::move(e)); }, std::move(event));
}

void CashDrawerBloc::handle(CashDrawerEvent event)
{
    dispatch(std::move(event), [this](auto e) { return on(std::move(e)); });
}

Task<CashDrawerState> CashDrawerBloc::on(CashDrawerRequested event)
{
    startLoading();
    co_await loadDrawer_.call(event.branchId);
    emit(rebuilt(state(), false));
    co_return state();
}

Task<CashDrawerState> CashDrawerBloc::on(CashDrawerLedgerRequested event)
{
    // Remembered before the wait. If a sign-out raises the counter from 4 to 5 meanwhile, the page
    // belongs to the previous session and is dropped; `forgetLedger` has cleared the loading flag
    // by then.
    const int session = session_;
    emitWith([](CashDrawerState& next) { next.ledgerLoading = true; });
    const auto page = co_await loadLedger_.call(event.page);
    if (session != session_)
        co_return state();

    emitWith([&](CashDrawerState& next) {
        // Page 1 replaces the ledger and later pages are joined to it. Without a page the old
        // entries stay and are marked stale.
        if (page)
            next.ledger = event.page > 1 ? next.ledger.followedBy(*page) : *page;
        next.ledgerLoading = false;
        next.ledgerStale = !page;
    });
    co_return state();
}

Task<CashDrawerState> CashDrawerBloc::on(CashDrawerOpenRequested event)
{
    startLoading();
    const bool opened = co_await openDrawer_.call(event.branchId, event.initialBalance);
    co_return answerAction(state(), outcomeOf(opened));
}

Task<CashDrawerState> CashDrawerBloc::on(CashDrawerCloseRequested event)
{
    startLoading();
    const auto closed = co_await closeDrawer_.call(event.notes, event.countedBalance);

    // A close has its own counter and result instead of going through `answerAction`. `closeSeq`
    // rises on failure as well, with `lastClosed` empty, so each attempt can be told from the one
    // before.
    CashDrawerState next = rebuilt(state(), false);
    next.lastClosed = closed;
    ++next.closeSeq;
    emit(next);
    co_return next;
}

Task<CashDrawerState> CashDrawerBloc::on(CashDrawerMovementAdded event)
{
    startLoading();
    const auto& drawer = repository_.activeDrawer();
    // The drawer id is taken before the wait, because the active drawer may be another one by the
    // time the answer comes.
    const UnconfirmedMovement sent{event.amount, drawer ? std::optional{drawer->id} : std::nullopt, event.isDeposit};
    const auto outcome = co_await addMovement_.call({event.amount, event.isDeposit, event.userId, event.notes});

    // Read after the wait, so that whatever was emitted in the meantime is kept.
    CashDrawerState next = state();
    // A saved movement clears the unconfirmed entries of the same direction and amount.
    if (outcome == DrawerWriteOutcome::saved)
        next.unconfirmedMovements.removeIf(sameAs(event.isDeposit, event.amount));
    if (outcome == DrawerWriteOutcome::unknown) {
        // Repeating the same uncertain movement in the same drawer leaves a single entry.
        if (!next.unconfirmedMovements.contains(sent))
            next.unconfirmedMovements.append(sent);
        // The ledger shows the cashier whether it arrived.
        add(CashDrawerLedgerRequested{});
    }
    co_return answerAction(std::move(next), outcome);
}

Task<CashDrawerState> CashDrawerBloc::on(CashDrawerOrdersAttached event)
{
    startLoading();
    const bool attached = co_await attachOrders_.call(event.orders);
    co_return answerAction(state(), outcomeOf(attached));
}

// Clears the previous error as well, so that it is not shown beside a running action.
void CashDrawerBloc::startLoading()
{
    emitWith([](CashDrawerState& next) {
        next.isLoading = true;
        next.error.reset();
    });
}

void CashDrawerBloc::forgetLedger()
{
    // Makes ledger requests that are still waiting discard their answers, which would otherwise
    // refill the ledger emptied here.
    ++session_;
    emitWith([](CashDrawerState& next) {
        next.ledger = {};
        next.ledgerLoading = false;
        next.ledgerStale = false;
    });
}

// Overwrites only what the repository knows; the ledger, counters and last results pass through
// from `next`.
CashDrawerState CashDrawerBloc::rebuilt(CashDrawerState next, bool isLoading) const
{
    next.drawer = repository_.activeDrawer();
    next.isLoading = isLoading;
    next.isFromCache = repository_.isFromCache();
    next.cachedAt = repository_.cachedAt();
    next.error = repository_.lastError();
    // Once another drawer is active, movements sent for the earlier one are dropped, as are those
    // without a drawer id. While there is no drawer, the list is kept.
    if (next.drawer) {
        next.unconfirmedMovements.removeIf(
            [&](const UnconfirmedMovement& sent) { return sent.drawerId != next.drawer->id; });
    }
    return next;
}

// Ends every action except a close. The counter makes two equal outcomes in a row distinct states,
// and a refusal shows as both flags being false.
CashDrawerState CashDrawerBloc::answerAction(CashDrawerState next, DrawerWriteOutcome outcome)
{
    next = rebuilt(std::move(next), false);
    ++next.actionSeq;
    next.lastActionOk = outcome == DrawerWriteOutcome::saved;
    next.lastActionUnknown = outcome == DrawerWriteOutcome::unknown;
    emit(next);
    return next;
}

} // namespace vantrel::cash_drawer
