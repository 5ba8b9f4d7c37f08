/*
 * Listens to two sources: recorded sales, which it tries to attach to the open drawer, and queue
 * changes, from which it detects that the offline queue has just emptied. A drain with an open
 * drawer triggers a count of the unassigned orders, published through a variable and a stream.
 */
#include "features/cash_drawer/domain/cash_drawer_order_linker.h"

#include "features/sync/domain/sync_repository.h"
#include "runtime/log.h"

namespace vantrel::cash_drawer {
namespace {

bool movedCash(const OrderSaleRecorded& sale)
{
    const QString type = sale.paymentType.value_or("").trimmed().toLower();
    return sale.cashPaid > 0 || type == "cash" || type == "cash-card";
}

/// Nothing for a sale whose money never came to the till.
std::optional<QString> drawerType(const OrderSaleRecorded& sale)
{
    // Cash is tested first, so a "cash-card" sale stays "menu" even when its menu payment method
    // is "network".
    if (movedCash(sale))
        return "menu";
    if (sale.menuPaymentMethod == "network")
        return "menu-network";
    return std::nullopt;
}

} // namespace

// The subscriptions are declared last in the class, so the members their listeners use are
// initialised before them and destroyed after them.
CashDrawerOrderLinker::CashDrawerOrderLinker(AppEventBus& bus, CashDrawerRepository& repository,
                                             sync::SyncRepository& queue)
    : repository_(repository),
      queue_(queue),
      sales_(bus.on<OrderSaleRecorded>().listen([this](const OrderSaleRecorded& sale) { spawn(onSale(sale)); })),
      queueChanges_(queue.changes().listen([this] { spawn(onSyncChanged()); }))
{}

// The sale is taken by value, since the coroutine still reads it after waiting.
Task<> CashDrawerOrderLinker::onSale(OrderSaleRecorded sale)
{
    const auto type = drawerType(sale);
    if (!type)
        co_return;
    const bool attached = repository_.hasActiveDrawer() && co_await repository_.attachOrderById(sale.orderId, *type);
    debugPrint("Order " + sale.orderId + (attached ? " is in the drawer" : " is left without a drawer"));
}

Task<> CashDrawerOrderLinker::onSyncChanged()
{
    const int pending = queue_.pendingCount();
    // The exchange stores the new count on every call, before any early return. Going from 3 to 0
    // is a drain, 0 to 0 is not, and the initial -1 keeps a first reading of 0 from counting as
    // one.
    const bool drained = std::exchange(lastPendingCount_, pending) > 0 && pending == 0;
    if (!drained || !repository_.hasActiveDrawer())
        co_return;

    const auto waiting = static_cast<int>((co_await repository_.loadAvailableOrders()).items.size());
    if (unassignedCount_.set(waiting))
        unassignedChanged_.emit(waiting);
}

} // namespace vantrel::cash_drawer
