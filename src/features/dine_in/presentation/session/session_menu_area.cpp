/*
 * Offers the menu for the round: category tabs above a grid of cards that are painted directly,
 * without a widget for each. The menu's state and the chosen category feed `products_`, which a
 * binding refills; the grid's closures take count, description, painting and taps from that one
 * list, so an index means the same product in each. A tap passes checks on sending, availability
 * and stock, then adds a line to the draft's cart or opens the options sheet. paintSessionCard and
 * describeSessionCard express the same facts as picture and as text and have to change together.
 */
#include "features/dine_in/presentation/session/session_menu_area.h"

#include "features/menu/presentation/products/category_tabs.h"
#include "features/menu/presentation/products/product_grid.h"
#include "features/menu/presentation/products/product_options_sheet.h"
#include "features/menu/presentation/products/product_stock.h"
#include "features/menu/presentation/products/tile_grid.h"
#include "runtime/per_thread.h"
#include "shared/kit/painting.h"
#include "shared/ui.h"
#include "shared/widgets/app_image.h"

namespace vantrel::dine_in {
namespace {

using menu::ProductEntity;
using menu::TileGrid;

// The tile's own margin is taken off, so that cards begin 12 from the side: a margin of 4 would
// leave a padding of 8.
constexpr int gridSide = 12 - TileGrid::tileMargin;
constexpr int inset = 10;

/// The stock shown on a card: the product's own, not less what the round holds; none when unlimited or sold out.
std::optional<qint64> stockFigure(const ProductEntity& product, bool available)
{
    return available ? product.availableQuantity() : std::nullopt;
}

/// The card's texts as last shaped, one store for each place on the card, so that the same text in two places does not
/// push the other out. Per thread, as a card may also be painted away from the window.
enum class CardText { name, price, stock, outOfStock };

const TextBlock& keptText(CardText place, const QString& text, const TextStyle& style)
{
    // The place is the index into the array, so its size has to grow with CardText; `at()` throws
    // for a place beyond it. The returned reference points into the store: paint with it before
    // asking the same place for another text.
    auto& kept = perThread<std::array<KeptTexts, 4>, struct SessionCardTexts>();
    return kept.at(static_cast<std::size_t>(place)).at(text, style);
}

QString priceOf(const ProductEntity& product)
{
    // A low price takes precedence when there is one: a price of 25 with a low price of 20 shows
    // 20.
    return money(product.lowPrice.value_or(product.price));
}

void paintOutOfStock(QPainter& painter, const QRectF& picture)
{
    paintDecoration(painter, picture,
                    {.fill = AppColors::black.withAlpha(0.5), .radius = TileGrid::tileRadius, .corners = Sides::top});
    const QString text = tr("outOfStock");
    const Length size = 13_sp;
    const TextBlock& label = keptText(CardText::outOfStock, text,
                                      {.size = size, .weight = 700, .align = Align::center, .shrinkToFit = true});
    // The pill keeps 8 free on either side of the picture. A label 80 wide on a picture 100 wide
    // asks for 96 and gets 84; the text is then painted within 76 and shrinks to fit.
    const double width = std::min<double>(label.naturalWidth() + 16, picture.width() - 16);
    QRectF pill{0, 0, width, std::round(size.px() * 1.9)};
    pill.moveCenter(picture.center());
    paintDecoration(painter, pill, {.fill = AppColors::danger, .radius = 8});
    label.paint(painter, pill.adjusted(4, 0, -4, 0), AppColors::onFill(AppColors::danger).resolve());
}

void paintSessionCard(QPainter& painter, const QRectF& area, const ProductEntity& product,
                      const std::optional<QString>& branchId)
{
    const bool available = product.isAvailable(branchId);
    const std::optional<qint64> stock = stockFigure(product, available);
    const Length fontSize = byScreen(13_psp, 14_sp, 14_sp);
    const QRectF inner = area.adjusted(inset, 0, -inset, -inset + 2);
    // Text heights come from the font size, so the card follows the screen's scale: 14 px gives a
    // line of 20, a stock row of 18 and a name of two lines, 40.
    const int line = qRound(fontSize.px() * 1.45);
    const int stockHeight = stock ? qRound(line * 0.9) : 0;
    const int nameHeight = line * 2;
    // The areas are stacked from the bottom up and the picture takes what is left. With those
    // heights and a card 240 high, the stock starts at 214, the price at 194 and the name at 150,
    // and the picture ends at 144. Without a stock row everything moves down 18 and the picture
    // ends at 162.
    const double bottom = inner.bottom();
    const QRectF stockArea{inner.left(), bottom - stockHeight, inner.width(), double(stockHeight)};
    const QRectF priceArea{inner.left(), stockArea.top() - line, inner.width(), double(line)};
    const QRectF nameArea{inner.left(), priceArea.top() - 4 - nameHeight, inner.width(), double(nameHeight)};
    const QRectF picture{area.topLeft(), QPointF{area.right(), nameArea.top() - inset + 4}};

    paintDecoration(painter, area,
                    {.fill = AppColors::cardColor, .border = AppColors::borderColor, .radius = TileGrid::tileRadius});
    AppImage::paint(painter, picture,
                    {.url = product.image.value_or(QString{}),
                     .borderRadius = TileGrid::tileRadius,
                     .corners = Sides::top,
                     .cacheWidth = 300,
                     .fallbackIcon = Icons::fastfoodOutlined});
    // Painted after the image, as the shade and the pill lie on top of it.
    if (!available)
        paintOutOfStock(painter, picture);
    const TextBlock& name = keptText(CardText::name, product.getName(languageCode()),
                                     {.size = fontSize, .weight = 600, .maxLines = 2, .lineHeight = 1.3});
    // The name is set against the bottom of its area, so a name of one line sits close to the
    // price and the spare room goes above it.
    name.paint(painter,
               mirrored(QRectF{nameArea.left(), nameArea.bottom() - name.heightAt(qRound(nameArea.width())),
                               nameArea.width(), double(name.heightAt(qRound(nameArea.width())))},
                        nameArea),
               AppColors::titleColor.resolve());
    keptText(CardText::price, priceOf(product), {.size = fontSize, .weight = 700, .shrinkToFit = true})
        .paint(painter, priceArea, AppColors::accent.resolve());
    if (stock) {
        keptText(CardText::stock, menu::availableQuantityLabel(*stock), {.size = fontSize * 0.85, .maxLines = 1})
            .paint(painter, stockArea, AppColors::labelColor.resolve());
    }
}

QString describeSessionCard(const ProductEntity& product, const std::optional<QString>& branchId)
{
    // Makes the same choice as the painted card: out of stock comes first, then the figure, and an
    // available product with unlimited stock leaves the text empty.
    const bool available = product.isAvailable(branchId);
    QString stock;
    if (!available)
        stock = tr("outOfStock");
    else if (const auto units = stockFigure(product, available))
        stock = menu::availableQuantityLabel(*units);
    return dotted({product.getName(languageCode()), priceOf(product), stock});
}

} // namespace

SessionMenuArea::SessionMenuArea(RoundDraft draft) : draft_(std::move(draft))
{
    setObjectName("sessionMenu");
    // A category that the menu's hours now hide falls back to all; one the menu no longer has at all stays.
    bind(this, [this] {
        // Menu state and selection are read before `untracked` is created, so a change in either
        // runs this again, while the reads after it add no dependencies.
        const menu::MenuState& state = menu_.state();
        const std::optional<QString> selected = selectedCategory_();
        const Untracked untracked;
        // Dereferences `selected`, so the condition below has to test that first.
        const auto has = [&](const QList<menu::CategoryEntity>& list) {
            return std::ranges::any_of(list, [&](const menu::CategoryEntity& c) { return c.id == *selected; });
        };
        if (selected && has(state.categories) && !has(state.shownCategories()))
            selectedCategory_.set(std::nullopt);
    });
    // Kept as one list so that the grid does not filter the menu anew for each card it counts,
    // describes or paints.
    bind(this, [this] { products_.set(shownProducts()); });

    const auto loading = [this] {
        const menu::MenuState& state = menu_.state();
        // True for the first load only: once products have been loaded, a reload leaves tabs and
        // grid in place.
        return state.isLoading && !state.hasLoadedProducts;
    };
    Keyed{loading,
          [this](bool isLoading) -> Node {
              if (isLoading)
                  return AppLoading{}.named("sessionMenuLoading");
              return Column{Gap{10}, categoryTabs(), Gap{5}, productsGrid().padding(gridSide, 0).expanded()};
          }}
        .attachTo(this);
}

QList<ProductEntity> SessionMenuArea::shownProducts() const
{
    QList<ProductEntity> products = menu_.state().branchFilteredProducts();
    // Without a category the list stays whole. A product in two categories appears under both, as
    // one match is enough to keep it.
    if (const std::optional<QString> category = selectedCategory_())
        products.removeIf([&](const ProductEntity& product) { return !product.categoryIds.contains(*category); });
    return products;
}

Node SessionMenuArea::categoryTabs()
{
    return menu::CategoryTabs{{
        .categories = [this] { return menu_.state().shownCategories(); },
        .selectedId = [this] { return selectedCategory_(); },
        .onSelected = [this](std::optional<QString> id) { selectedCategory_.set(std::move(id)); },
    }};
}

Node SessionMenuArea::productsGrid()
{
    const auto branchId = [this] { return menu_.state().currentBranchId; };
    // The closures index `products_()` without a range check, so an index has to stay below the
    // count, which comes from the same list.
    auto* grid = new TileGrid({
        .label = tr("products"),
        .count = [this] { return products_().size(); },
        .columns = menu::menuColumns,
        .widthOverHeight = 0.85,
        .describe =
            [this, branchId](qsizetype index) {
                const ProductEntity& product = products_()[index];
                return TileGrid::Tile{product.id, describeSessionCard(product, branchId())};
            },
        .paint = [this, branchId](QPainter& painter, const QRectF& area,
                                  qsizetype index) { paintSessionCard(painter, area, products_()[index], branchId()); },
        .onTap = [this](qsizetype index) { onProductTap(products_()[index]); },
        // The last row scrolls clear of the phone's floating cart button.
        .trailingRoom = 100,
    });
    // While a round is on its way the menu takes nothing: the round is cleared once it lands.
    bind(grid, [this, grid] { grid->setEnabled(!watched(draft_).isSending()); });
    // `shown` remembers the last category between runs, and exchange stores the new one while
    // comparing the old. The grid thus returns to the top on a real change of category and keeps
    // its place when this runs with the same one.
    bind(grid, [this, grid, shown = std::optional<QString>{}]() mutable {
        if (const auto wanted = selectedCategory_(); std::exchange(shown, wanted) != wanted)
            grid->scrollToTop();
    });
    const Node empty = Center{Label{tr("noProducts"), {.color = AppColors::labelColor}}}.named("noProducts");
    return Column{
        Node{grid}.visible([this] { return !products_().isEmpty(); }).named("sessionProducts").expanded(),
        empty.visible([this] { return products_().isEmpty(); }).expanded(),
    };
}

void SessionMenuArea::onProductTap(const ProductEntity& product)
{
    // The grid is disabled while sending as well; this stops a tap that still arrives, because a
    // line added now would be cleared unsent.
    if (draft_->isSending())
        return;
    const QString name = product.getName(languageCode());
    if (!product.isAvailable(menu_.state().currentBranchId))
        return AppToast::warning(this, name + " — " + tr("outOfStock")());
    cart::CartRepository& cart = draft_->cart();
    // Units already in the cart count against the stock: 5 in stock with 5 in the cart leave 0 and
    // give the warning. An empty optional means no limit and does not equal 0, so it passes.
    const std::optional<qint64> left = menu::remainingStock(product, cart.items());
    if (left == 0)
        return AppToast::warning(this, tr("maxQuantityReached"));
    // Such a product needs choices before it can become a line, so the sheet adds it later, capped
    // at what is left now. The handler copies the draft and does not depend on this view.
    if (product.hasCustomizations()) {
        return menu::ProductOptionsSheet::open(
            this, {.product = product,
                   .asDialog = false,
                   .stockCap = left,
                   .onAdd = [draft = draft_](const cart::CartItemEntity& line) { draft->cart().addItem(line); }});
    }
    // Just the product is given; the line's other fields keep their defaults.
    cart.addItem({.product = product});
    AppToast::show(this, name + " ✓", {.background = AppColors::accent});
}

} // namespace vantrel::dine_in
