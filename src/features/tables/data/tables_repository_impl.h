/*
 * Keeps the floors and the one bill on screen, and tells listeners through changes_ when either
 * may have changed. Calls go to the data source, and their results pass through the queued frees
 * or through screen_ before they are shown. Work on the floors and on the bill meets in
 * freeTableThenRefresh, which queues a free and fetches the floors again, sending the queue first
 * when online.
 */
#pragma once

#include "core/network/connectivity_monitor.h"
#include "features/cart/domain/held_orders_repository.h"
#include "features/tables/data/bill_on_screen.h"
#include "features/tables/data/floors_cache.h"
#include "features/tables/domain/table_stores.h"
#include "features/tables/domain/tables_data_source.h"
#include "features/tables/domain/tables_repository.h"
#include "runtime/future.h"

#include <QScopeGuard>

namespace vantrel::tables {

class TablesRepositoryImpl : public TablesRepository {
public:
    TablesRepositoryImpl(TablesDataSource& source, FloorsCache& cache, PendingTableFrees& frees, TableCoupons& coupons,
                         cart::HeldOrdersRepository& heldOrders, ConnectivityMonitor& connectivity);

    const Stream<>& changes() const override { return changes_; }
    bool isActing() const override { return isActing_; }
    std::optional<QString> actionError() const override { return actionError_; }
    bool isOnline() const override { return connectivity_.isOnline(); }

    const Floors& floors() const override { return floors_; }
    bool isLoading() const override { return isLoading_; }
    std::optional<QString> error() const override { return error_; }
    std::optional<QString> selectedFloorId() const override { return selectedFloorId_; }
    int totalTablesCount() const override;
    int occupiedCount() const override;
    // A queued free outweighs the server's flag, but a tab parked on this device outweighs both. A
    // table the server calls occupied counts as free once its free is queued, unless it has such a
    // tab.
    bool isTableOccupied(const Table& table) const override;

    Task<> fetchFloors(std::optional<QString> branchId = {}) override;
    void selectFloor(const QString& floorId) override;
    Task<Floors> loadCachedFloors(QString branchId) override { return cache_.load(std::move(branchId)); }
    Task<Floors> fetchAndCacheFloors(QString branchId) override;
    // Without a connection, true means that the change was accepted on this device; a free is then
    // queued for later.
    Task<bool> setTableOccupied(std::optional<QString> branchId, QString floorId, bool occupied,
                                QString tableId) override;
    Task<> sendPendingFrees() override;
    Floors withQueuedFrees(Floors floors) const override { return frees_.applyTo(std::move(floors)); }
    Task<> occupyForPaidSale(std::optional<QString> branchId, QString floorId, QString tableId) override;
    void rememberTableCoupon(const QString& tableId, const QString& code) override { coupons_.remember(tableId, code); }

    const std::optional<TableSessionModel>& bill() const override { return screen_.bill(); }
    std::optional<QString> billTableId() const override;
    bool isBillLoading() const override { return screen_.isLoading(); }
    bool billUnknown() const override { return screen_.isUnknown(); }

    Task<> openTableSession(QString floorId, QString tableId) override;
    Task<bool> refreshCurrentSession() override;
    void clearSession() override;
    Task<std::optional<orders::OrderModel>> addItemsToCurrentTable(TableRound round) override;
    Task<bool> removeOrderFromCurrentTable(QString orderId) override;
    Task<CancelledOrders> cancelAllOrdersOnTable(QString floorId, QString tableId) override;
    std::optional<QString> payRefusal(const ExpectedBill& expected) const override;
    Task<std::optional<TablePaymentResult>> payCurrentTable(ExpectedBill expected, TablePayment payment) override;

private:
    /// `isActing` holds for as long as the result lives.
    [[nodiscard]] auto beginAction()
    {
        // The result must be kept in a named variable: dropping it would end the action at once.
        setActing(true);
        return qScopeGuard([this] { setActing(false); });
    }
    void setActing(bool acting);

    Task<> showCachedFloors(int fetch, QString branchId);
    // Does not emit; the caller does so once the rest of its state is set.
    void showFloors(const Floors& floors);
    void markOccupied(const TableRef& table, bool occupied);
    bool setOccupiedOffline(const TableRef& table, bool occupied);
    // Withdraws a queued free of the table before occupying it, and queues it again if the occupy
    // fails.
    Task<bool> sendOccupy(QString floorId, QString tableId);
    Task<> freeTableThenRefresh(TableRef table);

    struct BillRead {
        // False by default, so a default BillRead stands for a failed read, distinct from a
        // successful one that found no bill.
        bool succeeded = false;
        std::optional<TableSessionModel> bill;
    };
    /// A read right after a round may not show the bill yet, and must not take it off the screen.
    enum class WhenNoBill { Apply, KeepShown };

    Task<BillRead> reread(TableRef table, WhenNoBill whenNoBill = WhenNoBill::Apply);
    Task<> rereadThenFreeIfEmpty(TableRef table);
    void noteFailedWrite(const std::exception& failure, const std::optional<TableRef>& table);
    void doubtBill(const TableRef& table);
    Task<bool> tryRemove(QString orderId, bool paid);
    void closePaidBill(const TableRef& table);

    // The stores and services are owned elsewhere and must outlive this object and its spawned
    // tasks.
    TablesDataSource& source_;
    FloorsCache& cache_;
    PendingTableFrees& frees_;
    TableCoupons& coupons_;
    cart::HeldOrdersRepository& heldOrders_;
    ConnectivityMonitor& connectivity_;

    // The floors as shown, with queued frees already applied, not the server's plain answer.
    Floors floors_;
    bool isLoading_ = false;
    std::optional<QString> error_;
    std::optional<QString> selectedFloorId_;
    // Used by fetches that name no branch, such as the one after a payment. A different branch
    // empties the floors before its own are fetched.
    std::optional<QString> lastBranchId_;
    /// The answer to an older fetch is dropped.
    int latestFloorsFetch_ = 0;
    // Keeps one sender at a time; a second call returns at once and leaves the queue to the first.
    bool isSendingFrees_ = false;
    /// The table whose free is on its way, and the word that it has landed.
    std::optional<QString> freeBeingSent_;
    // Replaced for each free sent and completed even when it fails, or a waiting sendOccupy would
    // never go on.
    Completer<> freeLanded_;

    bool isActing_ = false;
    std::optional<QString> actionError_;
    BillOnScreen screen_;

    Stream<> changes_;
    // Members are destroyed in reverse order, so the subscriptions, whose listeners use this
    // object, go before the state above.
    Subscription connectivityWatch_;
    Subscription tabsWatch_;
};

} // namespace vantrel::tables
