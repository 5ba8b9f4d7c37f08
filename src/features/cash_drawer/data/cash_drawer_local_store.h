#pragma once

#include "features/cash_drawer/data/cached_drawer_snapshot.h"
#include "runtime/task.h"

namespace vantrel {
class DatabaseHelper;
}

namespace vantrel::cash_drawer {

/// The drawer's snapshot and the notes of the drawers closed here. A broken table must never stop a payment or a
/// close, so nothing throws: a failed read gives nothing, and a failed write does nothing.
class CashDrawerLocalStore {
public:
    explicit CashDrawerLocalStore(DatabaseHelper& database) : database_(database) {}

    Task<std::optional<CachedDrawerSnapshot>> snapshot();
    Task<> saveSnapshot(CachedDrawerSnapshot snapshot);
    Task<> clearSnapshot();

    /// Empty notes leave earlier ones in place.
    Task<> saveCloseNotes(QString drawerId, QString notes);
    Task<std::optional<QString>> closeNotes(QString drawerId);

private:
    DatabaseHelper& database_;
};

} // namespace vantrel::cash_drawer
