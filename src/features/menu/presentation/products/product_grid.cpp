/*
 * Mirrors the given products and branch into variables of its own, which the tile grid's callbacks
 * read by index to describe, paint and open a product. The column shows either the grid or the
 * empty view, by whether those products are empty.
 */
#include "features/menu/presentation/products/product_grid.h"

#include "features/menu/presentation/products/product_card.h"
#include "features/menu/presentation/products/tile_grid.h"

namespace vantrel::menu {

ProductGrid::ProductGrid(const Options& options)
{
    bind(this, [this, products = options.products, branchId = options.branchId] {
        products_.set(products());
        branchId_.set(branchId());
    });

    auto* grid = new TileGrid({
        .label = tr("products"),
        .count = [this] { return products_().size(); },
        .columns = menuColumns,
        .widthOverHeight = 0.85,
        .describe =
            [this](qsizetype index) {
                const ProductEntity& product = products_()[index];
                return TileGrid::Tile{product.id, describeProduct(product, branchId_())};
            },
        .paint = [this](QPainter& painter, const QRectF& area,
                        qsizetype index) { cards_->paint(painter, area, products_()[index], branchId_()); },
        .onTap = [this, onTap = options.onTap](qsizetype index) { onTap(products_()[index]); },
    });
    // The paint callback dereferences `cards_`, so it has to be filled before the grid first
    // paints, and it needs the grid's viewport to be made.
    cards_.emplace(grid->viewport());
    // `shown` lives on in the closure between runs. The exchange stores the new filter and yields
    // the old one, so a run with an equal filter leaves the scroll position alone.
    bind(grid, [grid, filter = options.filter, shown = QString{}]() mutable {
        if (const QString wanted = filter(); std::exchange(shown, wanted) != wanted)
            grid->scrollToTop();
    });

    // What to say of an empty grid follows the search as it is typed: while there are products, it is not made at all.
    const auto isEmpty = [this] { return products_().isEmpty(); };
    Column{
        Node{grid}.visible([this] { return !products_().isEmpty(); }).named("productGrid").expanded(),
        When{isEmpty, options.empty}.expanded(),
    }
        .attachTo(this);
}

int menuColumns()
{
    // Tested before the phone, so 1200 gives four columns whatever the device, and 1199 gives
    // three or, on a phone, two.
    if (screenWidth() >= 1200)
        return 4;
    return isPhone() ? 2 : 3;
}

} // namespace vantrel::menu
