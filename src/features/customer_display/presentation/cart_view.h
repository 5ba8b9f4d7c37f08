#pragma once

#include "features/customer_display/presentation/order_list.h"

namespace vantrel::customer_display {

/// Where the cart view's parts lie on the canvas.
struct CdCartLayout {
    QRectF orderSide;
    QRectF promo;
    QRectF header;
    QRectF list;
    QRectF totals;
    QRectF credit;
    /// The live badge's dot, which alone moves.
    QRectF liveDot;
};

CdCartLayout cartLayout(const CdFrame& frame, const CdCart& cart);

/// The order side, without the moving dot; the promotion panel beside it is painted apart, as it seldom changes.
/// `listApart` leaves the list's area as it was, for a view that paints the list over it whole with every frame.
void paintOrderSide(const CdFrame& frame, CdImageCache& cache, CdBoxPictures& boxes, const CdCart& cart,
                    const CdCartLayout& layout, CdListForm form, double scroll, bool listApart = false);
/// `opacity` runs between 0.35 and 1.
void paintLiveDot(const CdFrame& frame, const QRectF& dot, double opacity);

} // namespace vantrel::customer_display
