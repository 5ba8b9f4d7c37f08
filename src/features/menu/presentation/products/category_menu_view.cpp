/*
 * Shows the menu as a grid of category cards first, and as products once a category is chosen or a
 * search is typed. All of it follows the menu state: a tap on a card or on the back pill only adds
 * an event, and the new state decides which part is visible. The cards are worked out in one
 * binding and kept in cards_, from which the grid takes its count, labels, painting and taps.
 */
#include "features/menu/presentation/products/category_menu_view.h"

#include "features/menu/presentation/products/product_grid.h"
#include "features/menu/presentation/products/product_picture.h"
#include "features/menu/presentation/products/tile_grid.h"
#include "shared/kit/painting.h"
#include "shared/ui.h"

namespace vantrel::menu {
namespace {

QString countText(int products)
{
    return QString::number(products) + u' ' + tr("categoryItemsLabel")();
}

/// A category has no picture of its own, so it borrows its first dish's.
void paintCategoryCard(QPainter& painter, const QRectF& area, const CategoryEntity& category, int productCount)
{
    // The card is laid out from the bottom up, and the picture takes what is left. For an area
    // from 0 to 200 and a line height of 24, the count starts at 168, the name at 146, overlapping
    // it by 2, and the picture ends at 138.
    const double lineHeight = (24_sp).rounded();
    const QRectF countLine{area.left() + 12, area.bottom() - 8 - lineHeight, area.width() - 24, lineHeight};
    const QRectF nameLine = countLine.translated(0, 2 - lineHeight);
    const QRectF picture{area.topLeft(), QPointF{area.right(), nameLine.top() - 8}};
    const auto pictured =
        std::ranges::find_if(category.products, [](const ProductEntity& product) { return product.image.has_value(); });

    paintDecoration(painter, area,
                    {.fill = AppColors::cardColor, .border = AppColors::borderColor, .radius = TileGrid::tileRadius});
    // If no dish has a picture, an empty product is passed instead, as end() must not be
    // dereferenced.
    AppImage::paint(painter, picture,
                    productPicture(pictured == category.products.end() ? ProductEntity{} : *pictured,
                                   TileGrid::tileRadius, Sides::top));
    paintText(painter, nameLine, category.getName(languageCode()),
              {.role = TextRole::section, .align = Align::center, .maxLines = 1});
    paintText(painter, countLine, countText(productCount),
              {.size = 13_sp, .color = AppColors::labelColor, .align = Align::center, .maxLines = 1});
}

} // namespace

CategoryMenuView::CategoryMenuView(MenuBloc& menu, const Node& products) : menu_(menu)
{
    // The cards are worked out only while they show, so typing a search does not count the whole
    // menu at each letter. In the meantime cards_ keeps its last value.
    bind(this, [this] {
        if (showsCards())
            cards_.set(cardsOfMenu());
    });
    // The bar depends on the category alone. A search without a category shows products and no
    // bar, while a search within a category shows both.
    Column{
        chosenCategoryBar().visible([this] { return menu_.state().selectedCategoryId.has_value(); }),
        cardGrid().visible([this] { return showsCards(); }).named("categoryGrid").expanded(),
        products.visible([this] { return !showsCards(); }).expanded(),
    }
        .attachTo(this);
}

// Blanks alone do not count as a search. With no categories, the products take the grid's place,
// so the view is not left with an empty grid.
bool CategoryMenuView::showsCards() const
{
    const MenuState& state = menu_.state();
    return !state.selectedCategoryId && state.searchQuery.trimmed().isEmpty() && !state.categories.isEmpty();
}

QList<CategoryMenuView::Card> CategoryMenuView::cardsOfMenu() const
{
    // One pass over the products, however many categories there are.
    QHash<QString, int> counts;
    const QList<ProductEntity> products = menu_.state().branchFilteredProducts();
    for (const ProductEntity& product : products) {
        // A dish in two categories counts in both, so the counts can add up to more than the
        // number of dishes.
        for (const QString& id : product.categoryIds)
            ++counts[id];
    }
    QList<Card> cards;
    const QList<CategoryEntity> categories = menu_.state().shownCategories();
    // A shown category without a dish on sale has no entry in counts, and value() gives 0 for it.
    for (const CategoryEntity& category : categories)
        cards.append({category, counts.value(category.id)});
    return cards;
}

Node CategoryMenuView::cardGrid()
{
    return new TileGrid({
        .label = tr("categories"),
        .count = [this] { return cards_().size(); },
        .columns = menuColumns,
        .describe =
            [this](qsizetype index) {
                // An index is good only for the present cards_, so each callback looks its card up
                // again instead of keeping one from when the grid was built.
                const auto& [category, count] = cards_()[index];
                return TileGrid::Tile{category.id, dotted({category.getName(languageCode()), countText(count)})};
            },
        .paint =
            [this](QPainter& painter, const QRectF& area, qsizetype index) {
                paintCategoryCard(painter, area, cards_()[index].category, cards_()[index].productCount);
            },
        .onTap = [this](qsizetype index) { menu_.add(MenuCategorySelected{cards_()[index].category.id}); },
    });
}

Node CategoryMenuView::chosenCategoryBar()
{
    const auto name = [this] {
        const MenuState& state = menu_.state();
        // The search runs over all categories, not only the shown ones. If the chosen id is not
        // among them, the heading is empty.
        const auto chosen = std::ranges::find(state.categories, state.selectedCategoryId, &CategoryEntity::id);
        return chosen == state.categories.end() ? QString{} : chosen->getName(languageCode());
    };
    // The pill adds the event without an id, which clears the selection. A search that is still
    // typed stays, and the products then remain in place of the cards.
    return Row{
        AppChoicePill{{.label = tr("categories"),
                       .icon = Icons::arrowBack,
                       .height = 42_r,
                       .onTap = [this] { menu_.add(MenuCategorySelected{}); }}}
            .named("backToCategories"),
        Label{name, {.role = TextRole::heading, .maxLines = 1}}.named("chosenCategory").expanded(),
    }
        .spacing(14)
        .padding(TileGrid::tileMargin);
}

} // namespace vantrel::menu
