/*
 * Carries a drawer between its entity, the snapshot and the database row, and decides whether a
 * snapshot may still be used. On the way in it passes toSnapshot and toMap, on the way out fromMap
 * and toEntity. A hidden balance travels as an absent one, so it is never stored as a figure.
 */
#include "features/cash_drawer/data/cached_drawer_snapshot.h"

#include "core/database/strict_row.h"
#include "core/utils/dates.h"
#include "runtime/clock.h"

namespace vantrel::cash_drawer {

CachedDrawerSnapshot CachedDrawerSnapshot::fromMap(const SqlRow& row)
{
    const StrictRow stored{row};
    // The defaults lean towards refusal: without a status the drawer reads as closed, which
    // isUsableFor turns down, and a missing fetch time becomes 0, far too old to be fresh.
    return {
        .drawerId = stored.text("drawer_id").value_or(""),
        .status = stored.text("status").value_or("closed"),
        .balance = stored.real("balance"),
        .initialBalance = stored.real("initial_balance").value_or(0),
        .timeStarted = stored.whole("time_started").value_or(0),
        .fetchedAt = stored.whole("fetched_at").value_or(0),
        .branchId = stored.text("branch_id"),
        .userId = stored.text("user_id"),
    };
}

SqlRecord CachedDrawerSnapshot::toMap() const
{
    // The id is the same for every snapshot, so a save with Replace is meant to overwrite the one
    // before.
    return {
        {"id", "current"},
        {"drawer_id", drawerId},
        {"status", status},
        {"balance", balance},
        {"initial_balance", initialBalance},
        {"time_started", timeStarted},
        {"fetched_at", fetchedAt},
        {"branch_id", branchId},
        {"user_id", userId},
    };
}

CashDrawerEntity CachedDrawerSnapshot::toEntity() const
{
    // An absent balance turns into 0 with `amountsHidden` set, so that 0 must not be taken for a
    // real amount.
    return {
        .id = drawerId,
        .status = status,
        .timeStarted = timeStarted,
        .initialBalance = initialBalance,
        .balance = balance.value_or(0),
        .amountsHidden = !balance,
        .branchId = branchId,
        .openedBy = userId,
    };
}

QDateTime CachedDrawerSnapshot::fetchedAtDate() const
{
    return AppDateUtils::fromUnix(fetchedAt);
}

bool CachedDrawerSnapshot::isUsableFor(const std::optional<QString>& branch, const QString& user) const
{
    // Only a known mismatch rules a snapshot out. One that names no user or no branch passes, as
    // does a question without a branch.
    const bool otherUser = userId && userId != user;
    const bool otherBranch = branch && branchId && branchId != branch;
    return isOpen() && !otherUser && !otherBranch && drawerSnapshotFresh(fetchedAtDate(), now());
}

CachedDrawerSnapshot toSnapshot(const CashDrawerEntity& drawer, qint64 fetchedAt, const QString& signedInUserId)
{
    return {
        .drawerId = drawer.id,
        .status = drawer.status,
        .balance = drawer.amountsHidden ? std::nullopt : std::optional{drawer.balance},
        .initialBalance = drawer.initialBalance,
        .timeStarted = drawer.timeStarted,
        .fetchedAt = fetchedAt,
        .branchId = drawer.branchId,
        .userId = drawer.openedBy.value_or(signedInUserId),
    };
}

bool drawerSnapshotFresh(const QDateTime& fetchedAt, const QDateTime& now)
{
    const Duration age{fetchedAt.msecsTo(now)};
    // Fetched at 22:00, it is fresh at 09:00 the next day, after 11 hours, but not at 11:00, after
    // 13. On the same day the age is not looked at, so 00:30 still serves at 23:30.
    return fetchedAt.isValid() && (fetchedAt.date() == now.date() || (age >= 0s && age <= 12h));
}

} // namespace vantrel::cash_drawer
