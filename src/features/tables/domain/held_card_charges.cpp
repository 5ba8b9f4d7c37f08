/*
 * Keeps approved card charges in memory by bill key and writes them out for the log. The key comes
 * from `tableBill`; `hold` stores a charge under it, `of` looks without removing, and `release`
 * takes it out. A caller has to use the same group and table for each step, or the charge is not
 * found.
 */
#include "features/tables/domain/held_card_charges.h"

#include <charconv>
#include <cmath>

namespace vantrel::tables {
namespace {

QString orNull(const std::optional<QString>& text)
{
    return text.value_or(QStringLiteral("null"));
}

} // namespace

QString shortestNumber(double number)
{
    char digits[64];
    // The plain overload picks the shorter of fixed and scientific notation: 45 gives "45" and
    // becomes "45.0", 12.5 stays, and 100000 gives "1e+05", which the test for 'e' leaves alone.
    // Infinity and NaN get no ".0" either.
    const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    QString text = QString::fromLatin1(digits, end - digits);
    if (std::isfinite(number) && !text.contains('.') && !text.contains('e'))
        text += ".0";
    return text;
}

bool HeldCardCharge::coversTotal(double amount) const
{
    // Sums of doubles seldom match exactly: against a total of 45.00, 45.004 is covered and 45.01
    // is not.
    return std::abs(amount - total) < 0.005;
}

QString HeldCardCharge::trail() const
{
    QString line = "transactionId=" + orNull(transactionId) + " | rrn=" + orNull(rrn) +
                   " | networkPaid=" + shortestNumber(networkPaid) + " | total=" + shortestNumber(total);
    if (coupon)
        line += " | coupon=" + *coupon;
    return line;
}

QString HeldCardCharges::tableBill(const std::optional<QString>& groupId, const QString& tableId)
{
    // The prefixes keep a group and a table with the same id apart: "table-group:7" is not
    // "table:7".
    return groupId && !groupId->isEmpty() ? "table-group:" + *groupId : "table:" + tableId;
}

std::optional<HeldCardCharge> HeldCardCharges::of(const QString& bill) const
{
    const auto found = byBill_.constFind(bill);
    return found == byBill_.cend() ? std::nullopt : std::optional{*found};
}

HeldCardCharge HeldCardCharges::hold(const QString& bill, HeldCardCharge charge)
{
    byBill_.insert(bill, charge);
    return charge;
}

std::optional<HeldCardCharge> HeldCardCharges::release(const QString& bill)
{
    const auto found = byBill_.find(bill);
    if (found == byBill_.end())
        return std::nullopt;
    // Copied out first, because erasing destroys the stored charge. A second release of the same
    // bill returns nothing.
    HeldCardCharge released = *found;
    byBill_.erase(found);
    return released;
}

} // namespace vantrel::tables
