#pragma once

#include "features/orders/domain/order_model.h"

namespace vantrel::orders {

/// What a sale asked the server for, to be held against the order booked under its key.
struct AskedSale {
    double total = 0;
    bool payLater = false;
};

/// The booked order's total when it is not the sale that was asked for: another total, or paid where a tab was
/// asked for or the other way round. A sale changed after a send without an answer is answered with the earlier one.
std::optional<double> totalIfBookedOtherwise(const AskedSale& asked, const OrderModel& booked);

} // namespace vantrel::orders
