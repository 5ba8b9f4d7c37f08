/*
 * Keeps the checkout dialog's choices and the shared cart in step, so that prices follow the order
 * type, table and payment method picked. Each event handler emits a new state and writes the
 * matching values to the cart. Opening a dialog resets both sides together, then replays a waiting
 * table as ordinary events. Floors are read from the cache and then fetched, with a running number
 * that discards outdated answers.
 */
#include "features/checkout/presentation/checkout_bloc.h"

#include "core/auth/till.h"
#include "core/utils/delivery_apps.h"
#include "core/utils/money.h"
#include "core/utils/text.h"
#include "features/cart/domain/cart_repository.h"
#include "features/cart/domain/held_orders_repository.h"
#include "features/menu/domain/branch_repository.h"
#include "features/orders/domain/order_model.h"
#include "features/tables/domain/tables_repository.h"
#include "runtime/best_effort.h"

namespace vantrel::checkout {

CheckoutBloc::CheckoutBloc(cart::CartRepository& cart, cart::HeldOrdersRepository& held,
                           menu::BranchRepository& branches, const menu::MenuRepository& menu,
                           tables::TablesRepository& tables, SaleRoads& roads, AppEventBus& bus)
    : cart_(cart), held_(held), branches_(branches), menu_(menu), tables_(tables), roads_(roads), bus_(bus)
{}

void CheckoutBloc::handle(CheckoutEvent event)
{
    dispatch(std::move(event), [this](auto e) { return on(std::move(e)); });
}

void CheckoutBloc::on(CheckoutStarted)
{
    ++openDialogs_;
    // Makes any floors read that an earlier dialog started outdated, so its answer can't land in
    // this fresh state.
    ++floorsRead_;
    // Everything returns to its default except the running sale, which belongs to the bloc and not
    // to the dialog.
    CheckoutState fresh{.submitInFlight = saleInFlight_};
    // The stored error is taken out whether or not it is shown. It appears only if the cart still
    // has the key of the failed sale, so a new cart doesn't inherit it.
    if (const auto unseen = std::exchange(unseenError_, std::nullopt);
        unseen && unseen->cartKey == cart_.idempotencyKey())
        fresh.error = unseen->text;
    emit(fresh);

    // The cart may hold choices from an earlier dialog, so it is set to the same defaults as the
    // fresh state.
    cart_.setOrderType(fresh.orderType);
    cart_.setDineIn({}, {});
    cart_.setPaymentType(fresh.paymentMethod);
    cart_.setUseNearpay(false);
    // The order matters: the type comes first, and the floor comes before the table because
    // choosing a floor clears the table.
    if (const auto table = tableToOpenOn()) {
        add(CheckoutOrderTypeChanged{"internal"});
        add(CheckoutFloorChanged{table->floorId});
        add(CheckoutTableChanged{table->tableId});
    }
}

void CheckoutBloc::on(CheckoutDialogClosed)
{
    openDialogs_ = std::max(openDialogs_ - 1, 0);
    // The cart that stays behind is priced as an ordinary sale again.
    if (openDialogs_ == 0 && !saleInFlight_ && DeliveryApps::isMethod(state().paymentMethod))
        cart_.setPaymentType("cash");
}

Task<> CheckoutBloc::on(CheckoutOrderTypeChanged event)
{
    CheckoutState next = state();
    next.orderType = event.orderType;
    // Dine-in can't keep a delivery method, and any other order type can't keep pay-later. Either
    // clash falls back to cash, in the state and in the cart.
    if (next.isDineIn() ? DeliveryApps::isMethod(next.paymentMethod) : next.paymentMethod == "pay-later") {
        next.paymentMethod = "cash";
        cart_.setPaymentType("cash");
    }
    emit(next);

    cart_.setOrderType(next.orderType);
    if (!next.isDineIn()) {
        cart_.setDineIn({}, {});
        co_return;
    }
    cart_.setDineInServiceFee(dineInServiceFee());
    cart_.setDineIn(next.selectedFloorId, next.selectedTableId);
    co_await on(CheckoutFloorsRetried{});
}

void CheckoutBloc::on(CheckoutPaymentMethodChanged event)
{
    emitWith([&](CheckoutState& next) { next.paymentMethod = event.method; });
    // The cart knows a terminal payment as "card" plus a flag, while the state keeps "nearpay" so
    // the dialog can tell the two apart.
    const bool onTerminal = event.method == "nearpay";
    cart_.setPaymentType(onTerminal ? "card" : event.method);
    cart_.setUseNearpay(onTerminal);
    // Nothing is tendered at the till for these methods, so amounts typed under an earlier method
    // must not remain.
    if (event.method == "pay-later" || DeliveryApps::isMethod(event.method)) {
        cart_.setCashPaid(0);
        cart_.setNetworkPaid(0);
    }
}

void CheckoutBloc::on(CheckoutFloorChanged event)
{
    // A table belongs to its floor, so the old table is dropped. The cart gets the new pair only
    // when a table is picked.
    emitWith([&](CheckoutState& next) {
        next.selectedFloorId = event.floorId;
        next.selectedTableId.reset();
    });
}

void CheckoutBloc::on(CheckoutTableChanged event)
{
    emitWith([&](CheckoutState& next) { next.selectedTableId = event.tableId; });
    cart_.setDineIn(state().selectedFloorId, event.tableId);
}

Task<> CheckoutBloc::on(CheckoutFloorsRetried)
{
    const std::optional<QString> branchId = branches_.selectedBranchId();
    if (!branchId)
        co_return;
    // Only the latest read may show its result: if read 3 starts while read 2 waits, read 2 finds
    // a different number and is ignored.
    const int read = ++floorsRead_;
    const auto show = [&](const std::optional<tables::Floors>& floors) {
        if (read != floorsRead_)
            return;
        emitWith([&](CheckoutState& next) {
            next.floorsLoading = false;
            // A failed fetch marks the floors as stale but leaves those already shown in place.
            next.floorsStale = !floors;
            if (floors)
                next.floors = tables_.withQueuedFrees(*floors);
        });
    };

    emitWith([](CheckoutState& next) {
        next.floorsLoading = true;
        next.floorsStale = false;
    });
    // Cached floors end the loading state at once, and the fetch below then replaces them or marks
    // them stale.
    if (const auto cached = co_await bestEffort(tables_.loadCachedFloors(*branchId)); cached && !cached->isEmpty())
        show(cached);
    show(co_await bestEffort(tables_.fetchAndCacheFloors(*branchId)));
}

std::optional<TableChoice> CheckoutBloc::tableToOpenOn()
{
    // Taken out even when the recalled order's own table wins, so it can't surface in a later
    // checkout.
    const std::optional<TableChoice> pending = std::exchange(pendingCheckoutTable, std::nullopt);
    const std::optional<cart::HeldOrder> recalled = held_.recalled();
    if (recalled && recalled->details.dineInFloorId && recalled->details.dineInTableId)
        return TableChoice{*recalled->details.dineInFloorId, *recalled->details.dineInTableId};
    return pending;
}

double CheckoutBloc::dineInServiceFee() const
{
    const Json branch = branches_.selectedRawBranch();
    // A missing or unreadable fee counts as 0, and so does a negative one.
    const double fee =
        tryParseNumber(json::textOf(json::at(branch, "internalServiceFees")).value_or(QString{})).value_or(0);
    // The branch states its fee without VAT; the cart's total includes it.
    return fee <= 0 ? 0 : toHalala(tillChargesVat() ? fee * orders::defaultTaxMultiplier : fee);
}

Json CheckoutBloc::getBranchData() const
{
    if (!branches_.selectedBranchId() || branches_.rawBranches().isEmpty())
        return nullptr;
    // Falls back to the first branch in the list when the selected one has no record there.
    Json selected = branches_.selectedRawBranch();
    return selected.is_null() ? branches_.rawBranches().first() : selected;
}

} // namespace vantrel::checkout
