/*
 * Reads the server's floors answer into floors and tables, finds them by id and writes them back.
 * Reading is strict about the list and its floors but lenient inside a floor. Each record keeps
 * the JSON it was read from, and writing returns that JSON, so a change to a field such as
 * `occupied` does not show in what `floorsToJson` gives.
 */
#include "features/tables/domain/floors.h"

#include "features/orders/domain/order_values.h"

namespace vantrel::tables {
namespace {

/// A number, or a text that holds one, cut toward zero.
std::optional<qint64> asInteger(const Json& value)
{
    const auto number = orders::asNumber(value);
    return number ? json::truncated(Json(*number)) : std::nullopt;
}

template <typename Record>
const Record* findById(const QList<Record>& records, const QString& id)
{
    // Records sent without an id carry "" as theirs; without this check an empty id would match
    // the first of them.
    if (id.isEmpty())
        return nullptr;
    const auto found = std::ranges::find(records, id, &Record::id);
    // Points into the caller's list, so it holds only while that list lives and is not changed.
    return found == records.end() ? nullptr : &*found;
}

} // namespace

Table Table::fromJson(const Json& table)
{
    // No field can make this throw: a missing id becomes "", and a chairsCount of "4.9" becomes 4.
    // The optional fields stay empty instead, so that an unknown time is not taken for time 0.
    return {
        .id = orders::textAt(table, "_id").value_or(QString{}),
        .number = orders::textAt(table, "number").value_or(QString{}),
        .chairsCount = static_cast<int>(asInteger(json::at(table, "chairsCount")).value_or(0)),
        .occupied = json::at(table, "occupied") == true,
        .occupiedAt = asInteger(json::at(table, "occupiedAt")),
        .currentGroupId = orders::textAt(table, "currentGroupId"),
        .sent = table,
    };
}

bool Table::hasOpenBill() const
{
    return currentGroupId && !currentGroupId->trimmed().isEmpty();
}

Floor Floor::fromJson(const Json& floor)
{
    Floor read{
        .id = orders::textAt(floor, "_id").value_or(QString{}),
        .number = orders::textAt(floor, "number").value_or(QString{}),
        .sent = floor,
    };
    for (const Json& table : json::elements(json::at(floor, "tables"))) {
        // A skipped entry is missing from `tables` but still present in `sent`, so the two can
        // differ in length.
        if (table.is_object())
            read.tables.append(Table::fromJson(table));
    }
    return read;
}

Floors floorsFromJson(const Json& list)
{
    Floors floors;
    // One element that is no object rejects the whole answer, unlike a bad table inside a floor,
    // which is passed over.
    for (const Json& floor : json::expectList(list, "floors"))
        floors.append(Floor::fromJson(json::expectObject(floor, "floors")));
    return floors;
}

Json floorsToJson(const Floors& floors)
{
    return json::listOf(floors, &Floor::sent);
}

const Floor* findFloor(const Floors& floors, const std::optional<QString>& floorId)
{
    return floorId ? findById(floors, *floorId) : nullptr;
}

const Table* findTable(const Floors& floors, const QString& floorId, const QString& tableId)
{
    // The table is sought on the named floor only; a right table id with the wrong floor id gives
    // null.
    const Floor* floor = findById(floors, floorId);
    return floor ? findById(floor->tables, tableId) : nullptr;
}

// Takes the list by value, so the caller's floors stay as they were. `change` sees the tables
// alone and cannot reach the floor's own `sent`.
Floors withTablesChanged(Floors floors, const std::function<void(Table& table)>& change)
{
    for (Floor& floor : floors) {
        for (Table& table : floor.tables)
            change(table);
    }
    return floors;
}

} // namespace vantrel::tables
