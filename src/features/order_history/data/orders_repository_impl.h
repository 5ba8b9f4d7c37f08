/*
 * Keeps one history snapshot in memory and hands it out by reference, beside a stream that
 * listeners follow for changes. The filter, search, paging and status setters share that snapshot
 * with the fetching coroutines, which carry a request number so that a late result can be told
 * from a current one. The two data sources, the report files, the branches and the event bus are
 * held by reference and have to outlive the repository.
 */
#pragma once

#include "core/events/app_event_bus.h"
#include "features/menu/domain/branch_repository.h"
#include "features/order_history/data/orders_remote_data_source.h"
#include "features/order_history/domain/orders_repository.h"
#include "features/orders/domain/orders_local_data_source.h"
#include "features/reports/domain/report_file_store.h"

namespace vantrel::order_history {

class OrdersRepositoryImpl : public OrdersRepository {
public:
    OrdersRepositoryImpl(OrdersRemoteDataSource& remote, orders::OrdersLocalDataSource& local,
                         reports::ReportFileStore& files, menu::BranchRepository& branches, AppEventBus& bus);

    const OrdersHistory& history() const override { return history_; }
    const Stream<>& changes() const override { return changes_; }

    Task<> fetchOrders(int page = 1) override;
    void setHistoryFilters(const OrdersHistoryFilters& filters, bool fetch = true) override;
    void setSearch(const std::optional<OrdersSearch>& search, bool fetch = true) override;
    void setPageSize(int size) override;
    void setStatusFilter(const std::optional<QString>& status) override;

    // Post-increment gives the count before this view, so 0 marks the first one attached.
    int attachListView() override { return listViews_++; }
    // Stops at 0, so a detach without an attach cannot leave -1 for the next attach to report.
    void detachListView() override { listViews_ = std::max(0, listViews_ - 1); }
    int listViews() const override { return listViews_; }

    Task<std::optional<orders::OrderModel>> fetchOrderDetails(QString id) override;
    Task<std::optional<orders::OrderModel>> cancelOrder(QString id, bool returned) override;
    Task<orders::OrderModel> returnTableBill(orders::OrderModel order) override;
    Task<bool> updateBillProgress(orders::OrderModel order, QString progress) override;
    void markOrderPaid(const orders::OrderModel& order) override;
    Task<OrdersExportResult> exportOrders() override;

    /// Throws for a range that has a start but no end.
    static QString exportFileName(const OrdersHistoryFilters& filters);

private:
    /// The filters, the status and the search.
    QueryParams historyQuery() const;
    /// Nothing when the cache cannot be read.
    Task<std::optional<QList<orders::OrderModel>>> cachedOrders();
    // The request number comes by value, so it can still be compared with latestRequest_ after a
    // suspension.
    Task<> loadPage(int request, int page, bool unfiltered);
    Task<> showFailure(int request, QString sentence, bool unfiltered);
    void fetchFirstPage();
    void startOver(bool fetch);
    void followBranch();

    /// Gives the changed entry; nothing when the order is not listed.
    std::optional<orders::OrderModel> changeListed(const QString& id, const orders::OrderChanges& changes);
    void dropFromUnpaid(const QString& id);

    OrdersRemoteDataSource& remote_;
    orders::OrdersLocalDataSource& local_;
    reports::ReportFileStore& files_;
    menu::BranchRepository& branches_;
    AppEventBus& bus_;

    OrdersHistory history_;
    int listViews_ = 0;
    std::optional<QString> lastBranchId_;
    /// Whatever arrives for an older request is dropped.
    int latestRequest_ = 0;

    Stream<> changes_;
    // Declared last and so destroyed first, while the snapshot and the stream above still exist.
    Subscription branchWatch_;
};

} // namespace vantrel::order_history
