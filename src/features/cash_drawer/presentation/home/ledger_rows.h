#pragma once

#include "features/cash_drawer/domain/cash_drawer_entities.h"

namespace vantrel::cash_drawer {

/// An entry, with the change that was handed back for it.
struct LedgerRow {
    CashDrawerTransactionEntity transaction;
    std::optional<CashDrawerTransactionEntity> change;

    QString id() const { return transaction.id; }
    double netAmount() const { return transaction.amount - (change ? change->amount : 0); }
    bool operator==(const LedgerRow&) const = default;
};

struct LedgerDay {
    QDate day;
    QList<LedgerRow> rows;

    bool operator==(const LedgerDay&) const = default;
};

/// Folds each order's change into its first cash sale. Change whose sale is not in the list stands alone.
QList<LedgerRow> groupLedgerRows(const QList<CashDrawerTransactionEntity>& transactions);
QList<LedgerDay> groupLedgerRowsByDay(const QList<LedgerRow>& rows);

} // namespace vantrel::cash_drawer
