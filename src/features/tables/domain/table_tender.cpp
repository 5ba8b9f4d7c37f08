/*
 * Reads the two amount fields as numbers, judges whether they cover the total, and decides what a
 * payment books. The methods here read typed amounts through `parsedAmount`, so unreadable text
 * counts as 0 instead of failing. `bookingOf` does not ask `isPaymentInsufficient`: a short cash
 * amount is booked as typed, so the shortage has to be checked before booking.
 */
#include "features/tables/domain/table_tender.h"

#include "core/utils/money.h"

namespace vantrel::tables {
namespace {

// Sums of decimals can land just under the total: 0.7 + 0.1 gives 0.7999999999999999, which would
// count as short of 0.8 without this.
constexpr double slack = 0.000001;

/// Two decimals, or empty when nothing is left.
QString remainder(double total, double taken)
{
    const double left = total - taken;
    return left > 0 ? QString::number(left, 'f', 2) : QString{};
}

} // namespace

double parsedAmount(const QString& text)
{
    bool ok = false;
    const double amount = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(amount) ? amount : 0;
}

bool TableTender::isPaymentInsufficient() const
{
    if (chargeHeld)
        return false;
    if (method == "cash")
        return !cashText.isEmpty() && parsedAmount(cashText) < total - slack;
    if (method == "cash-card" && !terminalReady)
        return parsedAmount(cashText) + parsedAmount(cardText) < total - slack;
    return false;
}

bool TableTender::showsShortWarning() const
{
    return isPaymentInsufficient() && !(cashText.isEmpty() && cardText.isEmpty());
}

QString TableTender::cardFromCash() const
{
    return method == "cash-card" ? remainder(total, parsedAmount(cashText)) : cardText;
}

QString TableTender::cashFromCard() const
{
    return remainder(total, parsedAmount(cardText));
}

TenderBooking bookingOf(const TableTender& tender)
{
    const QString& method = tender.method;
    if (method == "cash") {
        const bool typed = !tender.cashText.trimmed().isEmpty() && parsedAmount(tender.cashText) > 0;
        return {.cashPaid = typed ? parsedAmount(tender.cashText) : tender.total, .paymentType = "cash"};
    }
    if (method == "card")
        return {.paymentType = "card"};
    if (method == "nearpay")
        return {.networkPaid = tender.total, .paymentType = "card", .onTerminal = true};
    if (method == "cash-card") {
        const double cash = toHalala(parsedAmount(tender.cashText));
        const double card = toHalala(parsedAmount(tender.cardText));
        // The order matters: with a total of 100, a card part of 100 is refused, 0 becomes plain
        // cash, and 60 beside 40 in cash books both.
        if (card >= toHalala(tender.total))
            return {.paymentType = method,
                    .refusal = tender.terminalReady ? "cashCardNeedsCashReader" : "cashCardNeedsCash"};
        if (card <= 0)
            return {.cashPaid = cash, .paymentType = "cash"};
        return {.cashPaid = cash, .networkPaid = card, .paymentType = "cash-card"};
    }
    return {.paymentType = method};
}

} // namespace vantrel::tables
