#pragma once

#include "features/tables/domain/table_payment.h"
#include "features/tables/domain/table_session.h"

namespace vantrel::tables {

/// Compares the paid invoice with what was charged. Any difference goes to the printer log; one that the cashier must
/// be warned of gives the booked amount.
std::optional<double> crossCheckInvoice(const TablePaymentResult& result, const TableSessionModel& bill,
                                        double charged);

/// The paid bill as one order to print, for the amount charged. Nothing when neither the bill nor the invoice has
/// lines.
std::optional<orders::OrderModel> receiptOrderOf(const TablePaymentResult& result, const TableSessionModel& bill,
                                                 const TablePayment& payment);

} // namespace vantrel::tables
