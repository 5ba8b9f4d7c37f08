/*
 * Carries out what staff decide about online orders: accepting, rejecting, advancing, cancelling
 * and changing the payment method. The actions are coroutines that take their orders by value, so
 * the data outlives the click that started them while a dialog or a request is pending. Apart from
 * `gatedIds_` they leave the screen's state alone and send the change to the repository, whose
 * board the cards follow. Accepting and rejecting can cover several orders and report through
 * `tellOutcome`, while the others handle one order and report for themselves.
 */
#include "features/cash_drawer/presentation/cash_drawer_gate.h"
#include "features/online_orders/presentation/menu_orders_screen.h"
#include "features/orders/domain/order_texts.h"
#include "features/orders/presentation/order_labels.h"
#include "shared/widgets/scope_menu.h"

namespace vantrel::online_orders {
namespace {

/// The board lists the newest order first, and the kitchen should get the oldest first.
QStringList idsOldestFirst(const QList<orders::OrderModel>& orders)
{
    QStringList ids;
    // Prepending reverses the list: orders 3, 2, 1 on the board give the ids 1, 2, 3.
    for (const orders::OrderModel& order : orders)
        ids.prepend(order.id);
    return ids;
}

} // namespace

Action MenuOrdersScreen::accept(QList<orders::OrderModel> orders)
{
    const QStringList ids = idsOldestFirst(orders);
    // One paid order is enough to hold the whole batch for the drawer check, while a batch without
    // one goes straight to the repository.
    if (std::ranges::any_of(orders, &orders::OrderModel::paid)) {
        const QSet<QString> gated{ids.begin(), ids.end()};
        // Marks the ids so that `isBusy` covers these orders while the check is pending and the
        // repository has not heard of them yet.
        gatedIds_.set(gatedIds_() + gated);
        const bool drawerOpen = co_await cash_drawer::ensureCashDrawerOpen(this);
        // Takes out this batch alone, since another may still be waiting: {A, B, C} less {A, B}
        // leaves {C}. It comes before the early return, so a drawer that stays closed frees the
        // cards again.
        gatedIds_.set(gatedIds_() - gated);
        if (!drawerOpen)
            co_return;
    }
    const AnswerOutcome outcome = co_await repository_.acceptOrders(ids);
    tellOutcome(outcome, tr(ids.size() == 1 ? "menuOrderAccepted" : "menuOrdersAccepted"));
}

Action MenuOrdersScreen::reject(QList<orders::OrderModel> orders)
{
    const bool single = orders.size() == 1;
    const Text question = single ? tr("rejectOrderConfirm").with("number", orders::displayNumber(orders.first()))
                                 : tr("rejectOrdersConfirm").with("count", orders.size());
    const auto answer = co_await AppDialog::confirm(this, {.title = tr(single ? "rejectOrder" : "rejectOrders"),
                                                           .message = question,
                                                           .icon = Icons::block,
                                                           .confirmLabel = tr("reject"),
                                                           .cancelLabel = tr("back"),
                                                           .isDestructive = true});
    // Only an explicit yes goes on, and nothing has been sent up to here.
    if (answer != true)
        co_return;
    const AnswerOutcome outcome = co_await repository_.rejectOrders(idsOldestFirst(orders));
    tellOutcome(outcome, tr(single ? "menuOrderRejected" : "menuOrdersRejected"));
}

void MenuOrdersScreen::tellOutcome(const AnswerOutcome& outcome, const Text& done)
{
    // With 5 done and 0 failed the success text appears, with 0 done and 5 failed just the error,
    // and with 3 done and 2 failed the tally followed by the error.
    if (outcome.failed == 0) {
        AppToast::success(this, done);
    } else if (outcome.done == 0) {
        AppToast::error(this, outcome.error);
    } else {
        const Text tally = tr("menuOrdersPartlyDone").with("done", outcome.done).with("failed", outcome.failed);
        AppToast::error(this, tally + " " + outcome.error);
    }
}

Action MenuOrdersScreen::advance(orders::OrderModel order)
{
    const std::optional<QString> stage = nextStageOf(order);
    // Without a next stage there is nothing to send.
    if (!stage)
        co_return;
    // Failure arrives in two ways, as false or as an exception. Success shows no toast.
    try {
        if (!co_await repository_.updateProgress(order.id, *stage))
            AppToast::error(this, tr("actionFailed"));
    } catch (const std::exception& error) {
        AppToast::error(this, ErrorMapper::friendlyWrite(error));
    }
}

Action MenuOrdersScreen::cancel(orders::OrderModel order)
{
    const auto answer = co_await AppDialog::confirm(
        this, {.title = tr("cancelOrder"),
               .message = tr("menuOrderCancelConfirm").with("number", orders::displayNumber(order)),
               .icon = Icons::cancelOutlined,
               .confirmLabel = tr("cancelOrder"),
               .cancelLabel = tr("back"),
               .isDestructive = true});
    if (answer != true)
        co_return;
    if (co_await repository_.cancelOrder(order.id))
        AppToast::success(this, tr("orderCancelled"));
    else
        AppToast::error(this, tr("actionFailed"));
}

Action MenuOrdersScreen::changePayment(QWidget* anchor, orders::OrderModel order)
{
    QList<ScopeOption<QString>> methods;
    for (const QString method : {"cash", "network"})
        methods.append({method, orders::orderPaymentLabel(method, languageCode())});
    const QString current = orderDisplayPaymentType(order);
    const auto pick = co_await showScopeMenu(anchor, methods, current);
    // A closed menu, or a pick of the method already in force, sends no request.
    if (!pick || pick->value == current)
        co_return;

    // The result is the error itself, so an empty one means success.
    if (const auto error = co_await repository_.changePaymentMethod(order.id, pick->value))
        AppToast::error(this, orders::paymentChangeErrorMessage(*error));
    else
        AppToast::success(this, tr("paymentMethodChanged"));
}

} // namespace vantrel::online_orders
