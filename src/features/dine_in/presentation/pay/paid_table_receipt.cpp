/*
 * Prints the receipt of a paid table and then reloads the order history, in one coroutine that
 * holds its own `PaidTable`. The two stages are independent: a missing order or a failed print is
 * logged, and control still goes on to the history. The logged times count from `tapped`, so they
 * include whatever passed before this coroutine began.
 */
#include "features/dine_in/presentation/pay/paid_table_receipt.h"

#include "core/utils/dates.h"
#include "core/utils/zatca_qr.h"
#include "features/order_history/domain/orders_repository.h"
#include "features/printer/domain/print_paid_order_use_case.h"
#include "features/printer/domain/printer_logger.h"
#include "runtime/service_locator.h"

namespace vantrel::dine_in {
// The cast drops the fraction, so 1.9 ms gives 1. `start` must be a reading of the same clock as
// `monotonicNow()`, or the difference means nothing.
qint64 millisecondsSince(Duration start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(monotonicNow() - start).count();
}

// Taken by value so that the coroutine frame keeps the data alive across each `co_await`; `order`
// below is a reference into it.
Task<> finalizePaidTable(PaidTable paid)
{
    if (!paid.order || paid.order->items.isEmpty()) {
        printer::printerLog("🧾 PAY-TABLE: no printable order found after payment ❌");
    } else {
        const orders::OrderModel& order = *paid.order;
        printer::printerLog("⏱️ PAY-TABLE: order ready (", order.items.size(), " items) @",
                            millisecondsSince(paid.tapped), "ms → printing");
        try {
            // An order without taxes gets an empty VAT number. The QR code and the print call
            // share this one value, so they cannot disagree.
            const QString vatNumber = order.hasTaxes ? paid.vatNumber : QString{};
            const QString qr = ZatcaQr::forReceipt(AppDateUtils::fromUnix(order.time), paid.sellerName,
                                                   order.zatcaQrData, vatNumber, order.total, order.taxesAmount);
            co_await sl.get<printer::PrintPaidOrderUseCase>().call({.cashierName = paid.cashierName,
                                                                    .languageCode = paid.languageCode,
                                                                    .logo = paid.logo,
                                                                    .logoUrl = paid.logoUrl,
                                                                    .order = order,
                                                                    .qrData = qr,
                                                                    .restaurantNameAR = paid.restaurantNameAR,
                                                                    .restaurantNameEN = paid.restaurantNameEN,
                                                                    .vatNumber = vatNumber});
            printer::printerLog("⏱️ PAY-TABLE: ✅ print finished @", millisecondsSince(paid.tapped),
                                "ms (total from Pay tap)");
        } catch (const std::exception& failure) {
            printer::printerLog("⚠️ PAY-TABLE: finalize failed @", millisecondsSince(paid.tapped), "ms: ", failure);
        }
    }

    order_history::OrdersRepository& history = sl.get<order_history::OrdersRepository>();
    // With no list view counted, the fetch is skipped altogether.
    if (history.listViews() > 0) {
        try {
            co_await history.fetchOrders();
        } catch (const std::exception& failure) {
            printer::printerLog("🧾 PAY-TABLE: post-print Orders refresh failed: ", failure);
        }
    }
}

} // namespace vantrel::dine_in
