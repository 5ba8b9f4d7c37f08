/*
 * Gathers what stands in the way of closing a drawer: queued sales, paid orders without a drawer,
 * and tables with an open bill. The use case reloads the queue, asks the repository for orders and
 * the supplied function for floors, then puts the figures into one result. A failed look-up of
 * orders or tables is flagged there instead of being passed on as an exception.
 */
#include "features/cash_drawer/domain/drawer_close_blockers.h"

#include "features/sync/domain/sync_repository.h"
#include "runtime/best_effort.h"

namespace vantrel::cash_drawer {
namespace {

std::optional<QString> shownNumber(const QString& number)
{
    return number.isEmpty() ? std::nullopt : std::optional{number};
}

QList<UnpaidTable> tablesWithOpenBill(const tables::Floors& floors)
{
    QList<UnpaidTable> unpaid;
    for (const tables::Floor& floor : floors) {
        for (const tables::Table& table : floor.tables) {
            // An absent group id and an empty one both mean that the table has no open bill.
            if (table.currentGroupId.value_or(QString{}).isEmpty())
                continue;
            unpaid.append({shownNumber(floor.number), shownNumber(table.number)});
        }
    }
    return unpaid;
}

} // namespace

CheckDrawerCloseBlockersUseCase::CheckDrawerCloseBlockersUseCase(CashDrawerRepository& repository,
                                                                 sync::SyncRepository& queue, FetchFloors fetchFloors)
    : repository_(repository), queue_(queue), fetchFloors_(std::move(fetchFloors))
{}

Task<DrawerCloseBlockers> CheckDrawerCloseBlockersUseCase::call() const
{
    const auto tablesLookUp = share(unpaidTables());
    // Awaited before the queue's counts are read below, so that they are taken after the reload.
    co_await bestEffort("Reloading the queue", queue_.loadPendingOrders());
    const auto orders = co_await repository_.loadAvailableOrders();
    const auto tables = co_await tablesLookUp;

    // No table result becomes an empty list with `tablesUnchecked` set, which tells a failed
    // look-up from a floor without open bills.
    co_return DrawerCloseBlockers{
        .unsynced = queue_.unsyncedCount(),
        .stuck = queue_.stuckCount(),
        .unassigned = static_cast<int>(orders.items.size()),
        .unpaidTables = tables.value_or(QList<UnpaidTable>{}),
        .tablesUnchecked = !tables,
        .ordersUnchecked = orders.error.has_value(),
    };
}

Task<std::optional<QList<UnpaidTable>>> CheckDrawerCloseBlockersUseCase::unpaidTables() const
{
    const auto& drawer = repository_.activeDrawer();
    try {
        // The branch is that of the active drawer; without a drawer, none is passed.
        co_return tablesWithOpenBill(co_await fetchFloors_(drawer ? drawer->branchId : std::nullopt));
    } catch (const std::exception& error) {
        debugPrint(QString{"Close guard: the tables were not checked: "} + error.what());
        co_return std::nullopt;
    }
}

} // namespace vantrel::cash_drawer
