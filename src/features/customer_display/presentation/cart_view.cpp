/*
 * Lays out and paints the order side of the cart view. cartLayout works out where the parts lie
 * from the frame and the cart, and paintOrderSide and paintLiveDot draw into those areas. The
 * layout has to come from the same cart that is painted, since the height of the totals card
 * depends on its rows. The dot is painted apart, after the order side, so that it can pulse
 * without the rest being drawn again.
 */
#include "features/customer_display/presentation/cart_view.h"

#include "core/localization/text.h"

namespace vantrel::customer_display {
namespace {

constexpr double headerTop = 24;
constexpr double headerHeight = 84;
constexpr double side = 36;
constexpr double totalsRow = 40;

const QColor green{0x16, 0xA3, 0x4A};
const QColor paleGreen{0xDC, 0xFC, 0xE7};

// Counts the subtotal plus a discount and a VAT row, each only when above 0. paintOrderSide draws
// its rows under the same conditions, so a change belongs in both.
int totalsRows(const CdCart& cart)
{
    return 1 + (cart.discount > 0 ? 1 : 0) + (cart.vat > 0 ? 1 : 0);
}

QColor ink(bool dark)
{
    return dark ? QColor{0xF1, 0xF5, 0xF9} : QColor{0x1F, 0x29, 0x33};
}

QColor muted(bool dark)
{
    return dark ? QColor{0x9E, 0xA9, 0xB4} : QColor{0x6B, 0x77, 0x80};
}

QString liveText()
{
    return tr("cdLive");
}

CdTextStyle liveStyle()
{
    return {.size = 18, .weight = 700, .color = green};
}

} // namespace

CdCartLayout cartLayout(const CdFrame& frame, const CdCart& cart)
{
    const QRectF canvas{{0, 0}, cdCanvas};
    CdCartLayout layout;
    // These two halves are mirrored in the canvas. The header, list, totals and credit are
    // measured from the order side where it then lies, with equal margins, and need no mirroring
    // of their own.
    layout.orderSide = frame.mirrored({0, 0, canvas.width() - cdPromoWidth, canvas.height()}, canvas);
    layout.promo = frame.mirrored({canvas.width() - cdPromoWidth, 0, cdPromoWidth, canvas.height()}, canvas);
    const QRectF order = layout.orderSide;
    layout.header = {order.left() + side, headerTop, order.width() - 2 * side, headerHeight};
    layout.credit = {order.left(), canvas.height() - cdCreditHeight, order.width(), cdCreditHeight};
    // Top padding, the rows, 16 around the dividing line, the total's row and bottom padding. With
    // all three rows: 20 + 120 + 16 + 56 + 16 = 228. paintOrderSide uses up the same figures.
    const double totalsHeight = 20 + totalsRows(cart) * totalsRow + 16 + 56 + 16;
    layout.totals = {order.left() + side, layout.credit.top() - 12 - totalsHeight, order.width() - 2 * side,
                     totalsHeight};
    const double listTop = layout.header.bottom() + 16;
    // The list gets what is left between header and totals, so one more totals row makes it 40
    // shorter.
    layout.list = {order.left(), listTop, order.width(), layout.totals.top() - 12 - listTop};

    // Padding, dot, gap, words, padding: words 50 wide make a pill of 102. paintOrderSide repeats
    // this sum, and the dot sits rightly in its pill only while both agree.
    const double pillWidth = 14 + 12 + 8 + cdTextWidth(liveText(), liveStyle()) + 18;
    const QRectF pill = frame.mirrored(
        {layout.header.right() - pillWidth, layout.header.center().y() - 20, pillWidth, 40}, layout.header);
    const double dotStart = frame.rightToLeft ? pill.right() - 14 - 12 : pill.left() + 14;
    layout.liveDot = {dotStart, pill.center().y() - 6, 12, 12};
    return layout;
}

void paintLiveDot(const CdFrame& frame, const QRectF& dot, double opacity)
{
    QPainter& painter = frame.painter;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(frame.dark ? QColor{0x1B, 0x3A, 0x2A} : paleGreen);
    // Wipes the last dot with the pill's own colour, one unit beyond it for the soft edge. Without
    // this, half-transparent dots would pile up and the dot could not fade.
    painter.drawRect(dot.adjusted(-1, -1, 1, 1));
    QColor fill = green;
    fill.setAlphaF(static_cast<float>(opacity));
    painter.setBrush(fill);
    painter.drawEllipse(dot);
    painter.restore();
}

void paintOrderSide(const CdFrame& frame, CdImageCache& cache, CdBoxPictures& boxes, const CdCart& cart,
                    const CdCartLayout& layout, CdListForm form, double scroll, bool listApart)
{
    QPainter& painter = frame.painter;
    const bool dark = frame.dark;
    const QColor backdrop = dark ? QColor{0x12, 0x16, 0x1B} : QColor{0xF3, 0xF5, 0xF7};
    if (listApart) {
        // The list spans the side: what lies above it and below it. Filling the side whole took a third of its time.
        const QRectF side = layout.orderSide;
        painter.fillRect(QRectF{side.topLeft(), QPointF{side.right(), layout.list.top()}}, backdrop);
        painter.fillRect(QRectF{QPointF{side.left(), layout.list.bottom()}, side.bottomRight()}, backdrop);
    } else {
        painter.fillRect(layout.orderSide, backdrop);
    }

    // Header: the logo chip, the name above "your order", the live badge at the end.
    const QRectF header = layout.header;
    const QRectF chip = frame.mirrored({header.left(), header.top(), 84, 84}, header);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The corners come out in the backdrop colour, so it has to be the one just filled in beneath.
    boxes.paint(painter, chip, 20, QPen{dark ? QColor{255, 255, 255, 20} : QColor{0xE2, 0xE8, 0xF0}, 1}, Qt::white,
                backdrop);
    painter.restore();
    if (cart.logo) {
        const QRectF box = chip.adjusted(10, 10, -10, -10);
        const QSize device = painter.worldTransform().mapRect(box).size().toSize().expandedTo({1, 1});
        const QImage& scaled = cache.fitting(cart.logo->image, device);
        // Pixels back to canvas units, so the scaled logo is drawn one to one: at a scale of 1.5
        // the box of 64 units is 96 pixels, and a picture of 96 by 48 shows as 64 by 32.
        const QSizeF shown = QSizeF{scaled.size()} / painter.worldTransform().m11();
        painter.drawImage(QRectF{box.center().x() - shown.width() / 2, box.center().y() - shown.height() / 2,
                                 shown.width(), shown.height()},
                          scaled);
    } else {
        cdIcon(frame, chip, Icons::storefront, 44, frame.accent.color());
    }

    const double pillWidth = 14 + 12 + 8 + cdTextWidth(liveText(), liveStyle()) + 18;
    const QRectF pill = frame.mirrored({header.right() - pillWidth, header.center().y() - 20, pillWidth, 40}, header);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(dark ? QColor{0x1B, 0x3A, 0x2A} : paleGreen);
    painter.drawRoundedRect(pill, 20, 20);
    painter.restore();
    // The pill reserves 18 after the words and this area leaves 14, which gives the words 4 to
    // spare.
    const QRectF liveWords =
        frame.mirrored({pill.left() + 14 + 12 + 8, pill.top(), pillWidth - 14 - 12 - 8 - 14, pill.height()}, pill);
    cdText(frame, liveWords, liveText(), liveStyle());

    const double textLeft = header.left() + 84 + 20;
    const QRectF texts{textLeft, header.top(), header.right() - pillWidth - 20 - textLeft, header.height()};
    const QString name = cart.displayName();
    const CdTextStyle nameStyle{.size = 28, .weight = 700, .color = ink(dark)};
    const CdTextStyle orderStyle{.size = 20, .color = muted(dark)};
    // Without a name its height is 0, and the order line alone is centred.
    const double nameHeight = name.isEmpty() ? 0 : cdLineHeight(28, 700);
    const double orderHeight = cdLineHeight(20, 400);
    double y = texts.center().y() - (nameHeight + orderHeight) / 2;
    if (!name.isEmpty()) {
        cdText(frame, frame.mirrored({texts.left(), y, texts.width(), nameHeight}, header), name, nameStyle);
        y += nameHeight;
    }
    cdText(frame, frame.mirrored({texts.left(), y, texts.width(), orderHeight}, header), tr("cdYourOrder"), orderStyle);

    paintOrderList(frame, layout.list, cart.lines, form, scroll);

    // Totals.
    const QRectF card = layout.totals;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    boxes.paint(painter, card.adjusted(0.5, 0.5, -0.5, -0.5), 22,
                QPen{dark ? QColor{255, 255, 255, 24} : QColor{0xE2, 0xE8, 0xF0}, 1},
                dark ? QColor{0x1E, 0x24, 0x2B} : Qt::white, backdrop);
    painter.restore();
    const QRectF rows = card.adjusted(24, 20, -24, -16);
    y = rows.top();
    const auto row = [&](const QString& label, const QString& amount, const CdTextStyle& labelStyle,
                         const CdTextStyle& amountStyle, double height) {
        // cdText rounds the width down, so the 2 spare units keep an amount from being laid out
        // narrower than it is.
        const double width = cdTextWidth(amount, amountStyle) + 2;
        cdText(frame, frame.mirrored({rows.left(), y, rows.width() - width - 16, height}, rows), label, labelStyle);
        cdText(frame, frame.mirrored({rows.right() - width, y, width, height}, rows), amount, amountStyle);
        y += height;
    };
    const CdTextStyle label{.size = 21, .color = muted(dark)};
    const CdTextStyle value{.size = 21, .weight = 600, .color = ink(dark)};
    row(tr("cdSubtotal"), cdMoney(cart.subtotal), label, value, totalsRow);
    if (cart.discount > 0) {
        const CdTextStyle discount{.size = 21, .weight = 600, .color = QColor{0xEA, 0x58, 0x0C}};
        row(tr("cdDiscount"), "− " + cdMoney(cart.discount), {.size = 21, .color = discount.color}, discount,
            totalsRow);
    }
    if (cart.vat > 0)
        row(tr("cdVat"), cdMoney(cart.vat), label, value, totalsRow);
    // This 8 and the 8 after the line are the 16 counted in cartLayout; the line lies within the
    // second.
    y += 8;
    painter.fillRect(QRectF{rows.left(), y, rows.width(), 1.5},
                     dark ? QColor{255, 255, 255, 30} : QColor{0xE2, 0xE8, 0xF0});
    y += 8;
    row(tr("cdTotal"), cdMoney(cart.grandTotal), {.size = 28, .weight = 700, .color = ink(dark)},
        {.size = 34, .weight = 700, .color = frame.accent.totalValue(dark)}, 56);

    cdPoweredBy(frame, layout.credit, false);
}

} // namespace vantrel::customer_display
