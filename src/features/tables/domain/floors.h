#pragma once

#include "runtime/json.h"

namespace vantrel::tables {

/// The floors as the server sends them: objects with "_id", "number" and "tables", each table with "_id", "number",
/// "chairsCount", "occupied", "occupiedAt" and "currentGroupId".
using Floors = QList<Json>;

/// The "_id" of a floor or a table as text.
std::optional<QString> idOf(const Json& floorOrTable);
const Json::array_t& tablesOf(const Json& floor);
/// A pointer into `floors`; null when there is none.
const Json* findFloor(const Floors& floors, const std::optional<QString>& floorId);
const Json* findTable(const Floors& floors, const QString& floorId, const QString& tableId);
/// Whether "occupied" is true.
bool isFlaggedOccupied(const Json& table);

/// A copy in which `change` has been applied to every table.
Floors withTablesChanged(Floors floors, const std::function<void(Json& table)>& change);

} // namespace vantrel::tables
