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

    /// Throws `JsonError`.
    static QueuedRequest parse(const QString& orderData);

    bool isSale() const { return !confirmedOrderId; }
};

/// Fills in what `orderData` tells the screens, as far as it can be read.
void describeFrom(const QString& orderData, PendingOrderInfo& info);

} // namespace vantrel::sync
