/*
 * Books a sale that is paid later, either as an order on the server or as a tab parked on this
 * device. The tab is chosen when the table already has one here, when the device is offline, or
 * when the request certainly never reached the server. A server order prints only its kitchen
 * ticket, as no payment has been made.
 */
#include "features/checkout/sale/sale_roads.h"

#include "core/network/connectivity_monitor.h"
#include "core/network/error_mapper.h"
#include "features/cart/domain/cart_parking.h"
#include "features/cart/domain/held_orders_repository.h"
#include "features/printer/domain/printer_logger.h"
#include "features/tables/domain/tables_repository.h"

namespace vantrel::checkout {

using printer::printerLog;

Task<SaleOutcome> SaleRoads::submitPaidLater(Submission submission)
{
    Sale& sale = submission.sale;
    if (co_await tabStaysOnDevice(sale))
        co_return keepTabOnDevice(sale);

    // The coupon waits for the table's payment.
    if (const QString code = sale.cart.couponCode.value_or(QString{}).trimmed(); !code.isEmpty()) {
        // Remembered before it is cleared, or the code would be lost to the later payment.
        with_.tables.rememberTableCoupon(sale.cart.tableId.value_or(QString{}), code);
        with_.cart.clearCoupon();
        // The sale is a separate copy, so clearing the shared cart alone would still send the
        // coupon with the order.
        sale.cart.coupon() = {};
    }

    printerLog("🛒 PAID-LATER: cart.paymentType=", sale.cart.paymentType,
               " | cash=0.0 | network=0.0 | total=", QString::number(sale.total), " | floor=", sale.cart.floorId,
               " | table=", sale.cart.tableId);
    printerLog("🛒 PAID-LATER: creating order...");
    try {
        // Must run before createOrder, because it compares this key with the one sent last.
        const bool mayBeRepeat = noteAttempt(sale);
        const orders::OrderModel order = co_await createOrder(sale);
        printerLog("🛒 PAID-LATER: order created id=", order.id, " | orderId=", order.orderId);
        spawn(with_.printing.printKitchenOnly({order, submission.event, sale.branch, sale.heldKitchen}));
        if (sale.cart.orderType == "internal")
            spawn(with_.tables.fetchFloors(sale.branchId));
        CheckoutSuccess success{CheckoutSuccessKind::paidLater, order.orderId};
        if (mayBeRepeat)
            success.bookedOtherwise = totalIfBookedOtherwise(sale, order);
        co_return SaleOutcome{.success = success};
    } catch (const std::exception& error) {
        printerLog("🛒 PAID-LATER: ERROR=", error);
        // Parking is allowed only if the request never arrived; otherwise the same goods could
        // stand both on the server and in a local tab.
        co_return ErrorMapper::neverReachedServer(error) ? keepTabOnDevice(sale)
                                                         : SaleOutcome{.error = ErrorMapper::friendlyWrite(error)};
    }
}

Task<bool> SaleRoads::tabStaysOnDevice(Sale sale)
{
    if (!sale.cart.tableId)
        co_return false;
    const std::optional<cart::HeldOrder> recalled = with_.held.recalled();
    // An existing local tab wins even when online. Connectivity is checked only for a table
    // without one.
    if ((recalled && recalled->details.dineInTableId) || with_.held.tabFor(*sale.cart.tableId))
        co_return true;
    co_return !co_await with_.connectivity.checkConnectivity();
}

SaleOutcome SaleRoads::keepTabOnDevice(const Sale& sale)
{
    // A dialog opened meanwhile has put the shared cart back on pickup.
    with_.cart.setOrderType(sale.cart.orderType);
    with_.cart.setDineIn(sale.cart.floorId, sale.cart.tableId);

    const auto numberOf = [&](const char* key) { return json::textOf(json::at(json::at(sale.dineIn, key), "number")); };
    // The table and floor set above must be in place first, since parkCart is given only their
    // printed numbers.
    const cart::HeldOrder tab = with_.parking.parkCart(numberOf("table"), numberOf("floor"));
    printerLog("🛒 PAID-LATER: kept on this device as #", tab.number, " at table ", tab.tableNumber);
    // No server order exists, so the tab's number serves as the order number shown.
    return {.success = CheckoutSuccess{CheckoutSuccessKind::paidLater, QString::number(tab.number)}};
}

} // namespace vantrel::checkout
