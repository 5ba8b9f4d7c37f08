/*
 * Asks for the opening amount and requests a new drawer for the selected branch. submit() checks
 * the amount, locks the form through busy_ and awaits CashDrawerBloc; it then closes with true, or
 * shows the error and stays open. Cancelling closes with false.
 */
#include "features/cash_drawer/presentation/dialogs/drawer_dialogs.h"

#include "core/utils/text.h"
#include "features/cash_drawer/presentation/cash_drawer_bloc.h"
#include "features/cash_drawer/presentation/dialogs/drawer_dialog_parts.h"
#include "features/menu/presentation/branch_bloc.h"
#include "shared/ui.h"

namespace vantrel::cash_drawer {
namespace {

class OpenCashDrawerDialog : public View {
public:
    explicit OpenCashDrawerDialog(Closer<bool> close) : close_(std::move(close))
    {
        const auto confirm = [this] { submit(); };
        DrawerDialogShell{
            {Icons::lockOpen, tr("openDrawer"), tr("openDrawerHint"), busy_, close_.with(false)},
            Column{DrawerAmountField{amount_, AppColors::success, busy_, confirm, true}, DrawerErrorCallout{error_}},
            DrawerDialogFooter{tr("openDrawer"), AppColors::success, busy_, close_.with(false), confirm}}
            .attachTo(this);
    }

private:
    Action submit()
    {
        // A cleared field counts as 0, and 0 is valid here: the drawer then starts without cash.
        // Negative or unreadable input stops with an error.
        const std::optional<double> amount = amount_().isEmpty() ? 0 : tryParseNumber(amount_());
        if (!amount || *amount < 0) {
            error_.set(tr("invalidAmount"));
            co_return;
        }
        // set() tells whether the value changed, so this line both locks the form and turns away a
        // second submit while the first is pending.
        if (!busy_.set(true))
            co_return;
        error_.set({});

        const CashDrawerState answer = co_await BlocScope::of<CashDrawerBloc>().request(
            CashDrawerOpenRequested{*amount, BlocScope::of<menu::BranchBloc>().state().selectedBranchId});
        busy_.set(false);
        // A successful action is not enough: the state must also hold an open drawer, or the error
        // text is shown.
        if (answer.lastActionOk && answer.hasOpenDrawer()) {
            AppToast::success(this, tr("drawerOpenedSuccess"));
            close_(true);
        } else {
            error_.set(answer.error.value_or(tr("error")));
        }
    }

    const Closer<bool> close_;
    Var<QString> amount_{"0"};
    Var<bool> busy_;
    Var<QString> error_;
};

} // namespace

Task<std::optional<bool>> showOpenCashDrawerDialog(QWidget* context)
{
    return showDialog<bool>(context, drawerDialogFrame,
                            [](Closer<bool> close) { return new OpenCashDrawerDialog(std::move(close)); });
}

} // namespace vantrel::cash_drawer
