#include "core/network/error_mapper.h"
#include "features/orders/domain/order_values.h"
#include "features/printer/domain/printer_logger.h"
#include "features/tables/data/tables_repository_impl.h"
#include "runtime/best_effort.h"

namespace vantrel::tables {
namespace {

constexpr auto hasUnpaidOrders = "الطاولة بها طلبات غير مدفوعة";
constexpr auto cannotOccupyOffline = "لا يمكن شغل الطاولة بدون اتصال";

} // namespace

TablesRepositoryImpl::TablesRepositoryImpl(TablesDataSource& source, PendingTableFrees& frees, TableCoupons& coupons,
                                           menu::BranchRepository& branches, cart::HeldOrdersRepository& heldOrders,
                                           ConnectivityMonitor& connectivity)
    : source_(source),
      frees_(frees),
      coupons_(coupons),
      branches_(branches),
      heldOrders_(heldOrders),
      connectivity_(connectivity)
{
    connectivityWatch_ = connectivity_.onConnectivityChanged().listen([this](bool online) {
        if (online)
            spawn(sendPendingFrees());
    });
    // A parked tab occupies its table.
    tabsWatch_ = heldOrders_.onChanged().listen([this] { changes_.emit(); });
}

void TablesRepositoryImpl::setActing(bool acting)
{
    isActing_ = acting;
    changes_.emit();
}

int TablesRepositoryImpl::totalTablesCount() const
{
    std::size_t count = 0;
    for (const Json& floor : floors_)
        count += tablesOf(floor).size();
    return static_cast<int>(count);
}

int TablesRepositoryImpl::occupiedCount() const
{
    qsizetype count = 0;
    for (const Json& floor : floors_)
        count += std::ranges::count_if(tablesOf(floor), [this](const Json& table) { return isTableOccupied(table); });
    return static_cast<int>(count);
}

bool TablesRepositoryImpl::isTableOccupied(const Json& table) const
{
    const auto id = idOf(table);
    return (isFlaggedOccupied(table) && !frees_.contains(id)) || heldOrders_.tableHasTabOnDevice(id);
}

void TablesRepositoryImpl::selectFloor(const QString& floorId)
{
    selectedFloorId_ = floorId;
    changes_.emit();
}

Task<> TablesRepositoryImpl::fetchFloors(std::optional<QString> branchId)
{
    if (branchId && branchId != lastBranchId_) {
        // The other branch's tables must not stay usable, even when this fetch fails.
        lastBranchId_ = branchId;
        showFloors({});
    }
    branchId = lastBranchId_;
    const int fetch = ++latestFloorsFetch_;
    isLoading_ = true;
    error_.reset();
    changes_.emit();

    if (floors_.isEmpty() && branchId)
        co_await showCachedFloors(fetch, *branchId);
    if (isOnline())
        co_await sendPendingFrees();

    try {
        const Floors answer = co_await source_.fetchFloors(branchId);
        if (fetch != latestFloorsFetch_)
            co_return;
        frees_.settleWith(answer);
        showFloors(answer);
        if (branchId)
            spawn(branches_.cacheFloors(*branchId, answer));
    } catch (const std::exception& failure) {
        if (fetch != latestFloorsFetch_)
            co_return;
        error_ = ErrorMapper::friendly(failure);
    }
    isLoading_ = false;
    changes_.emit();
}

Task<> TablesRepositoryImpl::showCachedFloors(int fetch, QString branchId)
{
    const Floors cached = co_await branches_.loadCachedFloors(branchId);
    if (fetch != latestFloorsFetch_ || !floors_.isEmpty() || cached.isEmpty())
        co_return;
    showFloors(cached);
    changes_.emit();
}

void TablesRepositoryImpl::showFloors(const Floors& floors)
{
    floors_ = frees_.applyTo(floors);
    if (!selectedFloor())
        selectedFloorId_ = floors_.isEmpty() ? std::nullopt : idOf(floors_.constFirst());
}

Task<bool> TablesRepositoryImpl::setTableOccupied(std::optional<QString> branchId, QString floorId, bool occupied,
                                                  QString tableId)
{
    const TableRef table{floorId, tableId};
    actionError_.reset();
    const auto acting = beginAction();
    if (!isOnline())
        co_return setOccupiedOffline(table, occupied);

    try {
        const bool done = co_await source_.setTableOccupied(floorId, occupied, tableId);
        if (done) {
            frees_.remove(tableId);
            markOccupied(table, occupied);
        }
        spawn(fetchFloors(branchId));
        co_return done;
    } catch (const ApiException& refusal) {
        actionError_ = refusal.message().contains("UNPAID") ? hasUnpaidOrders : refusal.message();
    } catch (const std::exception& failure) {
        if (ErrorMapper::isTransportFailure(failure))
            co_return setOccupiedOffline(table, occupied);
        actionError_ = ErrorMapper::friendly(failure);
    }
    co_return false;
}

bool TablesRepositoryImpl::setOccupiedOffline(const TableRef& table, bool occupied)
{
    if (occupied) {
        // Only a free that the server has not heard of yet can be taken back.
        if (!frees_.contains(table.tableId)) {
            actionError_ = cannotOccupyOffline;
            return false;
        }
        frees_.remove(table.tableId);
    } else {
        const Json* shown = findTable(floors_, table.floorId, table.tableId);
        if (shown && orders::nonEmpty(json::at(*shown, "currentGroupId"))) {
            actionError_ = hasUnpaidOrders;
            return false;
        }
        frees_.add(table.floorId, table.tableId);
        printer::printerLog("🍽️ Table freed offline — sent when the connection is back");
    }
    markOccupied(table, occupied);
    return true;
}

void TablesRepositoryImpl::markOccupied(const TableRef& table, bool occupied)
{
    floors_ = withTablesChanged(floors_, [&](Json& shown) {
        if (idOf(shown) == table.tableId)
            shown["occupied"] = occupied;
    });
}

Task<> TablesRepositoryImpl::sendPendingFrees()
{
    if (isSendingFrees_)
        co_return;
    isSendingFrees_ = true;
    const auto sending = qScopeGuard([this] { isSendingFrees_ = false; });

    const auto queued = frees_.all();
    for (const auto& [floorId, tableId] : queued) {
        // New guests may have taken the table while an earlier free was being sent.
        if (!frees_.contains(tableId))
            continue;
        try {
            co_await source_.setTableOccupied(floorId, false, tableId);
        } catch (const ApiException&) {
            // The server refused it, and is not asked again.
        } catch (const std::exception&) {
            co_return;
        }
        frees_.remove(tableId);
    }
}

Task<> TablesRepositoryImpl::freeTableThenRefresh(TableRef table)
{
    if (!table.floorId.isEmpty() && !table.tableId.isEmpty()) {
        co_await bestEffort("Freeing the table",
                            withoutResult(source_.setTableOccupied(table.floorId, false, table.tableId)));
    }
    co_await fetchFloors();
}

} // namespace vantrel::tables
