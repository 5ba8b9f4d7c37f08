/*
 * Finds product and category tiles through their grid's model, then taps them at their place on
 * the viewport. Tiles are cells rather than widgets, so they are looked up by the id in their
 * data, while tabs and option controls are tapped by name.
 */
#include "support/pos_driver.h"

#include "features/menu/presentation/products/tile_grid.h"
#include "support/ui.h"

namespace vantrel::test::pos {
namespace {

QAbstractItemView& gridNamed(const QString& name)
{
    // A widget of that name which is no item view throws std::bad_cast.
    return dynamic_cast<QAbstractItemView&>(waitFor(name));
}

QModelIndexList tilesOf(const QAbstractItemView& grid)
{
    QModelIndexList tiles;
    const QAbstractItemModel& cells = *grid.model();
    for (int row = 0; row < cells.rowCount(); ++row) {
        for (int column = 0; column < cells.columnCount(); ++column) {
            // The model has a cell for every row and column; those without flags hold no tile and
            // are skipped.
            if (const QModelIndex cell = cells.index(row, column); cell.flags() != Qt::NoItemFlags)
                tiles.append(cell);
        }
    }
    return tiles;
}

QString idOf(const QModelIndex& tile)
{
    return tile.data(menu::TileGrid::idRole).toString();
}

QModelIndex awaitTile(const QString& gridName, const QString& id)
{
    QModelIndex found;
    const auto search = [&] {
        // Looked up anew on each try, since the grid may not show yet or may be replaced during
        // the wait.
        const auto* grid = dynamic_cast<QAbstractItemView*>(find(gridName));
        const QModelIndexList tiles = grid ? tilesOf(*grid) : QModelIndexList{};
        const auto tile = std::ranges::find(tiles, id, idOf);
        found = tile == tiles.end() ? QModelIndex{} : *tile;
        return found.isValid();
    };
    // Pending work is done first, so that the index is not taken from a model about to change.
    settle();
    waitUntil(search, "the tile " + id);
    return found;
}

void tapTile(const QString& gridName, const QString& id)
{
    const QModelIndex tile = awaitTile(gridName, id);
    QAbstractItemView& grid = gridNamed(gridName);
    // Scrolling has to come before `visualRect`, whose result is relative to what the viewport
    // shows now.
    grid.scrollTo(tile);
    tapAt(*grid.viewport(), grid.visualRect(tile).center());
}

} // namespace

QAbstractItemView& productGrid()
{
    return gridNamed("productGrid");
}

QStringList shownProducts()
{
    QStringList ids;
    // Checked first because `productGrid` would wait for a grid that is not shown.
    if (find("productGrid"))
        std::ranges::transform(tilesOf(productGrid()), std::back_inserter(ids), idOf);
    return ids;
}

QString cardText(const QString& productId)
{
    return awaitTile("productGrid", productId).data().toString();
}

void tapProduct(const QString& productId)
{
    tapTile("productGrid", productId);
}

void addProduct(const QString& productId, const QStringList& choices)
{
    tapProduct(productId);
    for (const QString& choice : choices)
        tap(choice);
    // Without an options sheet the tap on the product is all there is to do.
    if (find("productOptions"))
        tap("addToCart");
}

void chooseCategory(const QString& categoryId)
{
    const QString tab = "category:" + categoryId;
    // Either layout will do; the tab wins when both are there.
    waitUntil([&] { return find(tab) || find("categoryGrid"); }, "the categories");
    if (find(tab))
        tap(tab);
    else
        tapTile("categoryGrid", categoryId);
}

void search(const QString& text)
{
    type("search", text);
}

} // namespace vantrel::test::pos
