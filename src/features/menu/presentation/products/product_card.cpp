/*
 * Paints a product card straight onto a painter and puts the same product into words. The layout
 * is worked out from the bottom up: the price, then the name, then whatever height is left for the
 * picture. Painting runs from back to front, with the surface first, then the picture, the stock
 * over it and the texts. Both entry points take the price from `priceOf` and test availability
 * before quantity, so that what is seen and what is read out agree.
 */
#include "features/menu/presentation/products/product_card.h"

#include "features/menu/presentation/products/product_picture.h"
#include "features/menu/presentation/products/product_stock.h"
#include "features/menu/presentation/products/tile_grid.h"
#include "runtime/per_thread.h"
#include "shared/kit/painting.h"
#include "shared/widgets/texts.h"

namespace vantrel::menu {
namespace {

constexpr int inset = 10;
constexpr int pillInset = 8;

/// Names and prices as last shaped, per thread, as a card may also be painted away from the window.
const TextBlock& keptText(const QString& text, const TextStyle& style)
{
    KeptTexts& kept = perThread<KeptTexts, struct ProductCardTexts>();
    return kept.at(text, style);
}

QString priceOf(const ProductEntity& product)
{
    // Only an absent `lowPrice` falls back to `price`; one of zero is still used.
    return money(product.lowPrice.value_or(product.price));
}

/// A pill around `text`, in the middle of `within` or else in its top start corner.
void paintPill(QPainter& painter, const QRectF& within, bool centred, const QString& text, Length size, Color fill)
{
    const TextBlock label{text, {.size = size, .weight = 700, .align = Align::center, .shrinkToFit = true}};
    // A text 60 wide gets a pill of 76, or of 70 if `within` has only 70 to give.
    const double width = std::min<double>(label.naturalWidth() + 2 * pillInset, within.width());
    // The height follows the font: 13 px give 24.7, rounded to 25.
    QRectF pill = mirrored({within.topLeft(), QSizeF{width, std::round(size.px() * 1.9)}}, within);
    if (centred)
        pill.moveCenter(within.center());
    paintDecoration(painter, pill, {.fill = fill, .radius = 8});
    // The text may use half of the padding, so one that the cap on the width squeezes has to
    // shrink less.
    label.paint(painter, pill.adjusted(pillInset / 2.0, 0, -pillInset / 2.0, 0), AppColors::onFill(fill).resolve());
}

void paintStock(QPainter& painter, const QRectF& picture, const ProductEntity& product, bool available)
{
    const QRectF inside = picture.adjusted(pillInset, pillInset, -pillInset, -pillInset);
    // The two pills exclude each other: a product that has run out shows no quantity, and an
    // available one without a counted quantity gets no pill at all.
    if (!available) {
        paintDecoration(
            painter, picture,
            {.fill = AppColors::black.withAlpha(0.5), .radius = TileGrid::tileRadius, .corners = Sides::top});
        paintPill(painter, inside, true, tr("outOfStock"), byScreen(13_psp, 13_sp, 13_sp), AppColors::danger);
    } else if (const auto stock = product.availableQuantity()) {
        paintPill(painter, inside, false, availableQuantityLabel(*stock), byScreen(11_psp, 11.5_sp, 11.5_sp),
                  AppColors::slateButton);
    }
}

} // namespace

void paintProductCard(QPainter& painter, const QRectF& area, const ProductEntity& product,
                      const std::optional<QString>& branchId)
{
    const Length fontSize = byScreen(14_psp, 15_sp, 14_sp);
    const TextBlock& name =
        keptText(product.getName(languageCode()), {.size = fontSize, .weight = 600, .maxLines = 2, .lineHeight = 1.3});
    // With a 14 px font and a card from 0 to 236, the inner area ends at 228, the price starts at
    // 207, the name at 165, and the picture ends at 157.
    const QRectF inner = area.adjusted(inset, 0, -inset, -inset + 2);
    const int priceHeight = qRound(fontSize.px() * 1.5);
    // Room for two lines whatever the name, so that the pictures and prices of a row line up.
    const int nameHeight = qRound(fontSize.px() * 3);
    const QRectF priceArea{inner.left(), inner.bottom() - priceHeight, inner.width(), double(priceHeight)};
    // The top is fixed by the room for two lines, but the height is the name's own, so a single
    // line sits at the top of that room.
    const QRectF nameArea{inner.left(), priceArea.top() - nameHeight, inner.width(),
                          double(name.heightAt(qRound(inner.width())))};
    const QRectF picture{area.topLeft(), QPointF{area.right(), nameArea.top() - inset + 2}};

    paintDecoration(painter, area,
                    {.fill = AppColors::cardColor, .border = AppColors::borderColor, .radius = TileGrid::tileRadius});
    AppImage::paint(painter, picture, productPicture(product, TileGrid::tileRadius, Sides::top));
    paintStock(painter, picture, product, product.isAvailable(branchId));
    name.paint(painter, nameArea, AppColors::titleColor.resolve());
    keptText(priceOf(product), {.size = fontSize, .weight = 700, .shrinkToFit = true})
        .paint(painter, priceArea, AppColors::accent.resolve());
}

QString describeProduct(const ProductEntity& product, const std::optional<QString>& branchId)
{
    // Stays empty for an available product whose quantity isn't counted.
    QString stock;
    if (!product.isAvailable(branchId))
        stock = tr("outOfStock");
    else if (const auto units = product.availableQuantity())
        stock = availableQuantityLabel(*units);
    return dotted({product.getName(languageCode()), priceOf(product), stock});
}

} // namespace vantrel::menu
