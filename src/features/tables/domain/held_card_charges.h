#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace vantrel::tables {

/// A card charge that the terminal approved for a table's bill, kept so that booking it again charges no card twice.
struct HeldCardCharge {
    std::optional<QString> transactionId;
    std::optional<QString> rrn;
    /// What was to be paid when the card was charged.
    double total = 0;
    /// What to book: the whole total on the card.
    QString paymentType = "card";
    double cashPaid = 0;
    double networkPaid = 0;
    /// The trimmed code at charge time.
    std::optional<QString> coupon;
    /// 0 without a coupon.
    double discount = 0;

    /// The method the payment dialog shows again: the card terminal for a card charge.
    QString method() const { return paymentType == "card" ? QStringLiteral("nearpay") : paymentType; }
    /// Less than half a halala from `amount`.
    bool coversTotal(double amount) const;
    /// One line for the card-terminal log.
    QString trail() const;

    bool operator==(const HeldCardCharge&) const = default;
};

/// The approved charges whose booking failed, one per bill, for as long as the program runs; never stored.
class HeldCardCharges {
public:
    /// The bill's group when it has one, else its table.
    static QString tableBill(const std::optional<QString>& groupId, const QString& tableId);

    std::optional<HeldCardCharge> of(const QString& bill) const;
    /// Replaces what was held for the bill.
    HeldCardCharge hold(const QString& bill, HeldCardCharge charge);
    std::optional<HeldCardCharge> release(const QString& bill);

private:
    QHash<QString, HeldCardCharge> byBill_;
};

/// The shortest text that reads back as `number`, with ".0" for a whole one.
QString shortestNumber(double number);

} // namespace vantrel::tables
