#pragma once

#include "features/menu/domain/menu_entities.h"
#include "runtime/reactive.h"

#include <QHash>
#include <QImage>

class QPainter;
class QWidget;

namespace vantrel::menu {

/// Product cards as last painted, copied onto the grid rather than painted again: a category that comes back, a search
/// rubbed out or a scroll back up shows cards painted before. A card is painted afresh once its product, the branch or
/// its size changes, and all are once anything their painting read changes, as the theme, the language, the scale or a
/// picture that arrives; `surface` is then painted again.
class CardPictures {
public:
    explicit CardPictures(QWidget* surface);

    /// As `paintProductCard` on the grid's background.
    void paint(QPainter& painter, const QRectF& area, const ProductEntity& product,
               const std::optional<QString>& branchId);

private:
    struct Card {
        ProductEntity product;
        std::optional<QString> branchId;
        QImage picture;
        quint64 lastUse = 0;
    };

    void makeRoom();

    QHash<QString, Card> cards_;
    Effect* watch_;
    quint64 uses_ = 0;
};

} // namespace vantrel::menu
