/*
 * Keeps the queue of unsent requests in `pending_orders` and the time of the last sync in
 * `sync_meta`. A row starts as pending with no retries, is handed out by `due`, and gets the
 * outcome of its replay from `record`. `reset` makes a row due again, and the remove methods take
 * rows out. Apart from the clearing of sent rows, changes to a queued row find it by its local id.
 */
#include "features/sync/data/queue_store.h"

#include "core/settings/stored_keys.h"
#include "features/sync/data/queued_request.h"
#include "runtime/clock.h"

namespace vantrel::sync {
namespace {

// A NULL column reads as empty text, so use this where the two need no telling apart.
QString textIn(const SqlRow& row, std::string_view column)
{
    return row.text(column).value_or(QString{});
}

int retryCountIn(const SqlRow& row)
{
    return static_cast<int>(row.integer("retry_count").value_or(0));
}

PendingOrderInfo infoOf(const SqlRow& row)
{
    PendingOrderInfo info{
        .localId = textIn(row, "local_id"),
        .status = textIn(row, "status"),
        .errorMessage = row.text("error_message"),
        .createdAt = row.integer("created_at").value_or(0),
        .retryCount = retryCountIn(row),
    };
    // Adds what is known from the JSON alone. If that cannot be read, the values from the columns
    // above still stand.
    describeFrom(textIn(row, "order_data"), info);
    return info;
}

} // namespace

Task<> QueueStore::insert(const QString& localId, const Json& orderData)
{
    // The JSON is encoded during this call, not when the returned task is awaited.
    return db_.insert("pending_orders", {{"local_id", localId},
                                         {"order_data", json::encode(orderData)},
                                         {"status", row_status::pending},
                                         {"created_at", nowSeconds()},
                                         {"retry_count", 0}});
}

Task<QList<PendingOrderInfo>> QueueStore::all()
{
    return db_.run([](SqlConnection& db) {
        QList<PendingOrderInfo> rows;
        // `created_at` counts whole seconds, so rows queued within the same second are put in
        // order by `rowid`.
        db.forEach("SELECT * FROM pending_orders ORDER BY created_at DESC, rowid DESC", {},
                   [&](const SqlRow& row) { rows.append(infoOf(row)); });
        return rows;
    });
}

Task<QList<DueRow>> QueueStore::due()
{
    return db_.run([](SqlConnection& db) {
        QList<DueRow> rows;
        // Failed rows come back until their count reaches `maxRetries`: a count one below it is
        // still picked, an equal one is not. A NULL count is taken as 0.
        db.forEach("SELECT * FROM pending_orders WHERE status IN (?, ?) AND IFNULL(retry_count, 0) < ? ORDER BY rowid",
                   {row_status::pending, row_status::failed, maxRetries}, [&](const SqlRow& row) {
                       rows.append({textIn(row, "local_id"), textIn(row, "order_data"), retryCountIn(row)});
                   });
        return rows;
    });
}

Task<> QueueStore::record(QString localId, RowOutcome outcome)
{
    // Needs a statement of its own, because binding an absent value in the shared one would
    // overwrite the stored order with NULL.
    if (outcome.orderData) {
        co_await db_.execute("UPDATE pending_orders SET status = ?, error_message = ?, retry_count = ?, order_data = ? "
                             "WHERE local_id = ?",
                             {outcome.status, outcome.errorMessage, outcome.retryCount, *outcome.orderData, localId});
        co_return;
    }
    co_await db_.execute("UPDATE pending_orders SET status = ?, error_message = ?, retry_count = ? WHERE local_id = ?",
                         {outcome.status, outcome.errorMessage, outcome.retryCount, localId});
}

Task<> QueueStore::reset(QString localId)
{
    // The status is tested inside the UPDATE, so nothing can mark the row as sent between the test
    // and the change. With the count back at 0, a row that had used up its retries is due again.
    co_await db_.execute("UPDATE pending_orders SET status = ?, error_message = NULL, retry_count = 0 WHERE local_id = "
                         "? AND status <> ?",
                         {row_status::pending, localId, row_status::synced});
}

Task<> QueueStore::remove(QString localId)
{
    co_await db_.execute("DELETE FROM pending_orders WHERE local_id = ?", {localId});
}

Task<> QueueStore::removeSynced()
{
    co_await db_.execute("DELETE FROM pending_orders WHERE status = ?", {row_status::synced});
}

Task<std::optional<QDateTime>> QueueStore::lastSyncTime()
{
    const auto row = co_await db_.queryOne("SELECT value FROM sync_meta WHERE key = ?", {keys::lastOrderSync.name});
    // Text that is not a valid time gives an invalid `QDateTime`, which ends as no time at all,
    // just like a missing row.
    const QDateTime time = row ? QDateTime::fromString(textIn(*row, "value"), Qt::ISODateWithMs) : QDateTime{};
    co_return time.isValid() ? std::optional{time} : std::nullopt;
}

Task<> QueueStore::setLastSyncTime(const QDateTime& time)
{
    // Replaces the earlier time under the same key. The text keeps the milliseconds and has to
    // stay in the format that `lastSyncTime` parses.
    return db_.insert("sync_meta",
                      {{"key", keys::lastOrderSync.name},
                       {"value", time.toString(Qt::ISODateWithMs)},
                       {"updated_at", time.toSecsSinceEpoch()}},
                      OnConflict::Replace);
}

} // namespace vantrel::sync
