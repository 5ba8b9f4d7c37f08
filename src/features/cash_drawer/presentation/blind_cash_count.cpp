/*
 * Looks the repository up in the service locator and reads the active drawer's flag; without a
 * repository or drawer the answer is false.
 */
#include "features/cash_drawer/presentation/blind_cash_count.h"

#include "features/cash_drawer/domain/cash_drawer_repository.h"
#include "runtime/service_locator.h"

namespace vantrel::cash_drawer {

bool blindCashCountOn()
{
    const auto* repository = sl.find<CashDrawerRepository>();
    return repository && repository->activeDrawer() && repository->activeDrawer()->amountsHidden;
}

} // namespace vantrel::cash_drawer
