#pragma once

#include "features/cash_drawer/domain/use_cases.h"
#include "runtime/bloc.h"

namespace vantrel {
class AppEventBus;
}

namespace vantrel::cash_drawer {

/// A movement that was sent and got no verdict.
struct UnconfirmedMovement {
    double amount = 0;
    std::optional<QString> drawerId;
    bool isDeposit = true;

    bool operator==(const UnconfirmedMovement&) const = default;
};

struct CashDrawerState {
    std::optional<CashDrawerEntity> drawer;
    /// The entries of all pages loaded so far.
    CashDrawerLedgerPage ledger;
    bool isLoading = false;
    bool ledgerLoading = false;
    /// The last ledger read failed; `ledger` holds what was read before.
    bool ledgerStale = false;
    bool isFromCache = false;
    std::optional<QDateTime> cachedAt;
    std::optional<QString> error;
    /// The drawer that the last answered close request closed; absent when it failed.
    std::optional<CashDrawerEntity> lastClosed;
    /// The close requests answered so far.
    int closeSeq = 0;
    /// The open, movement and attach requests answered so far.
    int actionSeq = 0;
    bool lastActionOk = true;
    bool lastActionUnknown = false;
    /// Each one once.
    QList<UnconfirmedMovement> unconfirmedMovements;

    bool hasOpenDrawer() const { return drawer && drawer->isOpen(); }
    /// Whether this very movement may have been booked already: ask before sending it again.
    bool awaitsLedgerCheck(bool isDeposit, double amount) const;

    bool operator==(const CashDrawerState&) const = default;
};

struct CashDrawerRequested {
    std::optional<QString> branchId = {};
};
struct CashDrawerLedgerRequested {
    int page = 1;
};
struct CashDrawerOpenRequested {
    double initialBalance = 0;
    std::optional<QString> branchId = {};
};
struct CashDrawerCloseRequested {
    double countedBalance = 0;
    QString notes = {};
};
struct CashDrawerMovementAdded {
    double amount = 0;
    bool isDeposit = true;
    std::optional<QString> userId = {};
    std::optional<QString> notes = {};
};
struct CashDrawerOrdersAttached {
    QList<AttachableOrderEntity> orders;
};

using CashDrawerEvent = std::variant<CashDrawerRequested, CashDrawerLedgerRequested, CashDrawerOpenRequested,
                                     CashDrawerCloseRequested, CashDrawerMovementAdded, CashDrawerOrdersAttached>;

/// The one state holder of the drawer's screens.
class CashDrawerBloc : public Bloc<CashDrawerEvent, CashDrawerState> {
public:
    CashDrawerBloc(CashDrawerRepository& repository, LoadActiveDrawerUseCase& loadDrawer,
                   OpenCashDrawerUseCase& openDrawer, CloseCashDrawerUseCase& closeDrawer,
                   AddDrawerMovementUseCase& addMovement, AttachOrdersUseCase& attachOrders,
                   LoadDrawerTransactionsUseCase& loadLedger, AppEventBus& bus);

    /// Like `add`, and gives the state that answers this very event, whatever else is under way. The sequence numbers
    /// cannot tell that: a dismissed dialog's request is still answered, and counted.
    ///
    ///     const CashDrawerState answer = co_await drawer_.request(CashDrawerMovementAdded{.amount = 50});
    ///     if (answer.lastActionOk) ...
    Task<CashDrawerState> request(CashDrawerEvent event);

private:
    void handle(CashDrawerEvent event) override;
    Task<CashDrawerState> on(CashDrawerRequested event);
    Task<CashDrawerState> on(CashDrawerLedgerRequested event);
    Task<CashDrawerState> on(CashDrawerOpenRequested event);
    Task<CashDrawerState> on(CashDrawerCloseRequested event);
    Task<CashDrawerState> on(CashDrawerMovementAdded event);
    Task<CashDrawerState> on(CashDrawerOrdersAttached event);

    void startLoading();
    void forgetLedger();
    CashDrawerState rebuilt(CashDrawerState next, bool isLoading) const;
    CashDrawerState answerAction(CashDrawerState next, DrawerWriteOutcome outcome);

    CashDrawerRepository& repository_;
    LoadActiveDrawerUseCase& loadDrawer_;
    OpenCashDrawerUseCase& openDrawer_;
    CloseCashDrawerUseCase& closeDrawer_;
    AddDrawerMovementUseCase& addMovement_;
    AttachOrdersUseCase& attachOrders_;
    LoadDrawerTransactionsUseCase& loadLedger_;

    /// Raised at each sign-out, so that a ledger page asked for earlier is not shown to the next user.
    int session_ = 0;
    Subscription repositoryChanges_;
    Subscription sales_;
    Subscription signOuts_;
};

} // namespace vantrel::cash_drawer
