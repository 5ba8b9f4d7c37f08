#pragma once

#include "features/orders/domain/order_model.h"
#include "shared/kit/node.h"
#include "shared/kit/view.h"

namespace vantrel::kitchen {

/// How long an order has waited, against the board's thresholds.
enum class Urgency { onTime, warning, late };

/// `late` from `red` seconds on, else `warning` from `amber` on.
Urgency urgencyOf(qint64 elapsedSeconds, int amberSeconds, int redSeconds);
/// "4:07", "59:59", "1:00:00": always in ASCII digits, left to right.
QString waitingTimeText(qint64 elapsedSeconds);

/// One order on the kitchen board, meant to be read across a kitchen: its number, its wait, its lines and one large
/// button that moves it on. Only its outline and its timer follow the clock.
class KitchenTicketCard : public View {
public:
    struct Options {
        Prop<orders::OrderModel> order;
        /// The board's clock, in Unix seconds, replaced every second.
        Prop<qint64> clock;
        Prop<int> amberSeconds;
        Prop<int> redSeconds;
        /// As tall as its content; otherwise it fills its cell and its content scrolls.
        bool fitContent = true;
        /// Its position on the whole board, oldest first; 0 for none.
        Prop<int> boardNumber = 0;
        Prop<bool> showBranch = false;
        /// Without it the card has no button.
        std::function<void(const orders::OrderModel&)> onAction;
    };

    /// Narrower than this, every size takes its compact step.
    static constexpr Length compactBelow = 260_w;

    explicit KitchenTicketCard(Options options);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Node headline();
    Node timerPill();
    Node chips();
    Node lines();
    Node line(const orders::OrderItemModel& item);
    Node actionButton();

    /// How long the order has waited: the clock's bindings read only these, never the whole order.
    qint64 elapsed() const;
    Urgency urgency() const;

    Options options_;
    Var<bool> compact_{false};
    Var<qint64> orderTime_{0};
};

} // namespace vantrel::kitchen
