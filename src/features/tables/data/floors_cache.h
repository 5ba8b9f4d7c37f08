#pragma once

#include "features/tables/domain/floors.h"
#include "runtime/task.h"

namespace vantrel {
class Database;
}

namespace vantrel::tables {

/// Each branch's floors as the server last sent them, kept in that branch's row of the local branch list, so that the
/// floor plan shows without a connection. A branch that is not in the list keeps no floors.
class FloorsCache {
public:
    explicit FloorsCache(Database& db) : db_(db) {}

    /// Writes nothing for a branch that is not in the list.
    Task<> save(QString branchId, Floors floors);
    /// Empty when there are none or they cannot be read.
    Task<Floors> load(QString branchId);

private:
    Database& db_;
};

} // namespace vantrel::tables
