/*
 * Works out what a stored shift does not hold directly: dates from Unix seconds, its length, the
 * cash its totals lead to, who closed it and whether its cash was accounted for. The closer and
 * the empty-till confirmation are read out of the closing notes.
 */
#include "features/shift/domain/shift_entities.h"

#include "core/utils/dates.h"
#include "features/shift/domain/closing_notes.h"
#include "runtime/clock.h"

#include <tuple>

namespace vantrel::shift {

QDateTime ShiftEntity::openedAtDate() const
{
    return AppDateUtils::fromUnix(openedAt);
}

std::optional<QDateTime> ShiftEntity::closedAtDate() const
{
    return closedAt ? std::optional{AppDateUtils::fromUnix(*closedAt)} : std::nullopt;
}

std::chrono::seconds ShiftEntity::duration() const
{
    // For a shift without a closing time the result grows from one call to the next.
    return std::chrono::seconds{openedAtDate().secsTo(closedAtDate().value_or(now()))};
}

double ShiftEntity::cashFromTotals() const
{
    // With 100 at opening, 250 in cash sales, 50 paid in, 30 taken out and 20 in expenses, the
    // till should hold 350.
    return openingCash + totalCashSales + totalCashIn - totalCashOut - totalExpenses;
}

std::optional<QString> ShiftEntity::closedBy() const
{
    return closerNamedIn(closingNotes);
}

bool ShiftEntity::wasReconciled() const
{
    if (!isClosed())
        return false;
    // The amounts are unrounded doubles, so anything under 0.01 counts as zero. A missing declared
    // amount is also zero: if 120 was expected, only the confirmation in the notes makes such a
    // shift reconciled.
    return declaredClosingCash.value_or(0) >= 0.01 || cashExpected() < 0.01 || confirmsEmptyCount(closingNotes);
}

bool ShiftEntity::operator==(const ShiftEntity& other) const
{
    const auto compared = [](const ShiftEntity& shift) {
        // std::tie holds references, so nothing is copied. A new field changes equality only once
        // it is listed here, and the amounts are compared exactly.
        return std::tie(shift.id, shift.shiftNumber, shift.userId, shift.openedAt, shift.closedAt, shift.openingCash,
                        shift.declaredClosingCash, shift.expectedCash, shift.variance, shift.totalCashSales,
                        shift.totalCardSales, shift.totalExpenses, shift.totalCashIn, shift.totalCashOut,
                        shift.totalRefunds, shift.ordersCount, shift.status);
    };
    return compared(*this) == compared(other);
}

QDateTime ShiftTransactionEntity::createdAtDate() const
{
    return AppDateUtils::fromUnix(createdAt);
}

bool ShiftTransactionEntity::operator==(const ShiftTransactionEntity& other) const
{
    return id == other.id && shiftId == other.shiftId && type == other.type && amount == other.amount &&
           createdAt == other.createdAt;
}

QString fmtShiftDt(const QDateTime& time)
{
    return AppDateUtils::formatDateTime(time.toSecsSinceEpoch());
}

} // namespace vantrel::shift
