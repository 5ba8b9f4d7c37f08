#pragma once

#include <QString>

#include <optional>

namespace vantrel::tables {

/// How the table's payment dialog reads its method and its two amount fields. An amount is the field's trimmed text
/// as a decimal number, 0 when empty or unreadable.
struct TableTender {
    /// "cash", "card", "cash-card", or "nearpay" for the card terminal.
    QString method = "cash";
    QString cashText;
    QString cardText;
    /// What is to be paid, with the coupon off.
    double total = 0;
    /// A card charge is held for this bill, and its amounts stand.
    bool chargeHeld = false;
    bool terminalReady = false;

    /// What is typed cannot cover the total. An empty cash field pays the total; two empty split fields do not.
    bool isPaymentInsufficient() const;
    /// Short, and something has been typed.
    bool showsShortWarning() const;
    /// The card part that the cash leaves of a split, with two decimals; empty when the cash covers it all.
    QString cardFromCash() const;
    /// The cash part that the card leaves, with two decimals; empty when the card covers it all.
    QString cashFromCard() const;

    bool operator==(const TableTender&) const = default;
};

/// What a payment books, by the method.
struct TenderBooking {
    double cashPaid = 0;
    /// 0 for "card": the whole total is booked on the card.
    double networkPaid = 0;
    QString paymentType;
    bool onTerminal = false;
    /// The translation key of why it cannot be paid so.
    std::optional<QString> refusal;

    bool operator==(const TenderBooking&) const = default;
};

/// Cash is sent as typed; the parts of a split are rounded to the halala, and a split without a card part is cash.
TenderBooking bookingOf(const TableTender& tender);

/// The amount in a field: its trimmed text as a decimal number, 0 when empty or unreadable.
double parsedAmount(const QString& text);

} // namespace vantrel::tables
