#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace vantrel::cash_drawer {

/// One cashier's custody of the till, as the server keeps it. Times are Unix seconds.
struct CashDrawerEntity {
    QString id;
    /// "open" or "closed"
    QString status;
    qint64 timeStarted = 0;
    std::optional<qint64> timeClosed;
    double initialBalance = 0;
    std::optional<double> closingBalance;
    /// Counted minus expected, not rounded.
    std::optional<double> balanceDeficit;
    /// The cash the drawer should hold now.
    double balance = 0;
    /// The card takings.
    double networkBalance = 0;
    /// A blind count: staff must not see what the drawer should hold.
    bool amountsHidden = false;

    // These describe the drawer and take no part in equality.
    std::optional<QString> branchId;
    std::optional<qint64> shift;
    std::optional<QString> date;
    /// The opener's user id.
    std::optional<QString> openedBy;
    std::optional<QString> branchName;
    std::optional<QString> openedByName;
    std::optional<QString> openedByRole;

    QDateTime startedAt() const;
    std::optional<QDateTime> closedAt() const;
    bool isOpen() const { return status == "open"; }
    bool isClosed() const { return status == "closed"; }

    bool operator==(const CashDrawerEntity& other) const;
};

/// An entry of a drawer's ledger.
struct CashDrawerTransactionEntity {
    QString id;
    double amount = 0;
    QString type;
    QString cause;
    qint64 time = 0;

    // No part of equality.
    std::optional<QString> orderId;
    std::optional<QString> notes;
    std::optional<QString> userName;

    bool isOpening() const { return type == "drawer-open"; }
    bool isDrawerState() const { return isOpening() || type == "drawer-closed"; }
    bool isNetwork() const { return cause == "cashier-network-order" || cause == "menu-network-order"; }

    bool operator==(const CashDrawerTransactionEntity& other) const;
};

struct CashDrawerLedgerPage {
    /// Newest first.
    QList<CashDrawerTransactionEntity> items;
    int page = 1;
    int totalPages = 1;
    int totalItems = 0;

    /// These entries, then those of `next` that are not among them yet, with the paging figures of `next`.
    CashDrawerLedgerPage followedBy(const CashDrawerLedgerPage& next) const;

    bool operator==(const CashDrawerLedgerPage&) const = default;
};

/// A paid order that no drawer holds yet.
struct AttachableOrderEntity {
    QString id;
    /// The cash handed over.
    double amount = 0;
    QString type = "cashier";
    double networkAmount = 0;
    /// The change handed back.
    std::optional<double> remaining;

    double cashAmount() const { return amount - remaining.value_or(0); }
    double totalAmount() const { return cashAmount() + networkAmount; }
    bool hasCash() const { return cashAmount() > 0; }

    bool operator==(const AttachableOrderEntity&) const = default;
};

struct DrawerStaffEntity {
    QString id;
    QString username;
    std::optional<QString> role;

    bool operator==(const DrawerStaffEntity&) const = default;
};

/// A deposit or a withdrawal entered by hand.
struct ManualMovement {
    double amount = 0;
    bool isDeposit = true;
    /// The staff member it is booked for; the signed-in user when absent or empty.
    std::optional<QString> userId;
    std::optional<QString> notes;
};

enum class DrawerWriteOutcome {
    saved,
    /// Certainly not booked.
    refused,
    /// No verdict came: it may have been booked.
    unknown,
};

/// A list from the server. When it could not be read, it is empty and `error` tells the user why.
template <typename Item>
struct LoadedList {
    QList<Item> items;
    std::optional<QString> error;
};

/// "2026-03-07": how the server names a business date.
QString drawerApiDate(QDate date);

} // namespace vantrel::cash_drawer
