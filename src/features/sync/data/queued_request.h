#pragma once

#include "features/sync/domain/sync_repository.h"

namespace vantrel::sync {

/// A queue row's `order_data` is the request's body plus bookkeeping keys, which all begin with "_sync".
Json orderDataOf(QueuedSale sale);
Json orderDataOf(const QueuedConfirmation& confirmation);

/// A row's `order_data` taken apart for sending.
struct QueuedRequest {
    /// The order to confirm; nothing for a sale.
    std::optional<QString> confirmedOrderId;
    QString idempotencyKey;
    /// Without the bookkeeping keys.
    Json body;
    /// The sale's total as queued.
    std::optional<double> total;

    /// Throws `JsonError`.
    static QueuedRequest parse(const QString& orderData);

    bool isSale() const { return !confirmedOrderId; }
};

/// A queued sale whose key the server had booked as another order: its number and total.
struct BookedOtherwise {
    QString orderNumber;
    double total = 0;

    bool operator==(const BookedOtherwise&) const = default;
};

/// The row's `order_data` with that order noted, for a person to settle.
QString withBookedOtherwise(const QString& orderData, const BookedOtherwise& booked);

/// Fills in what `orderData` tells the screens, as far as it can be read.
void describeFrom(const QString& orderData, PendingOrderInfo& info);

} // namespace vantrel::sync
