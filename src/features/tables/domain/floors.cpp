#include "features/tables/domain/floors.h"

namespace vantrel::tables {
namespace {

template <typename Records>
const Json* findById(const Records& records, const QString& id)
{
    const auto found = std::ranges::find_if(records, [&](const Json& record) { return idOf(record) == id; });
    return found == records.end() ? nullptr : &*found;
}

} // namespace

std::optional<QString> idOf(const Json& floorOrTable)
{
    return json::textOf(json::at(floorOrTable, "_id"));
}

const Json::array_t& tablesOf(const Json& floor)
{
    return json::elements(json::at(floor, "tables"));
}

const Json* findFloor(const Floors& floors, const std::optional<QString>& floorId)
{
    return floorId ? findById(floors, *floorId) : nullptr;
}

const Json* findTable(const Floors& floors, const QString& floorId, const QString& tableId)
{
    const Json* floor = findById(floors, floorId);
    return floor ? findById(tablesOf(*floor), tableId) : nullptr;
}

bool isFlaggedOccupied(const Json& table)
{
    return json::at(table, "occupied") == true;
}

Floors withTablesChanged(Floors floors, const std::function<void(Json& table)>& change)
{
    for (Json& floor : floors) {
        if (tablesOf(floor).empty())
            continue;
        for (Json& table : floor["tables"]) {
            if (table.is_object())
                change(table);
        }
    }
    return floors;
}

} // namespace vantrel::tables
