/*
 * Closes one drawer against the cash that was counted. The dialog works on its own copy of the
 * entity: the balance fills the amount field and the expected panel, variance() works out the
 * difference from the current input, and varianceLine() shows it while it isn't zero. submit()
 * sends the drawer id, the composed notes and the counted amount to CloseDrawerByIdUseCase. When
 * amountsHidden is set, the prefill, the expected amount and the variance are all withheld.
 */
#include "features/cash_drawer/presentation/dialogs/drawer_dialogs.h"

#include "core/utils/money.h"
#include "core/utils/text.h"
#include "features/cash_drawer/domain/use_cases.h"
#include "features/cash_drawer/presentation/dialogs/drawer_dialog_parts.h"
#include "features/shift/domain/closing_notes.h"
#include "runtime/decimal.h"
#include "shared/ui.h"

namespace vantrel::cash_drawer {
namespace {

// icon, label and color can each be functions, which lets varianceLine() change them together when
// the variance changes sign. The background is the same colour at 0.10 alpha.
Node DrawerFigurePanel(Prop<Icons> icon, const Text& label, const Node& value, const Prop<Color>& color)
{
    return Row{Icon{std::move(icon), 20_sp, color}, Label{label, {.weight = 600, .color = color}}.expanded(), value}
        .spacing(10)
        .padding(14, 12_h)
        .decorated({.fill = [color] { return color().withAlpha(0.10); }, .radius = 12});
}

class SettleDrawerDialog : public View {
public:
    // With amountsHidden the amount field starts blank, since a prefilled balance would give away
    // what expectedPanel() hides.
    SettleDrawerDialog(const CashDrawerEntity& drawer, Closer<bool> close)
        : drawer_(drawer),
          close_(std::move(close)),
          counted_(drawer.amountsHidden ? QString{} : toFixed(drawer.balance))
    {
        const auto confirm = [this] { submit(); };
        const QString subtitle = dotted({drawer.openedByName.value_or(QString{}), drawer.date.value_or(QString{})});
        DrawerDialogShell{{Icons::lockOutlined, tr("settleDrawer"), subtitle, busy_, close_.with(false)},
                          Column{
                              expectedPanel(),
                              Label{tr("actualCash"), {.weight = 600}},
                              DrawerAmountField{counted_, AppColors::danger, busy_, confirm},
                              varianceLine(),
                              DrawerNotesField{notes_, tr("closingNotes") + " " + tr("optional"), busy_},
                              DrawerErrorCallout{error_},
                          },
                          DrawerDialogFooter{tr("closeDrawer"), AppColors::danger, busy_, close_.with(false), confirm}}
            .attachTo(this);
    }

private:
    double variance() const
    {
        // A result of 0 stands for no difference, but also for unreadable input and for hidden
        // amounts; varianceLine() is invisible in all three cases. A count of 95 against a balance
        // of 100 gives -5, shown as a shortage of 5.
        const std::optional<double> counted = tryParseNumber(counted_());
        return counted && !drawer_.amountsHidden ? toHalala(*counted - drawer_.balance) : 0;
    }

    Node expectedPanel() const
    {
        const TextStyle style{.role = TextRole::heading};
        if (drawer_.amountsHidden)
            return DrawerFigurePanel(Icons::visibilityOffOutlined, tr("expectedCash"),
                                     Label{tr("drawerAmountsHiddenShort"), style}, AppColors::accent);
        return DrawerFigurePanel(Icons::accountBalanceWalletOutlined, tr("expectedCash"),
                                 AmountLabel{drawer_.balance, style}, AppColors::accent);
    }

    Node varianceLine() const
    {
        const auto color = [this] { return variance() < 0 ? AppColors::danger : AppColors::success; };
        // Icon, label and colour carry the sign, so the amount is shown as an absolute value.
        return DrawerFigurePanel([this] { return variance() < 0 ? Icons::trendingDown : Icons::trendingUp; },
                                 [this] { return tr(variance() < 0 ? "drawerShortage" : "drawerSurplus"); },
                                 AmountLabel{[this] { return std::abs(variance()); }, {.weight = 700, .color = color}},
                                 color)
            .visible([this] { return variance() != 0; })
            .named("variance");
    }

    Action submit()
    {
        const std::optional<double> counted = tryParseNumber(counted_());
        // 0 is accepted, as a drawer may be empty when it is settled. The variance isn't checked,
        // so a shortage or a surplus doesn't block closing.
        if (!counted || *counted < 0) {
            error_.set(tr("invalidAmount"));
            co_return;
        }
        if (!busy_.set(true))
            co_return;
        error_.set({});

        // The answer is a bare bool without a reason, so a failure can show only the general error
        // text. The input stays for another try.
        const bool closed = co_await BlocScope::of<CloseDrawerByIdUseCase>().call(
            drawer_.id, shift::composeSettleNotes(notes_()), *counted);
        busy_.set(false);
        if (closed) {
            AppToast::success(this, tr("shiftClosedSuccess"));
            close_(true);
        } else {
            error_.set(tr("error"));
        }
    }

    // A copy, so the expected amount stays fixed while the dialog is open.
    const CashDrawerEntity drawer_;
    const Closer<bool> close_;
    Var<QString> counted_;
    Var<QString> notes_;
    Var<bool> busy_;
    Var<QString> error_;
};

} // namespace

Task<std::optional<bool>> showSettleDrawerDialog(QWidget* context, const CashDrawerEntity& drawer)
{
    // drawer is captured by value, so the builder doesn't depend on the caller's reference.
    return showDialog<bool>(context, drawerDialogFrame,
                            [drawer](Closer<bool> close) { return new SettleDrawerDialog(drawer, std::move(close)); });
}

} // namespace vantrel::cash_drawer
