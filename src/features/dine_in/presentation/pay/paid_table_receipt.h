#pragma once

#include "features/orders/domain/order_model.h"
#include "runtime/clock.h"
#include "runtime/task.h"

namespace vantrel::dine_in {

/// What the receipt of a table that was just paid is printed from, taken before its dialog closed.
struct PaidTable {
    QString cashierName;
    QString languageCode;
    QByteArray logo;
    std::optional<QString> logoUrl;
    /// Nothing when the payment gave no printable order.
    std::optional<orders::OrderModel> order;
    QString restaurantNameAR;
    QString restaurantNameEN;
    QString sellerName;
    /// When the pay button was pressed, on the monotonic clock.
    Duration tapped{};
    QString vatNumber;
};

/// For the stopwatch lines of the printer log.
qint64 millisecondsSince(Duration start);

/// Prints the receipt, then refreshes the orders history when one is on screen. Nothing waits for it, and nothing
/// it meets reaches the screen: failures go to the printer log.
Task<> finalizePaidTable(PaidTable paid);

} // namespace vantrel::dine_in
