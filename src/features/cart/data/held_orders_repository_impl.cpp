/*
 * Keeps the held orders in memory, the latest added first, and writes the whole list to the
 * preferences after a change. The constructor reads them back and repairs their numbering.
 * lastNumber_ is stored beside the orders, so removing the highest one does not free its number.
 * recalledId_ marks the order now back in the cart and is dropped when that order goes or the user
 * signs out.
 */
#include "features/cart/data/held_orders_repository_impl.h"

#include "core/settings/stored_keys.h"
#include "runtime/best_effort.h"
#include "runtime/clock.h"

#include <algorithm>

namespace vantrel::cart {
namespace {

/// No device counts this far: a stored number beyond it is damaged, and counting on from it could overflow.
int numberToCountOnFrom(int stored)
{
    constexpr int highestNumber = 1'000'000'000;
    return stored >= 0 && stored <= highestNumber ? stored : 0;
}

/// An entry that cannot be read costs only itself.
QList<HeldOrder> readableOrdersOf(const QString& text)
{
    QList<HeldOrder> orders;
    // Text that cannot be parsed becomes null and is not treated as a failure.
    const Json stored = json::tryParse(text).value_or(nullptr);
    for (const Json& entry : json::elements(stored)) {
        try {
            orders.append(HeldOrder::fromJson(entry));
        } catch (const JsonError& error) {
            debugPrint("⏸️ Skipped an unreadable held order: " + error.message());
        }
    }
    return orders;
}

} // namespace

HeldOrdersRepositoryImpl::HeldOrdersRepositoryImpl(Preferences& preferences, AppEventBus& eventBus)
    : preferences_(preferences),
      // A sign-out empties the cart, so the next user's sale must not take the recalled order's place.
      signOuts_(eventBus.on<UserSignedOut>().listen([this](const UserSignedOut&) { recalledId_.reset(); }))
{
    restore();
}

QString HeldOrdersRepositoryImpl::newId()
{
    // Microseconds, and rising even when the clock stands still or is set back.
    lastId_ = std::max(lastId_ + 1, nowMillis() * 1000);
    // Restored orders keep their ids while lastId_ starts afresh, so after the clock is set back a
    // new id could meet an old one.
    while (findById(QString::number(lastId_)))
        ++lastId_;
    return QString::number(lastId_);
}

HeldOrder HeldOrdersRepositoryImpl::add(HeldOrder order, bool keepNumber)
{
    // A number below 1 is no number, even when it should be kept; with lastNumber_ at 7 the order
    // gets 8.
    if (!keepNumber || order.number < 1)
        order.number = ++lastNumber_;
    orders_.prepend(order);
    changed_.emit();
    persist();
    return order;
}

HeldOrder HeldOrdersRepositoryImpl::replace(QString id, HeldOrder order)
{
    // Nothing is announced or saved yet: add() does both once, with the new order at the front
    // under its old number.
    forget(id);
    return add(std::move(order), true);
}

void HeldOrdersRepositoryImpl::remove(QString id)
{
    forget(id);
    changed_.emit();
    persist();
}

void HeldOrdersRepositoryImpl::recordKitchenSent(const QString& id, KitchenSent sent)
{
    const auto order = std::ranges::find(orders_, id, &HeldOrder::id);
    if (order == orders_.end())
        return;
    order->kitchenSent = std::move(sent);
    // Saved without announcing a change, unlike in add() and remove().
    persist();
}

void HeldOrdersRepositoryImpl::forgetIdempotencyKey(const QString& id)
{
    const auto order = std::ranges::find(orders_, id, &HeldOrder::id);
    if (order == orders_.end())
        return;
    order->idempotencyKey.reset();
    persist();
}

void HeldOrdersRepositoryImpl::restore()
{
    orders_ = readableOrdersOf(keys::read(preferences_, keys::heldOrders));
    lastNumber_ = numberToCountOnFrom(keys::read(preferences_, keys::heldOrdersNumber));
    // The highest plausible number wins, in case the stored counter is damaged or behind: a
    // counter of 4 with orders 2 and 9 gives 9.
    for (const HeldOrder& order : std::as_const(orders_))
        lastNumber_ = std::max(lastNumber_, numberToCountOnFrom(order.number));

    const int numberedUpTo = lastNumber_;
    // Goes from the back so that older orders get lower numbers: with the counter at 5, the last
    // unnumbered order gets 6 and the one before it 7.
    for (auto order = orders_.rbegin(); order != orders_.rend(); ++order) {
        if (order->number == 0)
            order->number = ++lastNumber_;
    }
    if (lastNumber_ != numberedUpTo)
        persist();
}

void HeldOrdersRepositoryImpl::forget(const QString& id)
{
    if (recalledId_ == id)
        recalledId_.reset();
    orders_.removeIf([&](const HeldOrder& order) { return order.id == id; });
}

void HeldOrdersRepositoryImpl::persist()
{
    // Encoded before the save starts, so later changes do not alter what it writes. Callers
    // neither wait for the save nor learn how it ended.
    const QString stored = json::encode(json::listOf(orders_, &HeldOrder::toJson));
    spawn(bestEffort("Saving the held orders", preferences_.setAll({{keys::heldOrders.name, stored},
                                                                    {keys::heldOrdersNumber.name, lastNumber_}})));
}

} // namespace vantrel::cart
