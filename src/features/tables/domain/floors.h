#pragma once

#include "runtime/json.h"

namespace vantrel::tables {

/// A table as the floors answer gives it.
struct Table {
    /// "" when the server sent none; such a table is never found by id.
    QString id;
    QString number;
    int chairsCount = 0;
    /// Taken on the server, or shown free after a free queued here.
    bool occupied = false;
    std::optional<qint64> occupiedAt;
    /// The open bill's group; empty or absent without one.
    std::optional<QString> currentGroupId;
    /// The map as the server sent it: a sale copies the table's id, number and names from it as they came.
    Json sent;

    /// Lenient: a field of the wrong type reads as absent.
    static Table fromJson(const Json& table);
    /// A group id that is not blank.
    bool hasOpenBill() const;

    bool operator==(const Table&) const = default;
};

struct Floor {
    QString id;
    QString number;
    QList<Table> tables;
    /// The map as the server sent it, tables included: the floors cache keeps it as it came.
    Json sent;

    /// Lenient; "tables" missing, null or no list counts as none, and an entry that is no object is skipped.
    static Floor fromJson(const Json& floor);

    bool operator==(const Floor&) const = default;
};

using Floors = QList<Floor>;

/// Each element must be an object; throws `JsonError` otherwise.
Floors floorsFromJson(const Json& list);
/// The floors as they were sent.
Json floorsToJson(const Floors& floors);

/// A pointer into `floors`; null when there is none.
const Floor* findFloor(const Floors& floors, const std::optional<QString>& floorId);
const Table* findTable(const Floors& floors, const QString& floorId, const QString& tableId);

/// A copy in which `change` has been applied to every table.
Floors withTablesChanged(Floors floors, const std::function<void(Table& table)>& change);

} // namespace vantrel::tables
