/*
 * Shows the checkout dialog, sends the sale to the checkout bloc and closes once the bloc reports
 * success. The dialog owns the typed amounts and notes, while the form around them is rebuilt
 * whenever the window changes between phone, one column and two columns. Pressing the button
 * starts submit, which runs its checks, waits for the cash drawer and then hands the bloc a
 * CheckoutSubmitted event. The outcome comes back through the state stream the constructor listens
 * to, not from submit itself.
 */
#include "features/checkout/presentation/dialog/checkout_dialog.h"

#include "core/network/error_mapper.h"
#include "core/settings/app_settings_bloc.h"
#include "core/settings/settings_bloc.h"
#include "core/utils/async_action_guard.h"
#include "features/auth/presentation/apps/cashier_module_restricted.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/cash_drawer/presentation/cash_drawer_gate.h"
#include "features/checkout/presentation/checkout_bloc.h"
#include "features/checkout/presentation/checkout_notices.h"
#include "features/checkout/presentation/dialog/checkout_banners.h"
#include "features/checkout/presentation/dialog/checkout_choices.h"
#include "features/checkout/presentation/dialog/checkout_notes_field.h"
#include "features/checkout/presentation/dialog/checkout_submit_button.h"
#include "features/checkout/presentation/dialog/checkout_summary.h"
#include "features/checkout/presentation/dialog/checkout_title_bar.h"
#include "features/checkout/presentation/dialog/dine_in_selector.h"
#include "features/customer_display/domain/customer_display_service.h"
#include "features/menu/domain/branch_repository.h"
#include "shared/ui.h"
#include "shared/widgets/phone_sheet.h"

#include <QApplication>

namespace vantrel::checkout {
namespace {

constexpr double widthShare = 0.65;
constexpr double heightShare = 0.75;
// Compared with the dialog's width, not the screen's: at a share of 0.65, two columns start at a
// screen width of about 985.
constexpr int twoColumnsFrom = 640;

enum class Form { phone, oneColumn, twoColumns };

// The key for rebuilding the content: a resize that gives the same form again keeps the widgets
// and their focus.
Form currentForm()
{
    if (isPhone())
        return Form::phone;
    return screenWidth() * widthShare >= twoColumnsFrom ? Form::twoColumns : Form::oneColumn;
}

Length boxWidth()
{
    // The phone sheet takes the whole width. Elsewhere this has to use the same share as
    // currentForm, or the columns would be chosen for a width the dialog does not have.
    return isPhone() ? screenWidth() : screenWidth() * widthShare;
}

class CheckoutDialog : public View {
public:
    explicit CheckoutDialog(Closer<> close) : close_(std::move(close))
    {
        // The state may still hold the last sale's success, which is not this dialog's to tell.
        checkout_.stream().listen(this, [this, had = state().success.has_value()](const CheckoutState& next) mutable {
            // Reacts to the step from no success to a success. If the dialog opens on an old
            // success, `had` starts true and that one is passed over; once a state without success
            // has come by, the next success counts. The exchange has to run for each state, so it
            // stands first in the condition.
            if (!std::exchange(had, next.success.has_value()) && next.success)
                onSuccess(*next.success);
        });
        // Sent after the listener is in place, so that no state change it causes is missed.
        checkout_.add(CheckoutStarted{});
        // The submit bar stands outside the keyed content, so it survives a change of form and
        // stays put while the panes scroll.
        Column{Keyed{currentForm, [this](Form form) { return content(form); }}.expanded(), submitBar()}.attachTo(this);
    }

    // Sent however the dialog goes away, whether by its close button, after a success or along
    // with its parent.
    ~CheckoutDialog() override { checkout_.add(CheckoutDialogClosed{}); }

private:
    const CheckoutState& state() const { return checkout_.state(); }
    bool paysLater() const { return state().paymentMethod == "pay-later"; }
    // The guard covers the time in which submit waits for the cash drawer, when the bloc has not
    // yet heard of the sale. The two state flags cover the time after that.
    bool busy() const { return guard_.isRunning() || state().isSubmitting || state().submitInFlight; }
    // The total may still change while a coupon or points are being worked out, so canSubmit holds
    // the sale back until then.
    bool discountPending() const { return cart_.state().isApplyingCoupon || cart_.state().pointsBusy; }

    // Called again for each change of form, so nothing that must last may be created in here.
    // Texts the cashier has typed belong in the members, which the new fields are bound to.
    Node content(Form form)
    {
        const Text subtitle = [this] { return describeSale(); };
        if (form == Form::phone) {
            return Column{PhoneSheetHeader{{.title = tr("checkout"), .subtitle = subtitle, .onClose = close_}},
                          pane({new CheckoutSummary(cart_), new CheckoutChoices(amounts_),
                                PhoneCheckoutNotesField{notes_, cartRepository_}, errorBanner()})};
        }

        const Node titleBar = CheckoutTitleBar{
            {.icon = Icons::shoppingCartCheckout, .title = tr("checkout"), .subtitle = subtitle, .onClose = close_}};
        const Node summary = new CheckoutSummary(cart_);
        if (form == Form::oneColumn) {
            return Column{titleBar, pane({summary, new CheckoutChoices(amounts_),
                                          CheckoutNotesField{notes_, cartRepository_}, errorBanner()})};
        }
        // The notes and the error go under the summary here, which leaves the second column to the
        // choices. Each column scrolls on its own, and the widths are shared out 3 to 4.
        const Node figures = pane({summary, CheckoutNotesField{notes_, cartRepository_}, errorBanner()});
        const Node columns =
            Row{figures.expanded(3), VerticalDivider{}, pane({new CheckoutChoices(amounts_)}).expanded(4)}.align(
                Align::stretch);
        return Column{titleBar, columns.expanded()};
    }

    static Node pane(std::initializer_list<Node> sections)
    {
        return Scroll{Column{sections}.spacing(14_h).paddingBy(gutterAnd(12_h))}.expanded();
    }

    Node errorBanner() const
    {
        // Built anew for each text, so that each one is scrolled into view. It is shown in the window's language.
        return Keyed{select(checkout_, &CheckoutState::error), [](const std::optional<QString>& error) {
                         return error ? CheckoutErrorBanner{tr(ErrorMapper::translationKey(*error))} : Node{};
                     }};
    }

    QString describeSale() const
    {
        // Counts the cart's lines, not their quantities: one line of five equal items adds 1.
        QStringList parts{QString::number(cart_.state().items.size()) + ' ' + tr("products")()};
        if (state().isDineIn())
            parts << tr("typeInternal")()
                  << seatLabels(state().floors, state().selectedFloorId, state().selectedTableId);
        else
            parts << tr("typePickup")();
        return parts.join(" · ");
    }

    Node submitBar()
    {
        // The slow hint is held back during card processing, when the label asks for the card
        // instead.
        return new CheckoutSubmitButton({.label = [this] { return submitLabel(); },
                                         .enabled = [this] { return canSubmit(); },
                                         .busy = [this] { return busy(); },
                                         .payLater = [this] { return paysLater(); },
                                         .showSlowHint = [this] { return busy() && !state().nearpayProcessing; },
                                         .onPressed = [this] { spawn(guard_.run([this] { return submit(); })); }});
    }

    // The order of the cases matters. Card processing comes before busy, because a busy button has
    // an empty label and the request to tap the card would be lost. The empty text in turn makes
    // the button show its spinner alone.
    QString submitLabel() const
    {
        if (state().nearpayProcessing)
            return tr("tapCard");
        if (busy())
            return {};
        if (discountPending())
            return tr("discountPending");
        const Text total = money(cart_.state().total);
        if (paysLater())
            return tr("saveOrderPayLater") + " " + total;
        return isPhone() ? tr("confirmPayment") + " · " + total : tr("checkout") + " " + total;
    }

    bool isInsufficient() const { return amounts_.tender().isInsufficient(state().paymentMethod, cart_.state().total); }
    bool canSubmit() const { return !busy() && !discountPending() && !state().nearpayProcessing && !isInsufficient(); }

    // The checks run from cheap to slow, and each one that fails ends the attempt before the bloc
    // hears of it. The amounts are tested again after the wait, although canSubmit tested them
    // before the press.
    Action submit()
    {
        if (!auth::CashierModuleRestricted::canTakeOrders()) {
            auth::CashierModuleRestricted::refuse(this);
            co_return;
        }
        if (BlocScope::of<menu::BranchRepository>().needsBranchPick()) {
            AppToast::warning(this, tr("selectBranch"));
            co_return;
        }
        // The gate may take seconds, in which the cashier can close the dialog or change the amounts.
        if (!co_await cash_drawer::ensureCashDrawerOpen(this) || !isVisible() || isInsufficient())
            co_return;

        // Takes the focus out of a field still being edited before the amounts are read for the
        // event.
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        const AppSettingsState& app = BlocScope::of<AppSettingsBloc>().state();
        // The amounts go along as typed, read at this point and not when the button was pressed.
        checkout_.add(CheckoutSubmitted{.authState = BlocScope::of<auth::AuthBloc>().state(),
                                        .languageCode = app.locale,
                                        .settings = BlocScope::of<SettingsBloc>().state(),
                                        .localPrint = app.localPrintEnabled,
                                        .cashText = amounts_.cash(),
                                        .cardText = amounts_.card()});
    }

    void onSuccess(const CheckoutSuccess& success)
    {
        // An order saved for later has not been paid, so the customer display is not told of a
        // payment.
        if (success.kind != CheckoutSuccessKind::paidLater)
            BlocScope::of<customer_display::CustomerDisplayService>().notifyPaymentSuccess();
        handleCheckoutSuccess(this, success);
    }

    Closer<> close_;
    CheckoutBloc& checkout_ = BlocScope::of<CheckoutBloc>();
    const cart::CartBloc& cart_ = BlocScope::of<cart::CartBloc>();
    cart::CartRepository& cartRepository_ = BlocScope::of<cart::CartRepository>();
    // Kept here and not in the form, so that amounts and notes survive its rebuilding.
    TypedAmounts amounts_;
    Var<QString> notes_;
    AsyncActionGuard guard_;
};

} // namespace

Task<> showCheckoutDialog(QWidget* context)
{
    const QString name = "checkoutDialog";
    const auto build = [](const Closer<>& close) { return new CheckoutDialog(close); };
    if (isPhone()) {
        SheetOptions frame = PhoneSheetFrame(name);
        frame.maxWidth = boxWidth;
        // Returned without being awaited here, so a caller that awaits the task waits until the
        // sheet has closed.
        return withoutResult(showSheet(context, frame, build));
    }
    // Width and height are passed as functions, so that they can be worked out anew when the
    // screen size changes.
    const DialogOptions frame{
        .name = name, .width = boxWidth, .height = [] { return Length(screenHeight() * heightShare); }};
    return withoutResult(showDialog(context, frame, build));
}

void handleCheckoutSuccess(QWidget* view, const CheckoutSuccess& success)
{
    showCheckoutSuccessToast(view, success);
    // A binding and not a single test: if something lies over the dialog now, the test is repeated
    // when that changes, and the dialog closes then.
    bind(view, [view] {
        if (Navigator::isCurrent(view))
            Navigator::close(view);
    });
}

} // namespace vantrel::checkout
