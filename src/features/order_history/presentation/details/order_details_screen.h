#pragma once

#include "core/utils/async_action_guard.h"
#include "features/order_history/presentation/details/order_details_cards.h"
#include "features/orders/domain/order_model.h"
#include "shared/ui.h"

namespace vantrel::order_history {

/// One order in full, with what can be done to it: reprint, cancel or refund, move to a stage, and for an unpaid
/// online order the switch between cash and network. A till order is read again once when the screen opens.
class OrderDetailsScreen : public View {
public:
    explicit OrderDetailsScreen(orders::OrderModel order);

private:
    Node topBar();
    PaymentSwitch paymentSwitch();
    Node wideLayout();
    Node phoneLayout();
    Node actionButtons();
    Node phoneBottomBar();
    Node cancelButton(Length height);
    Node actionMenuButton(bool phone);

    bool mayChange() const;
    bool isCancellable() const;
    bool showsActionMenu() const;
    void requestAction(const QString& action);
    void replaceOrder(orders::OrderModel order);

    Action refreshFromServer();
    Action handleAction(QString action);
    Action openActionMenu(QWidget* anchor);
    Action printOrder();

    Var<orders::OrderModel> order_;
    Var<std::optional<QString>> busyAction_;
    AsyncActionGuard guard_;
    /// Once an action has gone out, a re-read that answers later may be older than the action's answer.
    bool actionSent_ = false;
};

/// Pushes the details of `order` and completes when they are closed.
Future<> openOrderDetails(QWidget* context, orders::OrderModel order);

} // namespace vantrel::order_history
