/*
 * Runs the screen of one table, with the menu beside a cart panel on wide windows and above a
 * bottom bar on narrow ones. All parts share one round draft and call back through actions_, so
 * sending, paying and cancelling happen here. The bill is requested once the screen is shown, and
 * the actions that need it fetch it through sessionOf when they run. Payment or a complete
 * cancellation closes the screen.
 */
#include "features/dine_in/presentation/session/table_session_screen.h"

#include "core/auth/access.h"
#include "core/network/error_mapper.h"
#include "features/auth/presentation/apps/cashier_module_restricted.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/cart/domain/cart_repository.h"
#include "features/checkout/domain/nearpay_repository.h"
#include "features/dine_in/presentation/pay/pay_table_dialog.h"
#include "features/dine_in/presentation/session/session_bars.h"
#include "features/dine_in/presentation/session/session_cart.h"
#include "features/dine_in/presentation/session/session_cart_sheet.h"
#include "features/dine_in/presentation/session/session_menu_area.h"
#include "features/dine_in/presentation/session/session_orders_sheet.h"
#include "features/dine_in/presentation/session/table_session_view.h"
#include "features/menu/domain/branch_repository.h"
#include "features/tables/domain/table_rounds.h"

namespace vantrel::dine_in {
namespace {

constexpr Color cancelledGreen{0xFF1B5E20};

/// These texts are written here in both languages rather than translated, as the table's notices always were.
QString inLanguage(const QString& arabic, const QString& english)
{
    return languageCode() == "ar" ? arabic : english;
}

// Serves as the key of the body: 599 gives the narrow layout and 600 the wide one, and the body is
// rebuilt when the answer changes.
bool isWide()
{
    return screenWidth() >= 600;
}

// Shared ownership, because the menu, the cart panel, the bottom bar and the cart sheet all work
// on the same round.
RoundDraft makeDraft(const TableSessionTarget& target)
{
    return std::make_shared<tables::TableRoundDraft>(sl.get<cart::PrivateCartFactory>(),
                                                     sl.get<tables::SendTableRoundUseCase>(),
                                                     sl.get<menu::BranchRepository>(), target.floorId, target.tableId);
}

} // namespace

Future<> openTableSession(QWidget* context, TableSessionTarget target)
{
    return Navigator::of(context).push(new TableSessionScreen(std::move(target)), "tableSession");
}

// The draft is made from the member target_, as the parameter has been moved from by then. This
// relies on target_ being declared before draft_ in the class, since members are initialised in
// that order.
TableSessionScreen::TableSessionScreen(TableSessionTarget target)
    : target_(std::move(target)), draft_(makeDraft(target_))
{
    setObjectName("tableSessionScreen");
    decoration = {.fill = AppColors::scaffoldBg};
    // Evaluated at each tap and not once here, so the user signed in at that moment is the one who
    // counts.
    const auto mayCancel = [] { return Access::canCancelTableOrders(BlocScope::of<auth::AuthBloc>().state().user); };
    actions_ = {
        .showOrders = [this] { showOrders(); },
        .addRound = [this] { addItemsToTable(); },
        .cancelOrders =
            [this, mayCancel] {
                if (mayCancel())
                    cancelTable();
                else
                    showNoPermissionToChangeStatus(this);
            },
        .pay = [this] { payTable(); },
    };

    Column{
        TableSessionAppBar{target_, actions_},
        Keyed{isWide, [this](bool wide) { return body(wide); }}.expanded(),
    }
        .attachTo(this);
    // Started only after the screen is shown; until the bill arrives, sessionOf gives nothing for
    // this table and the actions that need a bill do nothing.
    onceShown([this] { spawn(tables_.openTableSession(target_.floorId, target_.tableId)); });
}

// Takes 32% of the window within 380 to 460: a window of 1000 gives 320, raised to 380; 1300 gives
// 416; 1600 gives 512, cut to 460.
int TableSessionScreen::cartPanelWidth(int windowWidth)
{
    return std::clamp(qRound(windowWidth * 0.32), 380, 460);
}

Node TableSessionScreen::menuArea()
{
    // One menu per language, kept across rebuilds so that the chosen category stays.
    return Keyed{[] { return languageCode(); },
                 [this](const QString&) {
                     // The restricted view takes the menu's place for a user who may not take
                     // orders. A rebuilt menu gets the same draft, so changing the language does
                     // not lose the round.
                     return When{auth::CashierModuleRestricted::canTakeOrders,
                                 [this] { return new SessionMenuArea(draft_); },
                                 [] { return new auth::CashierModuleRestricted; }};
                 }};
}

Node TableSessionScreen::body(bool wide)
{
    if (wide) {
        return Row{menuArea().expanded(), VerticalDivider{},
                   Node{new SessionCartPanel(draft_, target_.tableId, actions_)}.width(
                       [] { return Length{double(cartPanelWidth(screenWidth()))}; })}
            .align(Align::stretch);
    }
    // Reads the cart through watched(), so the button comes with the first line and goes with the
    // last.
    const auto showsFab = [this] {
        return auth::CashierModuleRestricted::canTakeOrders() && !watched(draft_).cart().items().isEmpty();
    };
    return Column{
        Stack{menuArea(),
              When{showsFab, [this] { return SessionCartFab{draft_, [this] { openCartSheet(); }}.padding(16_pd); }}
                  .pinned(Align::end, Align::end)}
            .expanded(),
        new SessionBottomInfoBar(draft_, target_.tableId, actions_),
    };
}

void TableSessionScreen::openCartSheet()
{
    showSessionCartSheet(this, draft_, actions_.addRound);
}

void TableSessionScreen::showOrders()
{
    // Nothing opens while the repository holds no bill or another table's.
    if (std::optional<tables::TableSessionEntity> session = sessionOf(target_.tableId))
        showSessionOrdersSheet(this, std::move(*session));
}

// An empty round ends silently before the right to take orders is checked. After sending there are
// four outcomes: no result, which says nothing; a result without an order, which is an error; an
// earlier version booked; and success.
Action TableSessionScreen::addItemsToTable()
{
    if (draft_->cart().items().isEmpty())
        co_return;
    if (!auth::CashierModuleRestricted::canTakeOrders()) {
        auth::CashierModuleRestricted::refuse(this);
        co_return;
    }
    // The round reaches the bill, its ticket prints and its coupon is kept even when this screen has gone by then;
    // only the notice and the clearing need it.
    const std::optional<tables::TableRoundDraft::Sent> sent = co_await draft_->send(languageCode());
    if (!sent)
        co_return;
    if (!sent->order) {
        AppToast::error(this, tr(ErrorMapper::translationKey(sent->error.value_or(QStringLiteral("error")))));
        co_return;
    }
    // Has to come before the success notice, because an order is present in this case too.
    if (sent->earlierVersionBooked) {
        // What that version lacks is left in the round; sending it is the waiter's own choice.
        const Text notice = tr("roundBookedEarlierVersion").with("number", sent->order->orderId.value_or(QString{}));
        AppToast::show(this, notice, {AppColors::danger, Icons::errorOutline, 12s});
        co_return;
    }
    AppToast::show(this, tr("orderAddedToTable"), {.background = AppColors::accent});
}

Action TableSessionScreen::payTable()
{
    std::optional<tables::TableSessionEntity> session = sessionOf(target_.tableId);
    if (!session)
        co_return;
    // The dialog is given the card charge as a function, so the repository is looked up only when
    // a charge is made.
    const TableCardCharge charge = [](double amount, QString logTag) {
        return sl.get<checkout::NearpayRepository>().chargeNearpay(amount, std::move(logTag));
    };
    // Only a completed payment closes the screen; otherwise the table stays open with its bill.
    const bool paid = co_await showPayTableDialog(this, std::move(*session), charge);
    if (paid)
        Navigator::close(this);
}

// Confirms, cancels all the table's orders and reports the result. The count in the question is
// taken before the wait, while the figures reported afterwards come from the repository's answer.
Action TableSessionScreen::cancelTable()
{
    const std::optional<tables::TableSessionEntity> session = sessionOf(target_.tableId);
    const int count = orderCount(session);
    const QString c = QString::number(count);
    const auto answer = co_await AppDialog::confirm(
        this,
        {.title = inLanguage("إلغاء الطلبات", "Cancel orders"),
         .message = inLanguage("سيتم إلغاء " + c + " طلب" + (count > 1 ? "ات" : "") + " غير مدفوعة. هل أنت متأكد؟",
                               c + " unpaid order" + (count > 1 ? "s" : "") + " will be cancelled. Are you sure?"),
         .note = inLanguage("ستُفرَّغ الطاولة بعد إلغاء طلباتها.", "The table is freed once its orders are cancelled."),
         .icon = Icons::warningRounded,
         .confirmLabel = inLanguage("نعم، ألغِ الطلبات", "Yes, cancel orders"),
         .cancelLabel = tr("no"),
         .accentColor = AppColors::danger,
         .isDestructive = true});
    if (answer != true)
        co_return;

    // Declared outside the try block because the counts are read after it.
    tables::CancelledOrders done;
    try {
        done = co_await tables_.cancelAllOrdersOnTable(target_.floorId, target_.tableId);
    } catch (const std::exception& failure) {
        // The exception ends here as a notice, and the screen stays open.
        AppToast::error(this, tr(ErrorMapper::translationKey(ErrorMapper::friendly(failure))));
        co_return;
    }
    const QString cancelled = QString::number(done.success);
    // A partial failure keeps the screen open for another try. With 2 cancelled and 1 failed the
    // warning names both numbers, and the closing below is not reached.
    if (done.failed > 0) {
        const QString failed = QString::number(done.failed);
        AppToast::warning(
            this, inLanguage("تم إلغاء " + cancelled + " طلب، فشل إلغاء " + failed + ". الرجاء المحاولة مرة أخرى.",
                             cancelled + " cancelled, " + failed + " failed. Please try again."));
        co_return;
    }
    AppToast::show(this, inLanguage("تم إلغاء " + cancelled + " طلب", cancelled + " orders cancelled"),
                   {.background = cancelledGreen});
    Navigator::close(this);
}

} // namespace vantrel::dine_in
