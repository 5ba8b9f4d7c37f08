#pragma once

#include "features/order_history/domain/orders_repository.h"
#include "runtime/reactive.h"

#include <QDateTime>
#include <QHash>

namespace vantrel::order_history {

/// What the server last answered about orders changed on this device: their status, stage, cancellable and paid.
/// The lists hold copies read before the change (an online order, an earlier page on a phone), so each shows its
/// orders through this until a read made after the answer brings the order again.
class AnsweredOrders {
public:
    explicit AnsweredOrders(OrdersRepository& history);

    void record(const orders::OrderModel& answered, const QDateTime& at);
    /// The order as listed, with the answer laid over it. A binding that calls this follows the answers.
    orders::OrderModel applied(const orders::OrderModel& listed) const;
    /// Changes with every answer recorded or forgotten; a binding that reads it follows the answers.
    int revision() const { return revision_.get(); }

private:
    /// Forgets the answers about these orders that are older than a read made at `readAt`.
    void supersede(const QList<orders::OrderModel>& read, const QDateTime& readAt);

    struct Answer {
        QString status;
        std::optional<QString> progress;
        std::optional<bool> cancellable;
        bool paid = false;
        QDateTime at;

        bool operator==(const Answer&) const = default;
    };

    QHash<QString, Answer> answers_;
    /// Read by `applied`, so that bindings follow the answers.
    Var<int> revision_;
    Subscription pages_;
};

} // namespace vantrel::order_history
