#pragma once

#include "core/database/sql.h"
#include "features/cash_drawer/domain/cash_drawer_entities.h"

namespace vantrel::cash_drawer {

/// The last drawer that the server reported, kept so that selling can go on while the server is out of reach.
struct CachedDrawerSnapshot {
    QString drawerId;
    QString status;
    /// Absent for a drawer that hides its amounts.
    std::optional<double> balance;
    double initialBalance = 0;
    qint64 timeStarted = 0;
    qint64 fetchedAt = 0;
    std::optional<QString> branchId;
    /// Whose drawer it is.
    std::optional<QString> userId;

    static CachedDrawerSnapshot fromMap(const SqlRow& row);
    SqlRecord toMap() const;
    CashDrawerEntity toEntity() const;

    QDateTime fetchedAtDate() const;
    bool isOpen() const { return status == "open"; }
    /// Open, fresh, and not known to be another user's or another branch's.
    bool isUsableFor(const std::optional<QString>& branch, const QString& user) const;
};

/// The drawer is taken to be the signed-in user's when it names no opener.
CachedDrawerSnapshot toSnapshot(const CashDrawerEntity& drawer, qint64 fetchedAt, const QString& signedInUserId);

/// Fetched on the same day, or at most twelve hours ago: a night shift crosses midnight.
bool drawerSnapshotFresh(const QDateTime& fetchedAt, const QDateTime& now);

} // namespace vantrel::cash_drawer
