/*
 * Splits the reading of shifts in two: one class asks the server for the rows, the other narrows
 * them down to a single branch.
 */
#pragma once

#include "features/branch_shifts/data/current_shift_model.h"
#include "features/branch_shifts/domain/branch_shifts_repository.h"

namespace vantrel {
class ApiClient;
}

namespace vantrel::branch_shifts {

class BranchShiftsRemoteDataSource {
public:
    explicit BranchShiftsRemoteDataSource(ApiClient& api) : api_(api) {}

    Task<QList<CurrentShiftModel>> fetchCurrent();

private:
    // Not owned: the client must outlive this object, as the data source must outlive the
    // repository.
    ApiClient& api_;
};

class BranchShiftsRepositoryImpl : public BranchShiftsRepository {
public:
    explicit BranchShiftsRepositoryImpl(BranchShiftsRemoteDataSource& remote) : remote_(remote) {}

    Task<ShiftDayStatus> currentStatus(QString branchId) override;

private:
    BranchShiftsRemoteDataSource& remote_;
};

} // namespace vantrel::branch_shifts
