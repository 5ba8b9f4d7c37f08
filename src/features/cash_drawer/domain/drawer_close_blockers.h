#pragma once

#include "features/cash_drawer/domain/cash_drawer_repository.h"
#include "features/tables/domain/floors.h"

namespace vantrel::sync {
class SyncRepository;
}

namespace vantrel::cash_drawer {

struct UnpaidTable {
    std::optional<QString> floorNumber;
    std::optional<QString> tableNumber;

    bool operator==(const UnpaidTable&) const = default;
};

/// What must be settled before a drawer may be closed.
struct DrawerCloseBlockers {
    /// Sales still in the offline queue.
    int unsynced = 0;
    /// Those of them that wait for a person.
    int stuck = 0;
    /// Paid orders that no drawer holds.
    int unassigned = 0;
    QList<UnpaidTable> unpaidTables;
    // A look-up that failed does not block; the confirmation warns of it.
    bool tablesUnchecked = false;
    bool ordersUnchecked = false;

    bool isBlocked() const { return unsynced > 0 || unassigned > 0 || !unpaidTables.isEmpty(); }

    bool operator==(const DrawerCloseBlockers&) const = default;
};

class CheckDrawerCloseBlockersUseCase {
public:
    /// The floors of a branch, or of the selected one, as the server sends them.
    using FetchFloors = std::function<Task<tables::Floors>(std::optional<QString> branchId)>;

    CheckDrawerCloseBlockersUseCase(CashDrawerRepository& repository, sync::SyncRepository& queue,
                                    FetchFloors fetchFloors);

    /// Never fails.
    Task<DrawerCloseBlockers> call() const;

private:
    Task<std::optional<QList<UnpaidTable>>> unpaidTables() const;

    CashDrawerRepository& repository_;
    sync::SyncRepository& queue_;
    FetchFloors fetchFloors_;
};

} // namespace vantrel::cash_drawer
