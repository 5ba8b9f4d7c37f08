#pragma once

#include "features/order_history/domain/orders_history.h"
#include "runtime/stream.h"
#include "runtime/task.h"

namespace vantrel::order_history {

/// Exactly one of the two is set.
struct OrdersExportResult {
    std::optional<QString> path;
    std::optional<QString> error;

    bool operator==(const OrdersExportResult&) const = default;
};

/// The history of the tills' orders, and what can be done to one of them.
class OrdersRepository {
public:
    virtual ~OrdersRepository() = default;

    virtual const OrdersHistory& history() const = 0;
    virtual const Stream<>& changes() const = 0;

    /// Never fails: a failure becomes `history().error`.
    virtual Task<> fetchOrders(int page = 1) = 0;
    /// Without `fetch`, a request under way is dropped and none is made.
    virtual void setHistoryFilters(const OrdersHistoryFilters& filters, bool fetch = true) = 0;
    virtual void setSearch(const std::optional<OrdersSearch>& search, bool fetch = true) = 0;
    virtual void setPageSize(int size) = 0;
    virtual void setStatusFilter(const std::optional<QString>& status) = 0;

    /// A branch change refetches only while a history screen is attached. Gives the count before.
    virtual int attachListView() = 0;
    virtual void detachListView() = 0;
    virtual int listViews() const = 0;

    /// Nothing on any failure.
    virtual Task<std::optional<orders::OrderModel>> fetchOrderDetails(QString id) = 0;
    /// Cancels the order, or returns it. Nothing when the server did not.
    virtual Task<std::optional<orders::OrderModel>> cancelOrder(QString id, bool returned) = 0;
    /// Returns every round of the order's bill. Throws when the server did not.
    virtual Task<orders::OrderModel> returnTableBill(orders::OrderModel order) = 0;
    /// Moves the order, or each round of its bill, to that step. Stops at the first failure.
    virtual Task<bool> updateBillProgress(orders::OrderModel order, QString progress) = 0;
    /// Notes a payment that the server already holds.
    virtual void markOrderPaid(const orders::OrderModel& order) = 0;
    /// Saves every order that the filters, status and search match as a spreadsheet. Never fails.
    virtual Task<OrdersExportResult> exportOrders() = 0;
};

} // namespace vantrel::order_history
