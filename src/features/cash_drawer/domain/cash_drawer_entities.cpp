/*
 * Gives the drawer's value types their computed parts: stored seconds become date-times, equality
 * weighs a chosen set of fields, and ledger pages join without repeats. The results depend on the
 * arguments and the entity's own fields alone, so calls need no order.
 */
#include "features/cash_drawer/domain/cash_drawer_entities.h"

#include "core/utils/dates.h"

#include <QSet>

#include <tuple>

namespace vantrel::cash_drawer {

QDateTime CashDrawerEntity::startedAt() const
{
    return AppDateUtils::fromUnix(timeStarted);
}

std::optional<QDateTime> CashDrawerEntity::closedAt() const
{
    return timeClosed ? std::optional{AppDateUtils::fromUnix(*timeClosed)} : std::nullopt;
}

bool CashDrawerEntity::operator==(const CashDrawerEntity& other) const
{
    // Both sides go through the same field list, so they cannot get out of step. A new field
    // counts in equality only once it is added here.
    const auto compared = [](const CashDrawerEntity& drawer) {
        return std::tie(drawer.id, drawer.status, drawer.timeStarted, drawer.timeClosed, drawer.initialBalance,
                        drawer.closingBalance, drawer.balanceDeficit, drawer.balance, drawer.networkBalance,
                        drawer.amountsHidden);
    };
    return compared(*this) == compared(other);
}

bool CashDrawerTransactionEntity::operator==(const CashDrawerTransactionEntity& other) const
{
    return id == other.id && amount == other.amount && type == other.type && cause == other.cause && time == other.time;
}

CashDrawerLedgerPage CashDrawerLedgerPage::followedBy(const CashDrawerLedgerPage& next) const
{
    // Copying `next` brings its page number and totals along; only the entries are then replaced.
    // Joining [c, b] with [b, a] gives [c, b, a].
    CashDrawerLedgerPage joined = next;
    joined.items = items;

    // New entries push older ones down, so a later page can repeat the end of an earlier one.
    QSet<QString> seen;
    for (const auto& entry : items)
        seen.insert(entry.id);
    for (const auto& entry : next.items) {
        if (seen.contains(entry.id))
            continue;
        // Also drops an id that occurs twice within `next`.
        seen.insert(entry.id);
        joined.items.append(entry);
    }
    return joined;
}

QString drawerApiDate(QDate date)
{
    return date.toString(Qt::ISODate);
}

} // namespace vantrel::cash_drawer
