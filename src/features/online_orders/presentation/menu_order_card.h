#pragma once

#include "features/orders/domain/order_model.h"
#include "shared/kit/node.h"

namespace vantrel::online_orders {

/// One online order, with the actions that its state allows.
struct MenuOrderCard : Node {
    struct Options {
        Prop<orders::OrderModel> order;
        /// What its age is measured against.
        Prop<QDateTime> now;
        Prop<bool> showBranch;
        /// Without it the card has no controls.
        Prop<bool> mayAct;
        Prop<bool> isBusy;
        Prop<bool> isSelected;
        std::function<void(bool)> onSelected;
        Callback onAccept;
        Callback onReject;
        Callback onAdvance;
        Callback onCancel;
        std::function<void(QWidget* anchor)> onChangePayment;
        /// A tap on the card outside its controls.
        Callback onOpen;
    };

    explicit MenuOrderCard(const Options& options);
};

} // namespace vantrel::online_orders
