/*
 * Keeps the server's latest answer per order id, lays it over listed copies, and drops it once a
 * finished page read later brings the same order.
 */
#include "features/order_history/domain/answered_orders.h"

namespace vantrel::order_history {

AnsweredOrders::AnsweredOrders(OrdersRepository& history)
    : pages_(history.changes().listen([&history, this] {
          const OrdersHistory& read = history.history();
          // A list that is still loading or has no read time proves nothing about the answers.
          if (read.lastUpdated && !read.isLoading)
              supersede(read.orders, *read.lastUpdated);
      }))
{}

void AnsweredOrders::record(const orders::OrderModel& answered, const QDateTime& at)
{
    answers_.insert(answered.id, {answered.status, answered.progress, answered.cancellable, answered.paid, at});
    revision_.set(revision_.get() + 1);
}

orders::OrderModel AnsweredOrders::applied(const orders::OrderModel& listed) const
{
    // The value is not used; the read makes a binding follow revision_ even when this order has no
    // answer.
    revision_.get();
    const auto found = answers_.constFind(listed.id);
    if (found == answers_.constEnd())
        return listed;
    orders::OrderModel shown = listed;
    shown.status = found->status;
    shown.progress = found->progress;
    shown.cancellable = found->cancellable;
    shown.paid = found->paid;
    return shown;
}

void AnsweredOrders::supersede(const QList<orders::OrderModel>& read, const QDateTime& readAt)
{
    bool forgot = false;
    for (const orders::OrderModel& order : read) {
        const auto found = answers_.constFind(order.id);
        // Strictly older: an answer stamped at the same moment as the read is kept.
        if (found != answers_.constEnd() && found->at < readAt) {
            answers_.erase(found);
            forgot = true;
        }
    }
    if (forgot)
        revision_.set(revision_.get() + 1);
}

} // namespace vantrel::order_history
