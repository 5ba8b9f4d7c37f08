/*
 * Keeps small per-table texts in preferences as one JSON object, and on top of that the table
 * frees still waiting for the server. The map is read once at construction; afterwards lookups use
 * memory, and each change writes the whole map again. `settleWith` drops frees the server already
 * shows, while `applyTo` shows the remaining ones on a copy of the floors.
 */
#include "features/tables/domain/table_stores.h"

#include "runtime/best_effort.h"

namespace vantrel::tables {

StoredTableMap::StoredTableMap(Preferences& preferences, keys::Preference<QString> key)
    : preferences_(preferences), key_(key)
{
    const auto stored = json::tryParse(keys::read(preferences_, key_));
    // Text that is no JSON object leaves the map empty instead of failing; below, entries whose
    // value is no string are dropped one by one.
    if (!stored || !stored->is_object())
        return;
    for (const auto& [tableId, value] : stored->items()) {
        if (const auto text = json::as<QString>(value))
            entries_.append({QString::fromStdString(tableId), *text});
    }
}

std::optional<QString> StoredTableMap::find(const QString& tableId) const
{
    const auto entry = std::ranges::find(entries_, tableId, &Entry::tableId);
    return entry == entries_.end() ? std::nullopt : std::optional{entry->value};
}

void StoredTableMap::put(const QString& tableId, const QString& value)
{
    // An empty value is ignored and does not clear an earlier one; that takes `remove`.
    if (tableId.isEmpty() || value.isEmpty())
        return;
    if (const auto entry = std::ranges::find(entries_, tableId, &Entry::tableId); entry != entries_.end())
        entry->value = value;
    else
        entries_.append({tableId, value});
    save();
}

void StoredTableMap::remove(const QStringList& tableIds)
{
    // Writes only when something was removed, so a call with unknown ids or an empty list costs no
    // save.
    if (entries_.removeIf([&](const Entry& entry) { return tableIds.contains(entry.tableId); }) > 0)
        save();
}

void StoredTableMap::save()
{
    Json stored = Json::object();
    for (const auto& [tableId, value] : std::as_const(entries_))
        stored[tableId.toStdString()] = value;
    // Not awaited: callers go on with the new entries in memory before the write has finished.
    spawn(bestEffort("Saving what is kept for the tables", preferences_.setString(key_.name, json::encode(stored))));
}

QList<PendingTableFrees::Free> PendingTableFrees::all() const
{
    QList<Free> frees;
    // The map is keyed by table with the floor as its value, so the two swap places here.
    for (const auto& [tableId, floorId] : floorIds_.entries())
        frees.append({floorId, tableId});
    return frees;
}

void PendingTableFrees::settleWith(const Floors& serverFloors)
{
    QStringList alreadyFree;
    for (const Floor& floor : serverFloors) {
        for (const Table& table : floor.tables) {
            // A table still occupied on the server keeps its queued free, and so does one the
            // server's floors do not list.
            if (!table.occupied && contains(table.id))
                alreadyFree.append(table.id);
        }
    }
    // Removed in one call after the loop, so several settled tables cause a single save.
    floorIds_.remove(alreadyFree);
}

Floors PendingTableFrees::applyTo(Floors floors) const
{
    if (isEmpty())
        return floors;
    return withTablesChanged(std::move(floors), [this](Table& table) {
        if (contains(table.id)) {
            table.occupied = false;
            // The time goes with the flag, or a table shown as free would still carry the time it
            // was taken.
            table.occupiedAt.reset();
        }
    });
}

} // namespace vantrel::tables
