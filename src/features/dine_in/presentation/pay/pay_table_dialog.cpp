/*
 * Runs the payment of one table's whole bill: a dialog collects coupon, method and amounts, and
 * one coroutine takes the money and books the sale. The bill's totals come from the session given
 * at opening, and the coupon section feeds the discount back into the amount due. On payment the
 * bill is refreshed and checked, the card is charged if needed, the charge is held under the
 * bill's key, and then the server books it. A held charge outlives a failed booking, so the next
 * attempt books it again instead of charging the card twice. Drawer reload and receipt follow a
 * successful booking.
 */
#include "features/dine_in/presentation/pay/pay_table_dialog.h"

#include "core/auth/till.h"
#include "core/network/error_mapper.h"
#include "core/utils/async_action_guard.h"
#include "core/utils/currency.h"
#include "core/utils/money.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/cart/domain/cart_remote_data_source.h"
#include "features/cash_drawer/domain/cash_drawer_repository.h"
#include "features/cash_drawer/presentation/cash_drawer_gate.h"
#include "features/checkout/domain/nearpay_logger.h"
#include "features/checkout/presentation/dialog/checkout_banners.h"
#include "features/checkout/presentation/dialog/pay_dialog_shell.h"
#include "features/checkout/presentation/dialog/payment_method_tabs.h"
#include "features/dine_in/presentation/pay/paid_table_receipt.h"
#include "features/dine_in/presentation/pay/pay_table_cards.h"
#include "features/dine_in/presentation/pay/table_coupon_section.h"
#include "features/printer/domain/printer_logger.h"
#include "features/tables/domain/held_card_charges.h"
#include "features/tables/domain/table_stores.h"
#include "features/tables/domain/table_tender.h"
#include "features/tables/domain/tables_repository.h"
#include "runtime/clock.h"
#include "shared/ui.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

namespace vantrel::dine_in {
namespace {

using checkout::terminalError;
using checkout::terminalLog;
using tables::HeldCardCharge;
using tables::HeldCardCharges;
using tables::TableSessionEntity;

// The longest that a payment waits for the bill to refresh before checking it with what is known
// by then.
constexpr Duration refreshLimit = 5s;
constexpr Duration bookedOtherNotice = 12s;
constexpr Color warningOrange{0xFFEF6C00};

// Its state lives in reactive variables that the child nodes read through lambdas, so a change of
// discount, method or held charge reaches total, tabs and button without a rebuild of the dialog.
// While a charge is held, method, amounts and coupon are frozen, because the card has already been
// charged for them.
class PayTableDialog : public View {
public:
    PayTableDialog(TableSessionEntity session, TableCardCharge charge, Closer<bool> close)
        : session_(std::move(session)),
          charge_(std::move(charge)),
          close_(std::move(close)),
          bill_(HeldCardCharges::tableBill(session_.currentGroupId, session_.id))
    {
        // A charge held for this bill wins over the coupon kept for the session: the retry must
        // book the coupon and amounts that the card was charged for.
        const std::optional<HeldCardCharge> held = heldCharges_.of(bill_);
        if (held)
            restoreHeld(*held);
        else
            coupon_.set(keptCoupon());

        // The coupon is checked on opening just when no charge is held, since a held one brings
        // its discount along. The slow hint stays away while the terminal runs, when the wait is
        // for the card.
        Node{new checkout::PayDialogShell({.title = tr("payTotal"),
                                           .busy = [this] { return busy(); },
                                           .onClose = close_.with(false),
                                           .body = body(!held),
                                           .footer = footer(),
                                           .showHeaderDivider = false,
                                           .showSlowHint = [this] { return busy() && !terminalRunning_(); },
                                           .cardCharged = [this] { return held_().has_value(); }})}
            .attachTo(this);
        onceShown([this] { showBillFirst(); });
    }

private:
    /// The amount fields scroll themselves into view as they appear; the dialog opens on the bill all the same. Queued
    /// twice, to come after theirs.
    void showBillFirst()
    {
        QMetaObject::invokeMethod(
            this,
            [this] {
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        if (auto* body = findChild<QScrollArea*>())
                            body->verticalScrollBar()->setValue(0);
                    },
                    Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    }

    // The guard covers the whole run of pay(), including the wait for the cash drawer, while
    // paying_ starts after it. After a success paying_ stays set, so the dialog remains busy until
    // it is gone.
    bool busy() const { return guard_.isRunning() || paying_(); }
    // Stays true between a failed booking and its retry, when busy() is already false.
    bool locked() const { return busy() || held_().has_value(); }

    double total() const
    {
        // A discount larger than the bill leaves nothing to pay, not a negative amount: 115 less
        // 15 gives 100, and 115 less 120 gives 0.
        const double left = session_.grandTotal - discount_();
        return left > 0 ? toHalala(left) : 0;
    }

    tables::TableTender tender() const
    {
        // Taken afresh from the current fields on each call, so a caller that needs one consistent
        // state, as pay() does, must keep its own copy.
        return {.method = method_(),
                .cashText = cash_(),
                .cardText = card_(),
                .total = total(),
                .chargeHeld = held_().has_value(),
                .terminalReady = terminal_.isReady()};
    }

    QString keptCoupon() const
    {
        // A failed lookup leaves the coupon field empty and the bill can still be paid.
        try {
            return BlocScope::of<tables::TableCoupons>().codeFor(session_.id).value_or(QString{});
        } catch (const std::exception&) {
            return {};
        }
    }

    void restoreHeld(const HeldCardCharge& held)
    {
        // Runs before the body is built. The coupon section takes its starting text from coupon_,
        // so the restored code does not look like an edit, which would drop the discount set here.
        held_.set(held);
        method_.set(held.method());
        discount_.set(held.discount);
        coupon_.set(held.coupon.value_or(QString{}));
        // The cash part of a split is shown with two decimals, 30 as 30.00; a charge without cash
        // leaves the field empty.
        if (held.cashPaid > 0)
            cash_.set(QString::number(held.cashPaid, 'f', 2));
    }

    Node body(bool autoApply)
    {
        // The section writes to coupon_ itself, but the discount comes back through onDiscount. It
        // is disabled once a charge is held, as a changed code would no longer match the amount
        // charged.
        const Node coupon = new TableCouponSection({.coupon = coupon_,
                                                    .grandTotal = session_.grandTotal,
                                                    .onDiscount = [this](double discount) { onDiscount(discount); },
                                                    .enabled = [this] { return !locked(); },
                                                    .autoApply = autoApply},
                                                   BlocScope::of<cart::CartRemoteDataSource>());
        return Column{
            PayTableTotalCard{session_, [this] { return discount_(); }},
            PayTableCustomerCard{session_},
            PayTableOrdersSummary{session_},
            coupon.named("tableCoupon"),
            methodArea(),
        }
            .spacing(isPhone() ? 12_pd : 12_h);
    }

    Node methodArea()
    {
        const Node tabs = new checkout::PaymentMethodTabs({
            .total = [this] { return total(); },
            .selectedMethod = [this] { return method_(); },
            .cashController = cash_,
            .cardController = card_,
            .onMethodSelected = [this](const QString& method) { onMethodSelected(method); },
            .onCashChanged = [this](const QString&) { autoFillCardFromCash(); },
            .onCardChanged = [this](const QString&) { autoFillCashFromCard(); },
            .showShortWarning = [this] { return tender().showsShortWarning(); },
            .deliveryApps = QList<DeliveryApp>{},
        });
        // The widget itself is switched off, which stops all input in the tabs at once; the lower
        // opacity below marks just the held state, not a payment in progress.
        QWidget* tabsWidget = tabs.widget();
        bind(tabsWidget, [this, tabsWidget] { tabsWidget->setEnabled(!locked()); });
        // Built anew for each text, so that a screen reader hears each one. It is shown in the window's language.
        const Node error =
            Keyed{[this] { return error_(); },
                  [](const std::optional<QString>& text) {
                      return text ? checkout::CheckoutErrorBanner{tr(ErrorMapper::translationKey(*text))} : Node{};
                  }};
        return Column{tabs.opacity([this] { return held_() ? 0.55 : 1.0; }).named("tablePayMethods"), error}.spacing(
            10);
    }

    Node footer()
    {
        // The guard is what ties a press to a payment run; pay() is spawned, so the press returns
        // at once and the button follows busy() and terminalRunning_.
        return PayTableButton{{.amount = [this] { return total(); },
                               .busy = [this] { return busy(); },
                               .terminalRunning = [this] { return terminalRunning_(); },
                               .insufficient = [this] { return tender().isPaymentInsufficient(); },
                               .onPressed = [this] { spawn(guard_.run([this] { return pay(); })); }}};
    }

    void onMethodSelected(const QString& method)
    {
        // Amounts typed for one method mean nothing for another, so both fields start empty, and
        // an error about the earlier choice goes too.
        method_.set(method);
        cash_.set({});
        card_.set({});
        error_.set(std::nullopt);
    }

    void autoFillCardFromCash()
    {
        // Outside a split the card field is left alone, so typing cash for a plain cash payment
        // does not fill in a card amount.
        if (method_.get() == "cash-card")
            card_.set(tender().cardFromCash());
    }

    void autoFillCashFromCard() { cash_.set(tender().cashFromCard()); }

    // A split typed before the coupon changed would no longer add up to what is due.
    void onDiscount(double discount)
    {
        // An unchanged discount stops here and leaves the typed amounts as they are.
        if (!discount_.set(discount))
            return;
        // The reads below must not subscribe a reactive caller to the method and amount fields.
        const Untracked untracked;
        // The cash part is kept and the card part worked out again for the new total. A split with
        // both fields still empty stays empty.
        if (method_.get() == "cash-card" && !(cash_.get().isEmpty() && card_.get().isEmpty()))
            autoFillCardFromCash();
    }

    /// A translation key, or a sentence of the server, the terminal or `ErrorMapper`.
    void fail(const QString& message)
    {
        // Frees the button for another try. A held charge is left in place, so that try takes the
        // retry path in pay().
        paying_.set(false);
        error_.set(message);
    }

    Task<> pay();

    // The bill as it stood on opening. It is not updated here; pay() compares it with the
    // refreshed one.
    TableSessionEntity session_;
    TableCardCharge charge_;
    Closer<bool> close_;
    // The key under which a charge for this bill is held and found again when the dialog is
    // reopened. It is built from session_, so it must stay declared after it.
    QString bill_;
    HeldCardCharges& heldCharges_ = BlocScope::of<HeldCardCharges>();
    const checkout::NearpayRepository& terminal_ = BlocScope::of<checkout::NearpayRepository>();

    Var<QString> cash_;
    Var<QString> card_;
    Var<QString> coupon_;
    Var<QString> method_{"cash"};
    Var<bool> paying_;
    Var<bool> terminalRunning_;
    Var<std::optional<QString>> error_;
    Var<double> discount_;
    // The approved charge that is not booked yet. While it is set, the inputs are locked and pay()
    // does not go to the terminal.
    Var<std::optional<HeldCardCharge>> held_;
    AsyncActionGuard guard_;

    // A free function taking a guarded pointer, so it can go on after the dialog is destroyed; it
    // needs friendship to reach terminalRunning_ and fail().
    friend Task<std::optional<checkout::NearpayChargeResult>> runTerminalCharge(QPointer<PayTableDialog>, bool, double,
                                                                                TableCardCharge);
};

/// Logs an approved charge that is still not booked.
void traceUnbooked(const std::optional<HeldCardCharge>& held, bool dialogGone)
{
    // Without a held charge no card money is at stake, so there is nothing to trace.
    if (held)
        terminalError("PAY_TABLE: pay FAILED after APPROVED charge — held for the retry",
                      dialogGone ? " (dialog gone)" : "", " | ", held->trail());
}

/// Charges the card on the terminal; nothing, with the reason shown, when it was not approved.
Task<std::optional<checkout::NearpayChargeResult>>
runTerminalCharge(QPointer<PayTableDialog> dialog, bool couponUnapplied, double total, TableCardCharge charge)
{
    // With a code in the field but no discount, the server might book another amount than the card
    // was charged. The dialog is used unchecked here, as the caller has tested it and nothing has
    // been awaited since.
    if (couponUnapplied) {
        dialog->fail("couponApplyBeforeCard");
        co_return std::nullopt;
    }
    dialog->terminalRunning_.set(true);
    const checkout::NearpayChargeResult result = co_await charge(total, "PAY_TABLE");
    if (dialog)
        dialog->terminalRunning_.set(false);
    // Returned even when the dialog is gone: the money has been taken, and the caller must still
    // hold and book it.
    if (result.kind == checkout::NearpayChargeResult::Kind::approved)
        co_return result;
    if (dialog)
        dialog->fail(result.errorMessage);
    co_return std::nullopt;
}

// Each wait may outlive the dialog. Once the payment is sent, what needs no screen (the held charge, the logs, the
// drawer and the receipt) still happens; only what the dialog shows is dropped.
Task<> PayTableDialog::pay()
{
    // Must be tested after each co_await before any member is touched; the members die with the
    // dialog.
    const QPointer<PayTableDialog> self{this};
    if (!co_await cash_drawer::ensureCashDrawerOpen(this) || !self)
        co_return;
    paying_.set(true);
    error_.set(std::nullopt);

    // From here to the checks, all that the rest of the payment needs is copied into locals. Later
    // edits in the fields cannot change a running payment, and the booking can finish without the
    // dialog.
    const auth::AuthState signedIn = BlocScope::of<auth::AuthBloc>().state();
    const QString language = languageCode();
    const double due = total();
    const tables::TableTender typed = tender();
    const QString coupon = coupon_.get().trimmed();
    const double discount = discount_.get();
    std::optional<HeldCardCharge> held = held_.get();
    const QString bill = bill_;
    // Carries the grand total before the discount, while due is what remains after it; the two
    // differ whenever a coupon is applied.
    const tables::ExpectedBill expected{.groupId = session_.currentGroupId, .total = session_.grandTotal};
    // True for a code that brought no discount, for example one still unchecked because the coupon
    // list did not load. Cash may still go ahead with it; a card charge is refused.
    const bool couponUnapplied = !coupon.isEmpty() && !(discount > 0);
    const TableCardCharge charge = charge_;
    HeldCardCharges& heldCharges = heldCharges_;
    const std::optional<QString> sentCoupon = coupon.isEmpty() ? std::nullopt : std::optional{coupon};

    // The held charge was taken for a fixed amount. If the amount due no longer matches it,
    // booking would record a sum other than the one charged, so the retry stops and the charge
    // stays held.
    if (held && !held->coversTotal(due)) {
        terminalError("PAY_TABLE: retry BLOCKED — bill is now ", tables::shortestNumber(due),
                      ", the held charge was taken for another | ", held->trail());
        fail("cardChargedTotalChanged");
        co_return;
    }

    const Duration tapped = monotonicNow();
    printer::printerLog("⏱️ PAY-TABLE: Pay tapped (t=0)");
    const bool retry = held.has_value();
    try {
        tables::TablesRepository& tables = sl.get<tables::TablesRepository>();
        tables::TablePayment payment{.couponCode = sentCoupon, .total = due};
        // A first attempt checks the bill and takes the money. A retry skips all of it, above all
        // the terminal, because the card has already been charged.
        if (!retry) {
            try {
                // Just the timeout is swallowed. Another failure of the refresh reaches the outer
                // catch and ends the payment before any money is taken.
                co_await withTimeout(tables.refreshCurrentSession(), refreshLimit);
            } catch (const TimeoutException&) {
                // What the refresh found is checked below; a slow one is not waited for.
            }
            // Nothing has been charged yet, so a closed dialog simply ends the payment here.
            if (!self)
                co_return;
            // Must come before the terminal: a bill that can no longer be paid as expected has to
            // be refused while no card has been charged.
            if (const std::optional<QString> refusal = tables.payRefusal(expected)) {
                fail(*refusal);
                co_return;
            }
            const tables::TenderBooking booking = tables::bookingOf(typed);
            if (booking.refusal) {
                fail(*booking.refusal);
                co_return;
            }
            payment.paymentType = booking.paymentType;
            payment.cashPaid = booking.cashPaid;
            payment.networkPaid = booking.networkPaid;
            if (booking.onTerminal) {
                const auto approved = co_await runTerminalCharge(self, couponUnapplied, due, charge);
                // The reason is already on screen, set by runTerminalCharge, and nothing was
                // charged that would have to be held.
                if (!approved)
                    co_return;
                payment.transactionId = approved->transactionId;
                payment.rrn = approved->rrn;
                // Held before the booking is sent and whether or not the dialog still exists. If
                // the booking then fails, reopening the same bill finds the charge; holding it
                // later would lose it in that gap.
                held = heldCharges.hold(bill, {.transactionId = approved->transactionId,
                                               .rrn = approved->rrn,
                                               .total = due,
                                               .paymentType = "card",
                                               .cashPaid = booking.cashPaid,
                                               .networkPaid = booking.networkPaid,
                                               .coupon = sentCoupon,
                                               .discount = sentCoupon ? discount : 0});
                if (self) {
                    // Takes the focus out of the amount fields before held_ locks them.
                    if (QWidget* focused = QApplication::focusWidget())
                        focused->clearFocus();
                    held_.set(held);
                }
            }
        } else {
            terminalLog("PAY_TABLE: retry reuses the held charge | ", held->trail());
            // Built from the held charge and not from the fields, so the server gets the same
            // transaction, coupon and amounts as in the first attempt. The total is the one that
            // passed the check above.
            payment = {.couponCode = held->coupon,
                       .paymentType = held->paymentType,
                       .rrn = held->rrn,
                       .transactionId = held->transactionId,
                       .cashPaid = held->cashPaid,
                       .networkPaid = held->networkPaid,
                       .total = due};
        }

        const std::optional<tables::TablePaymentResult> result = co_await tables.payCurrentTable(expected, payment);
        printer::printerLog("⏱️ PAY-TABLE: payCurrentTable returned @", millisecondsSince(tapped), "ms");
        // No result and an unsuccessful one are treated alike. The charge is not released, so the
        // next press books it again.
        if (!result || !result->success) {
            traceUnbooked(held, !self);
            if (self)
                fail(tables.actionError().value_or(QStringLiteral("error")));
            co_return;
        }

        // Released once the server has confirmed the sale, and not earlier, or a failed booking
        // would leave a charged card without a record to retry from.
        heldCharges.release(bill);
        // The server booked an amount other than the one due, so the cashier is shown both. The
        // notice needs the dialog as its context and therefore comes before closing.
        if (result->bookedOther && self) {
            const QString notice = tr("tableBookedOther")()
                                       .replace("{booked}", CurrencyHelper::format(language, *result->bookedOther))
                                       .replace("{charged}", CurrencyHelper::format(language, due));
            AppToast::show(
                this, notice,
                {.background = warningOrange, .icon = Icons::warningAmberRounded, .duration = bookedOtherNotice});
        }
        printer::printerLog("⏱️ PAY-TABLE: sale recorded, dialog popping @", millisecondsSince(tapped), "ms");
        // Not awaited, so neither the drawer reload nor the receipt below delays the closing of
        // the dialog.
        spawn(sl.get<cash_drawer::CashDrawerRepository>().loadActiveDrawer());
        if (self)
            close_(true);

        // From here on only locals are read, as the dialog may already be gone.
        const std::optional<RestaurantEntity>& restaurant = signedIn.restaurant;
        const Json branch = tillBranch();
        spawn(finalizePaidTable({.cashierName = signedIn.user ? signedIn.user->username : QString{},
                                 .languageCode = language,
                                 .logo = signedIn.logoBytes.value_or(QByteArray{}),
                                 .logoUrl = restaurant ? restaurant->logo : std::nullopt,
                                 .order = result->receiptOrder,
                                 .restaurantNameAR = restaurant ? restaurant->nameAR : QString{},
                                 .restaurantNameEN = restaurant ? restaurant->nameEN : QString{},
                                 .sellerName = restaurant ? restaurant->sellerNameAt(branch) : QString{},
                                 .tapped = tapped,
                                 .vatNumber = restaurant ? restaurant->vatNumberAt(branch) : QString{}}));
    } catch (const std::exception& failure) {
        // Covers failures before and after the charge: held is empty in the first case and nothing
        // is logged, while in the second the charge stays held for the retry.
        traceUnbooked(held, !self);
        if (self)
            fail(ErrorMapper::friendly(failure));
    }
}

} // namespace

Task<bool> showPayTableDialog(QWidget* context, tables::TableSessionEntity session, TableCardCharge charge)
{
    DialogOptions frame = checkout::PayDialogShell::frame("payTableDialog");
    // The frame does not let itself be dismissed, so the dialog ends through its own close action,
    // a booked payment or the loss of the asking screen.
    frame.dismissible = false;
    // The dialog goes with the screen that asked for it; a payment on its way still books without it.
    const auto build = [session = std::move(session), charge = std::move(charge),
                        asker = QPointer{context}](const Closer<bool>& close) {
        auto* dialog = new PayTableDialog(session, charge, close);
        // Queued, so the dialog closes from the event loop and not in the middle of the asker's
        // destruction. With the dialog as receiver, the connection ends when the dialog does.
        if (asker)
            QObject::connect(asker, &QObject::destroyed, dialog, [close] { close(); }, Qt::QueuedConnection);
        return dialog;
    };
    // A close without a value, as when the asking screen goes away, counts as not paid for the
    // caller, even if a payment already sent is still being booked.
    const std::optional<bool> paid = co_await showDialog<bool>(context, frame, build);
    co_return paid.value_or(false);
}

} // namespace vantrel::dine_in
