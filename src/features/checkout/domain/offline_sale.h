#pragma once

#include "features/checkout/domain/sale.h"

namespace vantrel::checkout {

/// The make-order body that waits in the offline queue.
Json queueEntryOf(const Sale& sale);

/// The order that an offline sale's receipt prints. It is never sent.
orders::OrderModel buildOfflineOrder(const Sale& sale, const QString& localId, qint64 receiptNo, bool chargesVat);

} // namespace vantrel::checkout
