/*
 * Wires the shift feature into the service locator as a chain: database helper, data source,
 * repository, use cases, bloc. Each registration names the types it is built from.
 */
#include "features/shift/di/register_shift.h"

#include "core/database/database_helper.h"
#include "features/shift/data/shift_repository_impl.h"
#include "features/shift/presentation/shift_bloc.h"

namespace vantrel::shift {

void registerShift(ServiceLocator& locator)
{
    locator.lazy<ShiftDataSource>(needs<DatabaseHelper>);
    // Registered under the interface, so the use cases below ask for ShiftRepository and do not
    // depend on the class behind it.
    locator.lazy<ShiftRepository, ShiftRepositoryImpl>(needs<ShiftDataSource>);

    locator.lazy<LoadActiveShiftUseCase>(needs<ShiftRepository>);
    locator.lazy<OpenShiftUseCase>(needs<ShiftRepository>);
    locator.lazy<CloseShiftUseCase>(needs<ShiftRepository>);
    locator.lazy<AddShiftExpenseUseCase>(needs<ShiftRepository>);
    locator.lazy<AddShiftCashMovementUseCase>(needs<ShiftRepository>);
    locator.lazy<GetShiftsUseCase>(needs<ShiftRepository>);
    locator.lazy<GetShiftByIdUseCase>(needs<ShiftRepository>);
    locator.lazy<GetShiftTransactionsUseCase>(needs<ShiftRepository>);
    locator.lazy<DeleteShiftUseCase>(needs<ShiftRepository>);

    // The one eager entry here; the others are lazy. It takes the repository itself as well as use
    // cases, but not the two that read a single shift or its transactions.
    locator.eager<ShiftBloc>(
        needs<ShiftRepository, LoadActiveShiftUseCase, OpenShiftUseCase, CloseShiftUseCase, AddShiftExpenseUseCase,
              AddShiftCashMovementUseCase, GetShiftsUseCase, DeleteShiftUseCase>);
}

} // namespace vantrel::shift
