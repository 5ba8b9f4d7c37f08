#pragma once

#include "features/shift/domain/use_cases.h"
#include "runtime/bloc.h"

namespace vantrel::shift {

struct ShiftState {
    std::optional<ShiftEntity> activeShift;
    QList<ShiftTransactionEntity> transactions;
    /// The last history that was loaded.
    QList<ShiftEntity> shifts;
    /// A load, open or close request is running.
    bool isLoading = false;
    bool historyLoading = false;
    /// The last history read failed; `shifts` is what was read before it.
    bool historyFailed = false;
    /// The shift that the last close request closed; absent when it failed.
    std::optional<ShiftEntity> lastClosed;
    int closeSeq = 0;

    bool operator==(const ShiftState&) const = default;
};

struct ShiftLoadRequested {
    QString userId;
};
struct ShiftHistoryRequested {
    /// Absent for all shifts.
    std::optional<QString> status = {};
};
using ShiftOpenRequested = ShiftOpening;
struct ShiftCloseRequested {
    double declaredClosingCash = 0;
    QString closingNotes = {};
};
struct ShiftDeleteRequested {
    QString shiftId;
    /// The history to reload afterwards.
    std::optional<QString> status = {};
};
using ShiftExpenseAdded = ShiftExpense;
using ShiftCashMovementAdded = ShiftCashMovement;

using ShiftEvent = std::variant<ShiftLoadRequested, ShiftHistoryRequested, ShiftOpenRequested, ShiftCloseRequested,
                                ShiftDeleteRequested, ShiftExpenseAdded, ShiftCashMovementAdded>;

/// The one state holder of the shift screens.
class ShiftBloc : public Bloc<ShiftEvent, ShiftState> {
public:
    ShiftBloc(ShiftRepository& repository, LoadActiveShiftUseCase& loadActive, OpenShiftUseCase& open,
              CloseShiftUseCase& close, AddShiftExpenseUseCase& addExpense,
              AddShiftCashMovementUseCase& addCashMovement, GetShiftsUseCase& getShifts,
              DeleteShiftUseCase& deleteShift);

    /// Like `add`, and tells whether this very event succeeded. Right after the wait, `state()` is its outcome.
    Task<bool> request(ShiftEvent event);

private:
    void handle(ShiftEvent event) override;
    Task<bool> on(ShiftLoadRequested event);
    Task<bool> on(ShiftHistoryRequested event);
    Task<bool> on(ShiftOpenRequested event);
    Task<bool> on(ShiftCloseRequested event);
    Task<bool> on(ShiftDeleteRequested event);
    Task<bool> on(ShiftExpenseAdded event);
    Task<bool> on(ShiftCashMovementAdded event);

    Task<bool> afterEntry(Task<bool> storing);
    void startLoading();
    ShiftState fromRepo(bool isLoading) const;

    ShiftRepository& repository_;
    LoadActiveShiftUseCase& loadActive_;
    OpenShiftUseCase& open_;
    CloseShiftUseCase& close_;
    AddShiftExpenseUseCase& addExpense_;
    AddShiftCashMovementUseCase& addCashMovement_;
    GetShiftsUseCase& getShifts_;
    DeleteShiftUseCase& deleteShift_;
    Subscription repositoryChanges_;
};

} // namespace vantrel::shift
