#pragma once

#include "core/database/database_helper.h"
#include "features/sync/domain/pending_order_info.h"
#include "runtime/json.h"

#include <QDateTime>

namespace vantrel::sync {

/// A row that waits to be sent.
struct DueRow {
    QString localId;
    QString orderData;
    int retryCount = 0;
};

/// What a replay leaves in its row.
struct RowOutcome {
    QString status;
    std::optional<QString> errorMessage;
    int retryCount = 0;
    /// The row's new `order_data`; nothing keeps it as it is.
    std::optional<QString> orderData = {};
};

/// The queue's rows and the time of its last success, in the database. Failures are thrown.
class QueueStore {
public:
    explicit QueueStore(DatabaseHelper& db) : db_(db) {}

    Task<> insert(const QString& localId, const Json& orderData);
    /// Newest first.
    Task<QList<PendingOrderInfo>> all();
    /// The rows that are sent without a person asking, in the order they were queued.
    Task<QList<DueRow>> due();
    Task<> record(QString localId, RowOutcome outcome);
    /// Leaves a row alone that was sent meanwhile.
    Task<> reset(QString localId);
    Task<> remove(QString localId);
    Task<> removeSynced();

    Task<std::optional<QDateTime>> lastSyncTime();
    Task<> setLastSyncTime(const QDateTime& time);

private:
    DatabaseHelper& db_;
};

} // namespace vantrel::sync
