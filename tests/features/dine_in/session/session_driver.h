/*
 * Opens a table's screen and works its product grid for the tests. Dishes are looked up by product
 * id in the grid's model rather than by position, and a tap is then sent to the place where the
 * cell is drawn. Opening returns only once the bill read for that table has ended.
 */
#pragma once

// Header only, so that the screenshot walk can drive the table's screen too.

#include "features/dine_in/presentation/session/table_session_screen.h"
#include "features/menu/presentation/products/tile_grid.h"
#include "features/tables/domain/tables_repository.h"
#include "support/journey.h"

#include <QAbstractItemView>

namespace vantrel::test::session {

namespace detail {

// Scans the whole grid again on each try, because the grid may not exist or be filled yet. The
// index returned is not persistent, so use it before the model changes.
inline QModelIndex awaitDish(const QString& id)
{
    QModelIndex found;
    const auto search = [&] {
        const auto* grid = dynamic_cast<QAbstractItemView*>(find("sessionProducts"));
        if (!grid)
            return false;
        const QAbstractItemModel& cells = *grid->model();
        for (int row = 0; row < cells.rowCount(); ++row) {
            for (int column = 0; column < cells.columnCount(); ++column) {
                const QModelIndex cell = cells.index(row, column);
                // Cells without any flags hold no dish that can be tapped and are passed over.
                if (cell.flags() != Qt::NoItemFlags && cell.data(menu::TileGrid::idRole).toString() == id) {
                    found = cell;
                    return true;
                }
            }
        }
        return false;
    };
    settle();
    waitUntil(search, "the dish " + id);
    return found;
}

} // namespace detail

inline dine_in::TableSessionTarget phoneRoundTable()
{
    return {.floorId = sample::groundFloor, .tableId = sample::phoneRoundTable, .tableNumber = "6", .floorNumber = "1"};
}

inline dine_in::TableSessionTarget freeTable()
{
    return {.floorId = sample::groundFloor, .tableId = "table-1-4", .tableNumber = "4", .floorNumber = "1"};
}

inline void openSession(const dine_in::TableSessionTarget& target)
{
    static_cast<void>(dine_in::openTableSession(&window(), target));
    waitFor("tableSessionScreen");
    // Both conditions are needed: the repository could still hold another table's bill. A failed
    // read also ends the wait, which lets tests open a table whose bill cannot be read.
    waitUntil(
        [&target] {
            const auto& tables = sl.get<tables::TablesRepository>();
            return !tables.isBillLoading() && tables.billTableId() == target.tableId;
        },
        "the table's bill");
    settle();
}

inline void tapDish(const QString& productId)
{
    const QModelIndex dish = detail::awaitDish(productId);
    auto& grid = dynamic_cast<QAbstractItemView&>(waitFor("sessionProducts"));
    // Scrolling comes first, since visualRect depends on the scroll position and the tap uses
    // viewport coordinates.
    grid.scrollTo(dish);
    tapAt(*grid.viewport(), grid.visualRect(dish).center());
}

inline QString dishText(const QString& productId)
{
    return detail::awaitDish(productId).data().toString();
}

} // namespace vantrel::test::session
