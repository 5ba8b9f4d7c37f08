#include "features/dine_in/presentation/pay/pay_table_dialog.h"

namespace vantrel::dine_in {

Task<bool> showPayTableDialog(QWidget* context, tables::TableSessionEntity session, TableCardCharge charge)
{
    Q_UNUSED(context);
    Q_UNUSED(session);
    Q_UNUSED(charge);
    co_return false;
}

} // namespace vantrel::dine_in
