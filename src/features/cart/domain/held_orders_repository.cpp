/*
 * Finds a single parked order by its id, by being recalled or by its table. The search runs from
 * the front of orders(), so the newest match wins, and the result is a copy that does not depend
 * on the list afterwards.
 */
#include "features/cart/domain/held_orders_repository.h"

#include <algorithm>

namespace vantrel::cart {
namespace {

template <typename Matches>
std::optional<HeldOrder> firstOf(const QList<HeldOrder>& orders, Matches matches)
{
    const auto found = std::ranges::find_if(orders, matches);
    return found == orders.end() ? std::nullopt : std::optional{*found};
}

} // namespace

std::optional<HeldOrder> HeldOrdersRepository::findById(const QString& id) const
{
    return firstOf(orders(), [&](const HeldOrder& order) { return order.id == id; });
}

std::optional<HeldOrder> HeldOrdersRepository::recalled() const
{
    const auto id = recalledId();
    return id ? findById(*id) : std::nullopt;
}

std::optional<HeldOrder> HeldOrdersRepository::tabFor(const QString& tableId) const
{
    return firstOf(orders(), [&](const HeldOrder& order) { return order.details.dineInTableId == tableId; });
}

// A missing or empty table id answers false before the list is searched.
bool HeldOrdersRepository::tableHasTabOnDevice(const std::optional<QString>& tableId) const
{
    return tableId && !tableId->isEmpty() && tabFor(*tableId);
}

} // namespace vantrel::cart
