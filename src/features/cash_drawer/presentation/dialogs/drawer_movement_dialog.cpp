/*
 * Collects direction, amount, staff member and notes for one drawer movement and sends it through
 * CashDrawerBloc. The fields work on the dialog's Vars; submit() reads them, builds a
 * CashDrawerMovementAdded, asks for a confirmation where the bloc's state calls for one, and then
 * awaits the answer. busy_ locks the form during the request, and report() feeds the error
 * callout. Only success closes the dialog with true; after a failure it stays open with the input
 * kept.
 */
#include "features/cash_drawer/presentation/dialogs/drawer_dialogs.h"

#include "core/utils/text.h"
#include "features/cash_drawer/presentation/cash_drawer_bloc.h"
#include "features/cash_drawer/presentation/dialogs/drawer_dialog_parts.h"
#include "features/cash_drawer/presentation/dialogs/staff_picker_field.h"
#include "shared/ui.h"

namespace vantrel::cash_drawer {
namespace {

class DrawerMovementDialog : public View {
public:
    explicit DrawerMovementDialog(Closer<bool> close) : close_(std::move(close))
    {
        const auto accent = [this] { return isDeposit_() ? AppColors::success : AppColors::danger; };
        const auto confirm = [this] { submit(); };
        const auto picker = [this](const QList<DrawerStaffEntity>& staff) {
            // staff_ starts empty, so no picker shows until loadStaff() has brought members. A
            // movement can still be sent in the meantime, with staffId_ at nullopt.
            return staff.isEmpty() ? Node{} : new StaffPickerField(staff, staffId_, [this] { return !busy_(); });
        };
        DrawerDialogShell{{Icons::swapVert, tr("newTransaction"), {}, busy_, close_},
                          Column{
                              DrawerDirectionPicker{isDeposit_, busy_},
                              DrawerAmountField{amount_, accent, busy_, confirm},
                              Keyed{[this] { return staff_(); }, picker},
                              DrawerNotesField{notes_, tr("notes") + " " + tr("optional"), busy_},
                              DrawerErrorCallout{error_, outcomeUnknown_},
                          },
                          DrawerDialogFooter{tr("send"), accent, busy_, close_, confirm}}
            .attachTo(this);
        loadStaff();
    }

private:
    Action loadStaff() { staff_.set(co_await BlocScope::of<LoadDrawerStaffUseCase>().call()); }

    Action submit()
    {
        // busy_ covers the request and confirming_ the question before it, so a second submit
        // during either one does nothing.
        if (busy_() || confirming_)
            co_return;
        const std::optional<double> amount = tryParseNumber(amount_());
        // 0 is refused along with negative or unreadable input. The direction travels separately
        // in isDeposit_, so the amount itself stays positive.
        if (!amount || *amount <= 0) {
            report(tr("invalidAmount"));
            co_return;
        }
        const QString notes = notes_().trimmed();
        // Built before the question below, so what gets sent is exactly what awaitsLedgerCheck()
        // looked at, even if a field changes in between. Notes made of blanks alone become
        // nullopt.
        const CashDrawerMovementAdded movement{*amount, isDeposit_(), staffId_(),
                                               notes.isEmpty() ? std::nullopt : std::optional{notes}};

        if (drawer_.state().awaitsLedgerCheck(movement.isDeposit, movement.amount)) {
            confirming_ = true;
            const auto again = co_await AppDialog::confirm(this, {.title = tr("drawerMovementResendTitle"),
                                                                  .message = tr("drawerMovementResendMessage"),
                                                                  .confirmLabel = tr("drawerMovementResendConfirm"),
                                                                  .accentColor = AppColors::warning});
            confirming_ = false;
            // Anything but an explicit true sends nothing and leaves the form as it was.
            if (again != true)
                co_return;
        }

        busy_.set(true);
        report({});
        const CashDrawerState answer = co_await drawer_.request(movement);
        busy_.set(false);
        if (answer.lastActionOk) {
            AppToast::success(this, tr("savedSuccessfully"));
            close_(true);
        } else if (answer.lastActionUnknown) {
            // The flag sets this case apart from a plain failure: here the movement may already
            // have been booked.
            report(tr("drawerMovementOutcomeUnknown"), true);
        } else {
            report(answer.error.value_or(tr("error")));
        }
    }

    void report(const QString& message, bool outcomeUnknown = false)
    {
        // Message and flag are set together, so report({}) clears both and a new message can't
        // inherit an old flag.
        error_.set(message);
        outcomeUnknown_.set(outcomeUnknown);
    }

    CashDrawerBloc& drawer_ = BlocScope::of<CashDrawerBloc>();
    const Closer<bool> close_;
    Var<bool> isDeposit_{true};
    Var<QString> amount_;
    Var<QString> notes_;
    Var<QList<DrawerStaffEntity>> staff_;
    Var<std::optional<QString>> staffId_;
    Var<bool> busy_;
    Var<QString> error_;
    Var<bool> outcomeUnknown_;
    bool confirming_ = false;
};

} // namespace

Task<std::optional<bool>> showDrawerMovementDialog(QWidget* context)
{
    return showDialog<bool>(context, drawerDialogFrame,
                            [](Closer<bool> close) { return new DrawerMovementDialog(std::move(close)); });
}

} // namespace vantrel::cash_drawer
