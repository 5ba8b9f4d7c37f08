#pragma once

#include "core/network/api_client.h"
#include "core/network/connectivity_monitor.h"
#include "features/sync/data/queue_store.h"
#include "features/sync/domain/sync_repository.h"

#include <QSet>

namespace vantrel::sync {

/// A row leaves the queue only after the server has answered for it. If the program dies in between, the row is sent
/// again under the same idempotency key, and the server answers with the order it already has.
class SyncRepositoryImpl : public SyncRepository {
public:
    SyncRepositoryImpl(ApiClient& api, ConnectivityMonitor& connectivity, DatabaseHelper& db);

    const Stream<>& changes() const override { return changes_; }
    bool isSyncing() const override { return isSyncing_; }
    std::optional<QDateTime> lastSyncTime() const override { return lastSyncTime_; }
    int pendingCount() const override;
    const QList<PendingOrderInfo>& pendingOrders() const override { return rows_; }

    Task<> enqueuePendingOrder(QueuedSale sale) override;
    Task<> enqueuePendingConfirmation(QueuedConfirmation confirmation) override;
    Task<> syncPendingOrders() override;
    Task<> loadPendingOrders() override;
    Task<> retryOrder(QString localId) override;
    Task<> deletePendingOrder(QString localId) override;
    void setDrawerReload(std::function<Task<>()> reload) override { drawerReload_ = std::move(reload); }

private:
    enum class RowResult { Synced, Failed, Offline, Unreadable, BookedOtherwise };

    Task<> start();
    Task<> restore();
    bool hasRetryableRows() const;
    Task<> enqueue(QString localId, Json orderData);
    Task<> replayDueRows();
    Task<RowResult> replayRow(DueRow row);

    ApiClient& api_;
    ConnectivityMonitor& connectivity_;
    QueueStore store_;
    std::function<Task<>()> drawerReload_;

    bool isSyncing_ = false;
    std::optional<QDateTime> lastSyncTime_;
    QList<PendingOrderInfo> rows_;
    /// A run works from the rows it read at its start, and must not send one that a person has deleted since.
    QSet<QString> deletedDuringRun_;
    /// Rows retried by hand during a run: their retries count from nought, and another run follows.
    QSet<QString> retriedDuringRun_;

    Stream<> changes_;
    Subscription connectivityWatch_;
    Timer retryTimer_;
};

} // namespace vantrel::sync
