#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>

namespace vantrel::shift {

/// A till period kept only on this device. Times are Unix seconds. The two names and the notes take no part in
/// equality.
struct ShiftEntity {
    QString id;
    std::optional<qint64> shiftNumber;
    QString userId;
    std::optional<QString> userName;
    std::optional<QString> branchName;
    qint64 openedAt = 0;
    std::optional<qint64> closedAt;
    double openingCash = 0;
    std::optional<double> declaredClosingCash;
    /// Stored by the close, with the variance; neither is rounded.
    std::optional<double> expectedCash;
    std::optional<double> variance;
    double totalCashSales = 0;
    double totalCardSales = 0;
    double totalExpenses = 0;
    double totalCashIn = 0;
    double totalCashOut = 0;
    double totalRefunds = 0;
    qint64 ordersCount = 0;
    /// "open" or "closed"
    QString status;
    /// See closing_notes.h.
    std::optional<QString> closingNotes;

    bool isOpen() const { return status == "open"; }
    bool isClosed() const { return status == "closed"; }
    QDateTime openedAtDate() const;
    std::optional<QDateTime> closedAtDate() const;
    /// Up to now while there is no closing time.
    std::chrono::seconds duration() const;
    /// The cash that the totals put in the till. Card sales and refunds do not enter it.
    double cashFromTotals() const;
    /// `expectedCash`, or `cashFromTotals` when none is stored.
    double cashExpected() const { return expectedCash.value_or(cashFromTotals()); }
    std::optional<QString> closedBy() const;
    /// Closed with a count, with nothing to count, or with an empty till that the closer confirmed.
    bool wasReconciled() const;

    bool operator==(const ShiftEntity& other) const;
};

/// An entry of a shift. The order reference and the two texts take no part in equality.
struct ShiftTransactionEntity {
    QString id;
    QString shiftId;
    /// "sale", "refund", "expense", "cash_in" or "cash_out"
    QString type;
    std::optional<QString> orderRef;
    double amount = 0;
    std::optional<QString> description;
    std::optional<QString> category;
    qint64 createdAt = 0;

    QDateTime createdAtDate() const;

    bool operator==(const ShiftTransactionEntity& other) const;
};

struct ShiftOpening {
    QString userId;
    std::optional<QString> userName = {};
    std::optional<QString> branchId = {};
    std::optional<QString> branchName = {};
    double openingCash = 0;
    std::optional<QString> openingNotes = {};
};

struct ShiftExpense {
    double amount = 0;
    std::optional<QString> description = {};
    std::optional<QString> category = {};
};

struct ShiftCashMovement {
    /// Positive in both directions.
    double amount = 0;
    bool isCashIn = true;
    std::optional<QString> description = {};
};

/// "05/03/2025 09:07", in local time.
QString fmtShiftDt(const QDateTime& time);

} // namespace vantrel::shift
