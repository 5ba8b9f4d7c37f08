#pragma once

#include "features/checkout/domain/nearpay_repository.h"
#include "features/tables/domain/table_session.h"
#include "shared/ui.h"

#include <functional>

namespace vantrel::dine_in {

/// Charges a card on the terminal: the amount and a tag for the terminal's log.
using TableCardCharge = std::function<Task<checkout::NearpayChargeResult>(double amount, QString logTag)>;

/// Settles the whole open bill of one table. True once the server has booked the payment; false when the cashier
/// closed the dialog. `session` is the bill as it stood when the dialog was asked for.
Task<bool> showPayTableDialog(QWidget* context, tables::TableSessionEntity session, TableCardCharge charge);

} // namespace vantrel::dine_in
