#include "features/menu/presentation/products/card_pictures.h"

#include "core/theme/app_colors.h"
#include "features/menu/presentation/products/product_card.h"

#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

#include <cmath>

namespace vantrel::menu {
namespace {

/// About four screens of cards on a wide window.
constexpr qsizetype keptBytes = 16 << 20;
constexpr qsizetype fewestKept = 24;

bool whole(double value)
{
    return value == std::floor(value);
}

/// The picture that the painter paints on, when a card painted apart lands on it pixel for pixel: unscaled, and at
/// whole pixels. Elsewhere its edges and letters would be smoothed otherwise.
const QImage* exactTarget(const QPainter& painter, const QRectF& area)
{
    const QTransform& device = painter.deviceTransform();
    const QPaintEngine* engine = painter.paintEngine();
    if (device.type() > QTransform::TxTranslate || !engine || engine->type() != QPaintEngine::Raster ||
        !whole(device.dx()) || !whole(device.dy()) || !whole(area.x()) || !whole(area.y()) || !whole(area.width()) ||
        !whole(area.height()))
        return nullptr;
    const QPaintDevice* target = engine->paintDevice();
    if (!target || target->devType() != QInternal::Image)
        return nullptr;
    const auto* image = static_cast<const QImage*>(target);
    return image->devicePixelRatio() == 1 ? image : nullptr;
}

} // namespace

CardPictures::CardPictures(QWidget* surface)
    : watch_(new Effect(surface, [this, surface, first = true]() mutable {
          if (std::exchange(first, false))
              return;
          cards_.clear();
          surface->update();
      }))
{}

void CardPictures::paint(QPainter& painter, const QRectF& area, const ProductEntity& product,
                         const std::optional<QString>& branchId)
{
    const QImage* target = exactTarget(painter, area);
    if (!target)
        return paintProductCard(painter, area, product, branchId);

    const QSize size = area.size().toSize();
    auto found = cards_.find(product.id);
    if (found == cards_.end() || found->picture.size() != size || found->picture.format() != target->format() ||
        found->branchId != branchId || found->product != product) {
        if (found == cards_.end()) {
            makeRoom();
            found = cards_.insert(product.id, {});
        }
        Card& card = *found;
        card.product = product;
        card.branchId = branchId;
        card.picture = QImage{size, target->format()};
        // What the painting reads is this one's to follow, not the grid's: the grid reads none of it again while the
        // card is kept.
        watch_->observe([&] {
            QPainter onCard{&card.picture};
            onCard.fillRect(card.picture.rect(), AppColors::scaffoldBg.resolve());
            paintProductCard(onCard, {QPointF{}, area.size()}, product, branchId);
        });
    }
    found->lastUse = ++uses_;
    const QPainter::CompositionMode mode = painter.compositionMode();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(area.topLeft(), found->picture);
    painter.setCompositionMode(mode);
}

void CardPictures::makeRoom()
{
    const auto bytes = [this] {
        qsizetype total = 0;
        for (const Card& card : std::as_const(cards_))
            total += card.picture.sizeInBytes();
        return total;
    };
    while (cards_.size() >= fewestKept && bytes() > keptBytes) {
        auto oldest = cards_.begin();
        for (auto card = cards_.begin(); card != cards_.end(); ++card) {
            if (card->lastUse < oldest->lastUse)
                oldest = card;
        }
        cards_.erase(oldest);
    }
}

} // namespace vantrel::menu
