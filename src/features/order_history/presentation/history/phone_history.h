#pragma once

#include "features/order_history/presentation/orders_bloc.h"

#include <QDate>
#include <QSet>

namespace vantrel::order_history {

/// The phone's one endless list: every page merged in once, without repeats, restarted when the query changes.
class PhoneHistory {
public:
    /// Merges a state the list has not seen.
    void absorb(const OrdersState& state);
    /// The next page to ask for, once; nothing while one is asked for, loading, failed (unless `manual`) or done.
    std::optional<int> nextPage(const OrdersState& state, bool manual);

    const QList<orders::OrderModel>& orders() const { return shown_; }
    int loadedPage() const { return loadedPage_; }
    std::optional<int> pageBeingLoaded() const { return loading_; }
    /// How many of the orders at the front the last merge left as they were.
    qsizetype keptOrders() const { return kept_; }
    /// Counts the merges that changed the orders, so that a list sees a change without comparing every order.
    int revision() const { return revision_; }

private:
    static QString queryKeyOf(const OrdersState& state);

    QList<orders::OrderModel> shown_;
    /// The ids of `shown_`, kept with it so that a page is merged at the cost of its own orders.
    QSet<QString> seen_;
    int loadedPage_ = 0;
    std::optional<QString> queryKey_;
    std::optional<int> loading_;
    qsizetype kept_ = 0;
    int revision_ = 0;
};

/// "today" or "yesterday" by calendar days, else nothing.
std::optional<QString> dayLabelKey(QDate day, const QDateTime& now);
/// "14 March", with the year when it is not the current one.
QString dayMonth(QDate day, const QDateTime& now, const QString& languageCode);

} // namespace vantrel::order_history
