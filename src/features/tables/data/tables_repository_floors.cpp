#include "core/network/error_mapper.h"
#include "features/printer/domain/printer_logger.h"
#include "features/tables/data/tables_repository_impl.h"
#include "runtime/best_effort.h"
#include "runtime/log.h"

namespace vantrel::tables {
namespace {

constexpr auto hasUnpaidOrders = "الطاولة بها طلبات غير مدفوعة";
constexpr auto cannotOccupyOffline = "لا يمكن شغل الطاولة بدون اتصال";

} // namespace

TablesRepositoryImpl::TablesRepositoryImpl(TablesDataSource& source, FloorsCache& cache, PendingTableFrees& frees,
                                           TableCoupons& coupons, cart::HeldOrdersRepository& heldOrders,
                                           ConnectivityMonitor& connectivity)
    : source_(source),
      cache_(cache),
      frees_(frees),
      coupons_(coupons),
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
    qsizetype count = 0;
    for (const Floor& floor : floors_)
        count += floor.tables.size();
    return static_cast<int>(count);
}

int TablesRepositoryImpl::occupiedCount() const
{
    qsizetype count = 0;
    for (const Floor& floor : floors_)
        count += std::ranges::count_if(floor.tables, [this](const Table& table) { return isTableOccupied(table); });
    return static_cast<int>(count);
}

bool TablesRepositoryImpl::isTableOccupied(const Table& table) const
{
    const auto id = table.id.isEmpty() ? std::nullopt : std::optional{table.id};
    return (table.occupied && !frees_.contains(id)) || heldOrders_.tableHasTabOnDevice(id);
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
            spawn(bestEffort("Caching the floors", cache_.save(*branchId, answer)));
    } catch (const std::exception& failure) {
        if (fetch != latestFloorsFetch_)
            co_return;
        error_ = ErrorMapper::friendly(failure);
    }
    isLoading_ = false;
    changes_.emit();
}

Task<Floors> TablesRepositoryImpl::fetchAndCacheFloors(QString branchId)
{
    std::exception_ptr failure;
    try {
        const Floors floors = co_await source_.fetchFloors(branchId);
        co_await bestEffort("Caching the floors", cache_.save(branchId, floors));
        co_return floors;
    } catch (const std::exception& error) {
        debugPrint(QString{"🍽️ Floors fetch failed: "} + error.what());
        failure = std::current_exception();
    }
    // An empty answer would say that the branch has no floors, which nobody knows.
    const Floors cached = co_await cache_.load(branchId);
    if (cached.isEmpty())
        std::rethrow_exception(failure);
    co_return cached;
}

Task<> TablesRepositoryImpl::showCachedFloors(int fetch, QString branchId)
{
    const Floors cached = co_await cache_.load(branchId);
    if (fetch != latestFloorsFetch_ || !floors_.isEmpty() || cached.isEmpty())
        co_return;
    showFloors(cached);
    changes_.emit();
}

void TablesRepositoryImpl::showFloors(const Floors& floors)
{
    floors_ = frees_.applyTo(floors);
    if (!selectedFloor())
        selectedFloorId_ = floors_.isEmpty() ? std::nullopt : std::optional{floors_.constFirst().id};
}

Task<bool> TablesRepositoryImpl::setTableOccupied(std::optional<QString> branchId, QString floorId, bool occupied,
                                                  QString tableId)
{
    const TableRef table{floorId, tableId};
    actionError_.reset();
    const auto acting = beginAction();
    // The tab parked here keeps the table taken; a free would give it away on the server under the tab.
    if (!occupied && heldOrders_.tableHasTabOnDevice(tableId)) {
        actionError_ = hasUnpaidOrders;
        co_return false;
    }
    if (!isOnline())
        co_return setOccupiedOffline(table, occupied);

    try {
        const bool done = occupied ? co_await sendOccupy(floorId, tableId)
                                   : co_await source_.setTableOccupied(floorId, occupied, tableId);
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
        const Table* shown = findTable(floors_, table.floorId, table.tableId);
        if (shown && shown->hasOpenBill()) {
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
    floors_ = withTablesChanged(floors_, [&](Table& shown) {
        if (shown.id == table.tableId)
            shown.occupied = occupied;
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
        bool sent = true;
        freeBeingSent_ = tableId;
        freeLanded_ = {};
        try {
            co_await source_.setTableOccupied(floorId, false, tableId);
        } catch (const ApiException& failure) {
            // The server refused it, and is not asked again; one that failed on its own side is, as if unreachable.
            sent = failure.statusCode() < 500;
        } catch (const std::exception&) {
            sent = false;
        }
        freeBeingSent_.reset();
        freeLanded_.complete();
        if (!sent)
            co_return;
        frees_.remove(tableId);
    }
}

Task<bool> TablesRepositoryImpl::sendOccupy(QString floorId, QString tableId)
{
    // The server must not hear the last guests leave after the new ones sat down: a free of this table still queued
    // stays back while the occupy is on its way, and one already on its way lands first.
    const bool freeQueued = frees_.contains(tableId);
    frees_.remove(tableId);
    try {
        while (freeBeingSent_ == tableId) {
            const Future<> landed = freeLanded_.future();
            co_await landed;
        }
        const bool occupied = co_await source_.setTableOccupied(floorId, true, tableId);
        if (!occupied && freeQueued)
            frees_.add(floorId, tableId);
        co_return occupied;
    } catch (const std::exception&) {
        if (freeQueued)
            frees_.add(floorId, tableId);
        throw;
    }
}

Task<> TablesRepositoryImpl::occupyForPaidSale(std::optional<QString> branchId, QString floorId, QString tableId)
{
    using printer::printerLog;
    try {
        const bool occupied = co_await sendOccupy(floorId, tableId);
        printerLog(occupied ? "🍽️ Table occupied after a paid dine-in" : "🍽️ The server did not occupy the table");
    } catch (const std::exception& error) {
        printerLog("🍽️ Could not occupy the table: ", error);
    }
    co_await fetchFloors(branchId);
}

Task<> TablesRepositoryImpl::freeTableThenRefresh(TableRef table)
{
    // Queued before it is sent, and sent with the floors' reading: a free that fails, or a till that ends before the
    // answer, does not leave a settled table taken. It goes again with each reading until the server has it.
    if (!table.floorId.isEmpty() && !table.tableId.isEmpty())
        frees_.add(table.floorId, table.tableId);
    co_await fetchFloors();
}

} // namespace vantrel::tables
