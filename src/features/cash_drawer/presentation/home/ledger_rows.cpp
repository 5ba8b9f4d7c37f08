/*
 * Turns the flat list of drawer entries into ledger rows, and those rows into days. Folding goes
 * over the list twice, because change can stand before or after the sale it belongs to. Neither
 * step sorts: the order of the input is the order of the output.
 */
#include "features/cash_drawer/presentation/home/ledger_rows.h"

#include "core/utils/dates.h"

#include <QHash>
#include <QSet>

namespace vantrel::cash_drawer {
namespace {

QString orderOf(const CashDrawerTransactionEntity& entry)
{
    return entry.orderId.value_or(QString{});
}

bool isChange(const CashDrawerTransactionEntity& entry)
{
    // Without an order there is no sale to fold into, so such a withdrawal keeps its own row.
    return entry.type == "withdrawal" && entry.cause == "remaining" && !orderOf(entry).isEmpty();
}

bool isCashSale(const CashDrawerTransactionEntity& entry)
{
    return entry.type == "deposit" && (entry.cause == "cashier-order" || entry.cause == "menu-order");
}

} // namespace

QList<LedgerRow> groupLedgerRows(const QList<CashDrawerTransactionEntity>& transactions)
{
    QHash<QString, CashDrawerTransactionEntity> changeFor;
    QSet<QString> sold;
    for (const CashDrawerTransactionEntity& entry : transactions) {
        if (isChange(entry))
            changeFor.insert(orderOf(entry), entry);
        else if (isCashSale(entry))
            sold.insert(orderOf(entry));
    }

    QList<LedgerRow> rows;
    for (const CashDrawerTransactionEntity& entry : transactions) {
        // take() removes the change, so a second sale of the same order stands without it. A sale
        // of 50 with change of 8 becomes one row with a net of 42.
        if (isCashSale(entry) && changeFor.contains(orderOf(entry)))
            rows.append({entry, changeFor.take(orderOf(entry))});
        else if (!isChange(entry) || !sold.contains(orderOf(entry)))
            rows.append({entry, std::nullopt});
    }
    return rows;
}

QList<LedgerDay> groupLedgerRowsByDay(const QList<LedgerRow>& rows)
{
    QList<LedgerDay> days;
    for (const LedgerRow& row : rows) {
        const QDate day = AppDateUtils::fromUnix(row.transaction.time).date();
        // Only the last day is compared, so the rows must come ordered by time; otherwise one date
        // would get several groups.
        if (days.isEmpty() || days.last().day != day)
            days.append({day, {}});
        days.last().rows.append(row);
    }
    return days;
}

} // namespace vantrel::cash_drawer
