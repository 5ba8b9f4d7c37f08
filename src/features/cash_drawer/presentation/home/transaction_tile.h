#pragma once

#include "features/cash_drawer/presentation/home/ledger_rows.h"
#include "shared/kit/node.h"

namespace vantrel::cash_drawer {

/// One row of the ledger, in the form that suits the window.
struct CashDrawerTransactionTile : Node {
    CashDrawerTransactionTile(Prop<LedgerRow> row, Prop<bool> amountsHidden);
};

} // namespace vantrel::cash_drawer
