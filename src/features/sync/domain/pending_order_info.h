#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace vantrel::sync {

/// The values of a queue row's status.
namespace row_status {
inline const QString pending = "pending";
inline const QString failed = "failed";
/// The sale may have reached the server; only a person sends it again.
inline const QString needsReview = "needs_review";
inline const QString synced = "synced";
} // namespace row_status

namespace row_kind {
inline const QString order = "order";
inline const QString confirm = "confirm";
} // namespace row_kind

/// A row that has failed this often waits for a person.
inline constexpr int maxRetries = 5;

/// One row of the offline queue as the screens see it.
struct PendingOrderInfo {
    QString localId;
    QString status = row_status::pending;
    std::optional<QString> errorMessage;
    /// Unix seconds.
    qint64 createdAt = 0;
    int retryCount = 0;
    QString kind = row_kind::order;
    std::optional<QString> syncOrderRef;
    std::optional<qint64> receiptNo;
    std::optional<double> total;
    std::optional<qint64> itemCount;
    /// The order that the server had booked under the sale's key when it differs from the queued sale.
    std::optional<QString> bookedOrderNumber;
    std::optional<double> bookedTotal;

    bool isUnsynced() const { return status != row_status::synced; }
    bool needsReview() const { return status == row_status::needsReview; }
    bool isRetryable() const { return isUnsynced() && !needsReview() && retryCount < maxRetries; }
    bool isStuck() const { return isUnsynced() && !isRetryable(); }

    bool operator==(const PendingOrderInfo&) const = default;
};

} // namespace vantrel::sync
