#pragma once

#include "features/sync/domain/pending_order_info.h"
#include "runtime/json.h"
#include "runtime/stream.h"
#include "runtime/task.h"

#include <QDateTime>

namespace vantrel::sync {

/// A sale that could not reach the server.
struct QueuedSale {
    /// The key of the online attempt, by which the server knows a sale that did arrive. May be empty.
    QString idempotencyKey;
    /// Unique in the queue.
    QString localId;
    /// The make-order body.
    Json body;
    std::optional<qint64> receiptNo;
    double total = 0;
};

/// A card payment whose confirmation could not reach the server.
struct QueuedConfirmation {
    QString localId;
    QString orderId;
    /// The order's number as the user knows it.
    QString orderRef;
    QString transactionId;
};

/// The offline queue: keeps sales on the disk and sends each of them to the server once.
class SyncRepository {
public:
    virtual ~SyncRepository() = default;

    virtual const Stream<>& changes() const = 0;
    virtual bool isSyncing() const = 0;
    /// The end of the last run that sent something.
    virtual std::optional<QDateTime> lastSyncTime() const = 0;
    /// Rows that have not been tried yet, or were reset.
    virtual int pendingCount() const = 0;
    /// Every row, newest first.
    virtual const QList<PendingOrderInfo>& pendingOrders() const = 0;
    int unsyncedCount() const { return countOf(&PendingOrderInfo::isUnsynced); }
    /// Rows that wait for a person.
    int stuckCount() const { return countOf(&PendingOrderInfo::isStuck); }

    /// These two throw exactly when the row was not stored, as for a local id that is already queued.
    virtual Task<> enqueuePendingOrder(QueuedSale sale) = 0;
    virtual Task<> enqueuePendingConfirmation(QueuedConfirmation confirmation) = 0;

    /// One run over the queue; ends at once during another run or while signed out. Only a database failure is thrown.
    virtual Task<> syncPendingOrders() = 0;
    virtual Task<> loadPendingOrders() = 0;
    /// Gives the row a fresh start.
    virtual Task<> retryOrder(QString localId) = 0;
    virtual Task<> deletePendingOrder(QString localId) = 0;

    /// `reload` is started after each run that sent something, because those sales change the open cash drawer.
    virtual void setDrawerReload(std::function<Task<>()> reload) = 0;

private:
    int countOf(bool (PendingOrderInfo::*test)() const) const
    {
        return static_cast<int>(std::ranges::count_if(pendingOrders(), test));
    }
};

} // namespace vantrel::sync
