/*
 * Fetches the current shifts of the branches and picks out the status of one.
 */
#include "features/branch_shifts/data/branch_shifts_repository_impl.h"

#include "core/network/api_client.h"
#include "runtime/best_effort.h"

#include <algorithm>

namespace vantrel::branch_shifts {

Task<QList<CurrentShiftModel>> BranchShiftsRemoteDataSource::fetchCurrent()
{
    const Json reply = co_await api_.get("/dashboard/branches/shifts/current");
    QList<CurrentShiftModel> rows;
    for (const Json& row : json::elements(json::at(reply, "data"))) {
        if (row.is_object())
            rows.append(CurrentShiftModel::fromJson(row));
    }
    co_return rows;
}

Task<ShiftDayStatus> BranchShiftsRepositoryImpl::currentStatus(QString branchId)
{
    // A row without an id is read with an empty one, so an empty argument could match a row that
    // belongs to no known branch.
    if (branchId.isEmpty())
        co_return {};
    // A failed request becomes an empty list, and so ends in the same default status as a branch
    // without a row.
    const auto rows = (co_await bestEffort(remote_.fetchCurrent())).value_or(QList<CurrentShiftModel>{});
    const auto row = std::ranges::find(rows, branchId, &CurrentShiftModel::branchId);
    co_return row == rows.end() ? ShiftDayStatus{} : row->toStatus();
}

} // namespace vantrel::branch_shifts
