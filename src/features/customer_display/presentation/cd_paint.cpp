/*
 * Paints the customer's window: the idle and paid views, the promotion panel, and the text, icon
 * and image helpers they share. Laid-out texts are held by keptBlock, scaled images by
 * CdImageCache and rounded boxes by CdBoxPictures, so that a repeated frame can reuse them. The
 * promotion panel is painted in two steps, backdrop then texts, and both take the height that
 * cdPromoTextHeight measured; different values would set image and caption apart. The text caches
 * are unlocked statics, so painting and measuring belong on one thread.
 */
#include "features/customer_display/presentation/cd_paint.h"

#include "core/localization/text.h"
#include "core/theme/app_fonts.h"
#include "shared/kit/painting.h"

#include <QHash>
#include <QPainterPath>

#include <bit>

#include <unordered_map>

namespace vantrel::customer_display {
namespace {

TextStyle kitStyle(const CdTextStyle& style)
{
    // Centre wins when both flags are set; with neither, the text stands at the start.
    const bool centred = style.align & Qt::AlignHCenter;
    const bool atEnd = style.align & (Qt::AlignTrailing | Qt::AlignRight);
    return {.size = Length{style.size},
            .weight = style.weight,
            .color = Color{style.color.rgba()},
            .align = centred ? Align::center
                     : atEnd ? Align::end
                             : Align::start,
            .maxLines = style.maxLines,
            .lineHeight = style.lineHeight > 0 ? style.lineHeight : 1.4,
            .ltr = style.leftToRight,
            .italic = style.italic};
}

/// A figure of a style as part of a key, bit for bit: writing it out as digits took longer than the look-up it serves.
void appendFigure(QString& key, double figure)
{
    // Four 16-bit units, lowest first: 1.0 is 0x3FF0000000000000 and gives 0, 0, 0, 0x3FF0. Equal
    // units thus mean equal bits, with no rounding.
    const auto bits = std::bit_cast<quint64>(figure);
    for (int shift = 0; shift < 64; shift += 16)
        key += QChar(static_cast<char16_t>(bits >> shift));
}

/// What of a style sets a text's glyphs and their widths, as the start of a key.
QString fontKey(const CdTextStyle& style, qsizetype more)
{
    QString key;
    // Four units of size, then weight, slant and direction: always seven, so whatever a caller
    // appends starts at the same place and cannot be mistaken for style.
    key.reserve(7 + more);
    appendFigure(key, style.size);
    key += QChar(style.weight);
    key += QChar(style.italic ? 'i' : 'n');
    key += QChar(style.leftToRight ? 'l' : 'r');
    return key;
}

/// The text laid out in this style, as last laid out for the same look: the labels, amounts and quantities of a cart
/// come back with every row and every cart, and laying a text out took longer than painting it.
const TextBlock& keptBlock(const QString& text, const CdTextStyle& style)
{
    static std::unordered_map<QString, TextBlock> blocks;
    TextBlock block{text, kitStyle(style)};
    // The colour is not part of the key. A found block still has to pass looksLike; if it does
    // not, the new one takes its place under the same key.
    QString key = fontKey(style, 7 + text.size());
    key += QChar(style.maxLines);
    appendFigure(key, style.lineHeight);
    key += QChar(int(style.align));
    key += text;
    if (const auto found = blocks.find(key); found != blocks.end() && found->second.looksLike(block))
        return found->second;
    // Past 512 texts all are dropped at once, which ends every reference given out before. A
    // caller therefore uses its block before it asks for another.
    if (blocks.size() > 512)
        blocks.clear();
    return blocks.insert_or_assign(key, std::move(block)).first->second;
}

QPainterPath storefrontPath(const QRectF& area)
{
    QPainterPath path;
    path.addRoundedRect(area, area.width() * 0.12, area.width() * 0.12);
    return path;
}

} // namespace

QRectF CdFrame::mirrored(const QRectF& area, const QRectF& within) const
{
    if (!rightToLeft)
        return area;
    // Turns the area over within the outer one: 10 to 30 inside 0 to 100 becomes 70 to 90. Doing
    // it twice gives the first area again.
    return {within.left() + within.right() - area.right(), area.top(), area.width(), area.height()};
}

// The result covers the size and may stick out on one side: 200 by 100 asked to cover 100 by 100
// stays 200 by 100. Use the reference before the cache keeps another image.
const QImage& CdImageCache::covering(const QImage& source, QSize size)
{
    return scaled(source, size, true);
}

// The result lies within the size: 200 by 100 fitted into 100 by 100 becomes 100 by 50, and the
// caller centres it.
const QImage& CdImageCache::fitting(const QImage& source, QSize size)
{
    return scaled(source, size, false);
}

// Touches no entry of the cache, so a picture can be scaled first and handed to keepCovering
// later.
QImage CdImageCache::scale(const QImage& source, QSize size, bool cover)
{
    return source.scaled(size, cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

bool CdImageCache::holdsCovering(const QImage& source, QSize size) const
{
    return std::ranges::any_of(entries_, [&](const Entry& entry) {
        return entry.source == source.cacheKey() && entry.size == size && entry.cover;
    });
}

void CdImageCache::keepCovering(const QImage& source, QSize size, QImage scaled)
{
    // A second entry for the same source and size would only push out another image.
    if (!holdsCovering(source, size))
        keep({.source = source.cacheKey(), .size = size, .cover = true, .scaled = std::move(scaled)});
}

const QImage& CdImageCache::keep(Entry entry)
{
    // Checked before adding, so up to nine images stay. The one added first goes first, however
    // lately it was used.
    if (entries_.size() > 8)
        entries_.erase(entries_.begin());
    entries_.push_back(std::move(entry));
    return entries_.back().scaled;
}

const QImage& CdImageCache::scaled(const QImage& source, QSize size, bool cover)
{
    // cacheKey stands for the image's pixels, so a changed image misses and is scaled anew; the
    // old copy stays until it is pushed out.
    for (const Entry& entry : entries_)
        if (entry.source == source.cacheKey() && entry.size == size && entry.cover == cover)
            return entry.scaled;
    return keep({.source = source.cacheKey(), .size = size, .cover = cover, .scaled = scale(source, size, cover)});
}

void CdBoxPictures::paint(QPainter& painter, const QRectF& box, double radius, const QPen& pen, QColor fill,
                          QColor backdrop)
{
    const QTransform device = painter.deviceTransform();
    const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
    // A picture can be reused only when the box is merely moved or scaled, and its corners can
    // hold the backdrop only when that is opaque. Otherwise the box is drawn directly.
    if (device.type() > QTransform::TxScale || pen.style() != Qt::SolidLine || !backdrop.isValid() ||
        backdrop.alpha() < 255) {
        painter.save();
        painter.setPen(pen);
        painter.setBrush(fill);
        painter.drawRoundedRect(box, radius, radius);
        return painter.restore();
    }
    const QRectF onDevice = device.mapRect(box);
    // The pen's half and a pixel of antialiasing beyond the box on each side.
    const double reach = std::ceil(pen.widthF() * std::max(device.m11(), device.m22()) / 2) + 1;
    // Whole pixels, so the picture is laid down without resampling. A box from 10.3 to 50.3 with a
    // pen of 1 at scale 1 has a reach of 2: the corner is at 8 and the picture 45 wide, 52.3 - 8
    // rounded up.
    const QPointF corner{std::floor(onDevice.left() - reach), std::floor(onDevice.top() - reach)};
    const QSize size{qCeil(onDevice.right() + reach - corner.x()), qCeil(onDevice.bottom() + reach - corner.y())};
    // Holds the box's place within its picture, not on the screen: boxes starting at 10.3 and 20.3
    // both lie 2.3 in and share one picture. Whatever else changes a pixel has to be in the key,
    // or a wrong picture comes back.
    const Key key{.size = box.size(),
                  .pixels = {onDevice.topLeft() - corner, QSizeF{size}},
                  .scaleX = device.m11(),
                  .scaleY = device.m22(),
                  .radius = radius,
                  .penWidth = pen.widthF(),
                  .pen = pen.color().rgba(),
                  .fill = fill.rgba(),
                  .backdrop = backdrop.rgba(),
                  .antialiased = antialiased};
    auto found = std::ranges::find_if(kept_, [&](const auto& kept) { return kept.first == key; });
    if (found == kept_.end()) {
        QImage pixels{size, QImage::Format_ARGB32_Premultiplied};
        // The soft corners blend with this colour, so they look as if drawn in place.
        pixels.fill(backdrop);
        QPainter onto{&pixels};
        // A new painter does not take over the caller's hints.
        onto.setRenderHint(QPainter::Antialiasing, antialiased);
        // The caller's transform, then a shift that brings the corner to pixel 0, 0.
        onto.setTransform(device * QTransform::fromTranslate(-corner.x(), -corner.y()));
        onto.setPen(pen);
        onto.setBrush(fill);
        onto.drawRoundedRect(box, radius, radius);
        // The painter has to let go of the image before it is moved into the list.
        onto.end();
        if (kept_.size() >= 8)
            kept_.erase(kept_.begin());
        kept_.emplace_back(key, std::move(pixels));
        // Erasing and adding may move the entries, so the iterator is taken anew.
        found = kept_.end() - 1;
    }
    // Laid down pixel for pixel, over the backdrop it was painted on.
    painter.save();
    // Whatever the painter applies after its world transform. Setting the world to the corner's
    // shift times the inverse of that leaves just the shift, so one image pixel meets one device
    // pixel.
    const QTransform beyondWorld = painter.worldTransform().inverted() * device;
    painter.setWorldTransform(QTransform::fromTranslate(corner.x(), corner.y()) * beyondWorld.inverted());
    // The picture already contains its backdrop and replaces what is there, with no blending.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPointF{0, 0}, found->second);
    painter.restore();
}

QFont cdFont(double size, int weight, bool italic)
{
    return AppFonts::font(size, weight, italic);
}

double cdLineHeight(double size, int weight, double lineHeight, bool italic)
{
    // A line without Arabic letters is as high as its style makes it, whatever its text: nothing to lay out.
    return TextBlock::lineHeightOf(
        kitStyle({.size = size, .weight = weight, .lineHeight = lineHeight, .italic = italic}));
}

double cdTextHeight(const QString& text, double width, const CdTextStyle& style)
{
    // Rounds the width down as cdText does, so a measured height is the one painted.
    return keptBlock(text, style).heightAt(qFloor(width));
}

double cdTextWidth(const QString& text, const CdTextStyle& style)
{
    // Amounts and quantities come back with every frame and every cart; their widths need no new layout.
    static QHash<QString, double> widths;
    // The key leaves out colour, alignment, line count and line height, so texts that differ only
    // in those share one width.
    QString key = fontKey(style, text.size());
    key += text;
    if (const auto known = widths.constFind(key); known != widths.constEnd())
        return *known;
    if (widths.size() > 4096)
        widths.clear();
    const double width = keptBlock(text, style).naturalWidth();
    widths.insert(key, width);
    return width;
}

double cdText(const CdFrame& frame, const QRectF& area, const QString& text, const CdTextStyle& style)
{
    if (text.isEmpty())
        return 0;
    const TextBlock& block = keptBlock(text, style);
    const double height = block.heightAt(qFloor(area.width()));
    QRectF placed = area;
    // Top and bottom alignment shrink the area to the text's own height; otherwise the whole area
    // goes to the block. The height returned is the text's, even where the area is lower.
    if (style.align & Qt::AlignTop)
        placed.setHeight(height);
    else if (style.align & Qt::AlignBottom)
        placed.setTop(area.bottom() - height);
    block.paint(frame.painter, placed, style.color);
    return height;
}

void cdIcon(const CdFrame& frame, const QRectF& area, Icons icon, double size, QColor color)
{
    paintIcon(frame.painter, area, icon, Length{size}, Color{color.rgba()});
}

void cdCover(QPainter& painter, CdImageCache& cache, const QRectF& area, const QImage& image, double radius)
{
    const QTransform& toDevice = painter.worldTransform();
    // In device pixels, and at least 1 by 1, so that even a tiny area asks for a valid size.
    const QSize deviceSize = toDevice.mapRect(area).size().toSize().expandedTo({1, 1});
    const QImage& scaled = cache.covering(image, deviceSize);
    painter.save();
    // Intersecting keeps a clip that the caller has set; replacing it would let the image out of
    // that clip.
    if (radius > 0)
        painter.setClipPath(roundedPath(area, radius), Qt::IntersectClip);
    else
        painter.setClipRect(area, Qt::IntersectClip);
    // The scaled copy is larger than the area on one side: centre it and crop.
    const double overX = (scaled.width() - deviceSize.width()) / 2.0;
    const double overY = (scaled.height() - deviceSize.height()) / 2.0;
    // For an area of 100 by 100 pixels and a copy of 200 by 100, overX is 50, and the columns 50
    // to 150 are shown.
    const QRectF source{overX, overY, double(deviceSize.width()), double(deviceSize.height())};
    painter.drawImage(area, scaled, source);
    painter.restore();
}

void cdLogoRing(const CdFrame& frame, CdImageCache& cache, QPointF centre, double diameter,
                const std::optional<CdImage>& logo)
{
    QPainter& painter = frame.painter;
    const QRectF ring{centre.x() - diameter / 2, centre.y() - diameter / 2, diameter, diameter};
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor{0, 0, 0, 40});
    painter.drawEllipse(ring.translated(0, diameter * 0.04));
    painter.setBrush(Qt::white);
    painter.drawEllipse(ring);
    painter.restore();
    // A square of 0.62 of the diameter has a diagonal of about 0.88 of it, so the logo's corners
    // stay inside the ring.
    const double inner = diameter * 0.62;
    const QRectF box{centre.x() - inner / 2, centre.y() - inner / 2, inner, inner};
    if (logo) {
        const QSize deviceSize = painter.worldTransform().mapRect(box).size().toSize().expandedTo({1, 1});
        const QImage& scaled = cache.fitting(logo->image, deviceSize);
        const QSizeF shown = QSizeF{scaled.size()} / painter.worldTransform().m11();
        painter.drawImage(
            QRectF{centre.x() - shown.width() / 2, centre.y() - shown.height() / 2, shown.width(), shown.height()},
            scaled);
    } else {
        cdIcon(frame, box, Icons::storefront, inner * 0.8, frame.accent.color());
    }
}

void cdGlow(const CdFrame& frame, const QRectF& area)
{
    // The glow sits in the top corner at the line's end, on the left in right-to-left languages.
    // It fades to nothing at 0.55 of the longer side, and the fill beyond that adds nothing.
    const QPointF corner = frame.rightToLeft ? area.topLeft() : area.topRight();
    const double radius = std::max(area.width(), area.height()) * 0.55;
    QRadialGradient glow{corner, radius};
    glow.setColorAt(0, QColor{255, 196, 120, 90});
    glow.setColorAt(0.5, QColor{255, 170, 90, 30});
    glow.setColorAt(1, QColor{255, 170, 90, 0});
    frame.painter.fillRect(area, glow);
}

void cdMakerMark(QPainter& painter, const QRectF& area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill{area.topLeft(), area.bottomRight()};
    fill.setColorAt(0, QColor{0x0E, 0x8A, 0x94});
    fill.setColorAt(1, QColor{0x11, 0x1C, 0x43});
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(storefrontPath(area));
    // A "V" of two strokes meeting at the foot.
    const double w = area.width();
    // Heights too are shares of the width, so the area has to be square.
    QPainterPath v;
    v.moveTo(area.left() + w * 0.24, area.top() + w * 0.28);
    v.lineTo(area.left() + w * 0.5, area.top() + w * 0.74);
    v.lineTo(area.left() + w * 0.76, area.top() + w * 0.28);
    painter.setPen(QPen{Qt::white, w * 0.13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(v);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor{0xF9, 0x73, 0x16});
    painter.drawEllipse(QPointF{area.left() + w * 0.76, area.top() + w * 0.28}, w * 0.09, w * 0.09);
    painter.restore();
}

void cdPoweredBy(const CdFrame& frame, const QRectF& strip, bool onGradient)
{
    QPainter& painter = frame.painter;
    if (!onGradient) {
        painter.fillRect(QRectF{strip.left(), strip.top(), strip.width(), 1},
                         frame.dark ? QColor{255, 255, 255, 24} : QColor{0, 0, 0, 20});
    }
    const QColor ink = onGradient   ? QColor{255, 255, 255, 190}
                       : frame.dark ? QColor{0x9E, 0x9E, 0x9E}
                                    : QColor{0x6B, 0x77, 0x80};
    const CdTextStyle words{.size = 15, .weight = 400, .color = ink, .leftToRight = true};
    const CdTextStyle name{.size = 15, .weight = 700, .color = ink, .leftToRight = true};
    const QString poweredBy = "Powered by";
    const QString maker = "Vantrel";
    constexpr double mark = 22;
    constexpr double gap = 8;
    const double wordsWidth = cdTextWidth(poweredBy, words);
    const double nameWidth = cdTextWidth(maker, name);
    // Left to right in every language, so the words are placed by hand rather than mirrored.
    double x = strip.center().x() - (wordsWidth + gap + mark + gap + nameWidth) / 2;
    const QRectF wordsArea{x, strip.top(), wordsWidth + 1, strip.height()};
    // Painted within the same statement, as the next look-up may drop this block.
    keptBlock(poweredBy, words).paint(painter, wordsArea, ink);
    x += wordsWidth + gap;
    cdMakerMark(painter, {x, strip.center().y() - mark / 2, mark, mark});
    x += mark + gap;
    keptBlock(maker, name).paint(painter, {x, strip.top(), nameWidth + 1, strip.height()}, ink);
}

void cdBrand(const CdFrame& frame, CdImageCache& cache, const QRectF& area, const QString& name,
             const std::optional<CdImage>& logo, double ringDiameter, int nameLines)
{
    const double inner = area.width() - 80;
    // Rings above 200 get the large texts: the idle view's 220 takes 52 and 28, the promotion
    // panel's 170 takes 36 and 22.
    const CdTextStyle nameStyle{.size = ringDiameter > 200 ? 52.0 : 36.0,
                                .weight = 700,
                                .color = Qt::white,
                                .align = Qt::AlignHCenter | Qt::AlignTop,
                                .maxLines = nameLines,
                                .lineHeight = 1.25};
    const CdTextStyle welcomeStyle{.size = ringDiameter > 200 ? 28.0 : 22.0,
                                   .weight = 400,
                                   .color = QColor{255, 255, 255, 215},
                                   .align = Qt::AlignHCenter | Qt::AlignTop,
                                   .maxLines = 2};
    const QString welcome = tr("cdWelcome");
    // Includes the 10 below the name, so a missing name leaves no gap.
    const double nameHeight = name.isEmpty() ? 0 : cdTextHeight(name, inner, nameStyle) + 10;
    const double welcomeHeight = cdTextHeight(welcome, inner, welcomeStyle);
    const double total = ringDiameter + 32 + nameHeight + welcomeHeight;
    // The ring stands just above the middle; the texts hang below it.
    const double top = std::max(area.top() + 24, area.center().y() - total / 2 - 20);
    cdLogoRing(frame, cache, {area.center().x(), top + ringDiameter / 2}, ringDiameter, logo);
    double y = top + ringDiameter + 32;
    if (!name.isEmpty())
        y += cdText(frame, {area.left() + 40, y, inner, nameHeight}, name, nameStyle) + 10;
    cdText(frame, {area.left() + 40, y, inner, welcomeHeight}, welcome, welcomeStyle);
}

void paintIdleView(const CdFrame& frame, CdImageCache& cache, const CdIdle& idle)
{
    const QRectF canvas{{0, 0}, cdCanvas};
    frame.painter.fillRect(canvas, frame.accent.gradient(canvas));
    cdGlow(frame, canvas);
    cdBrand(frame, cache, canvas.adjusted(0, 0, 0, -cdCreditHeight), idle.displayName(), idle.logo, 220, 2);
    cdPoweredBy(frame, {0, canvas.bottom() - cdCreditHeight - 8, canvas.width(), cdCreditHeight}, true);
}

void paintPaidView(const CdFrame& frame, const CdPaid& paid, double ring)
{
    QPainter& painter = frame.painter;
    const QRectF canvas{{0, 0}, cdCanvas};
    painter.fillRect(canvas, frame.accent.gradient(canvas));
    cdGlow(frame, canvas);

    const QString thanks = tr("cdThankYou");
    const QString paidText = tr("cdPaidSuccess");
    const CdTextStyle thanksStyle{.size = 64, .weight = 700, .align = Qt::AlignHCenter | Qt::AlignTop};
    const CdTextStyle paidStyle{
        .size = 26, .color = QColor{255, 255, 255, 220}, .align = Qt::AlignHCenter | Qt::AlignTop, .maxLines = 2};
    const double width = canvas.width() - 160;
    const double badge = 150;
    const double pillHeight = 132;
    const double thanksHeight = cdTextHeight(thanks, width, thanksStyle);
    const double paidHeight = cdTextHeight(paidText, width, paidStyle);
    // Counts the growing circle at its widest, 260, so the texts stay put while it moves. The
    // steps of y below add the same gaps and have to change with it.
    const double total = 260 + 24 + thanksHeight + 8 + paidHeight + 28 + pillHeight;
    double y = (canvas.height() - cdCreditHeight - total) / 2;

    const QPointF centre{canvas.center().x(), y + 130};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // As ring goes from 0 to 1, the circle grows from 190, the edge of the disc below, to 260
    // while it fades. At 0.5 it is 225 wide with opacity 0.2.
    const double grown = 190 + 70 * ring;
    painter.setPen(QPen{QColor::fromRgbF(1, 1, 1, static_cast<float>(0.4 * (1 - ring))), 3});
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, grown / 2, grown / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor{255, 255, 255, 46});
    painter.drawEllipse(centre, 95, 95);
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, badge / 2, badge / 2);
    painter.restore();
    cdIcon(frame, {centre.x() - badge / 2, centre.y() - badge / 2, badge, badge}, Icons::checkRounded, 92,
           frame.accent.color());
    y += 260 + 24;

    y += cdText(frame, {80, y, width, thanksHeight}, thanks, thanksStyle) + 8;
    y += cdText(frame, {80, y, width, paidHeight}, paidText, paidStyle) + 28;

    const QString amount = cdMoney(paid.total);
    const CdTextStyle labelStyle{.size = 20, .color = QColor{255, 255, 255, 210}, .align = Qt::AlignHCenter};
    const CdTextStyle amountStyle{.size = 48, .weight = 700, .align = Qt::AlignHCenter};
    // Leaves 48 on each side of the amount, and is never narrower than 360.
    const double pillWidth = std::max(360.0, cdTextWidth(amount, amountStyle) + 96);
    const QRectF pill{canvas.center().x() - pillWidth / 2, y, pillWidth, pillHeight};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen{QColor{255, 255, 255, 70}, 1.5});
    painter.setBrush(QColor{255, 255, 255, 40});
    painter.drawRoundedRect(pill, 32, 32);
    painter.restore();
    cdText(frame, {pill.left(), pill.top() + 18, pill.width(), 30}, tr("cdPaidAmount"), labelStyle);
    cdText(frame, {pill.left(), pill.top() + 50, pill.width(), 66}, amount, amountStyle);

    cdPoweredBy(frame, {0, canvas.bottom() - cdCreditHeight - 8, canvas.width(), cdCreditHeight}, true);
}

CdPromoContent promoContentOf(const CdPromo& promo)
{
    // Goes by what is there, not by the mode alone: "image" without its image falls to the brand,
    // "textImage" without one falls to the text alone, then to the brand. So the two results with
    // an image promise that promo.image is set, which paintPromoBackdrop relies on.
    if (promo.mode == u"image" && promo.image)
        return CdPromoContent::fullImage;
    if (promo.mode == u"textOnly" && promo.hasText())
        return CdPromoContent::captionOnly;
    if (promo.mode == u"textImage" && promo.image)
        return CdPromoContent::captionWithImage;
    if (promo.mode == u"textImage" && promo.hasText())
        return CdPromoContent::captionOnly;
    return CdPromoContent::brand;
}

namespace {

constexpr double promoSide = 36;
constexpr double promoImageHeight = 300;
constexpr double promoTitleSize = 38;

/// Title and subtitle, centred; returns the height.
double titleBlock(const CdFrame& frame, const QRectF& area, const CdPromo& promo, bool measureOnly)
{
    const CdTextStyle title{.size = promoTitleSize,
                            .weight = 700,
                            .align = Qt::AlignHCenter | Qt::AlignTop,
                            .maxLines = 3,
                            .lineHeight = 1.25};
    const CdTextStyle subtitle{
        .size = 24, .color = QColor{255, 255, 255, 215}, .align = Qt::AlignHCenter | Qt::AlignTop, .maxLines = 3};
    double y = area.top();
    if (!promo.title.isEmpty()) {
        const double h = cdTextHeight(promo.title, area.width(), title);
        // Measuring goes through the same steps but leaves the painter alone, so both give the
        // same height.
        if (!measureOnly)
            cdText(frame, {area.left(), y, area.width(), h}, promo.title, title);
        y += h;
    }
    if (!promo.subtitle.isEmpty()) {
        // The gap belongs between the two, not above a lone subtitle.
        y += promo.title.isEmpty() ? 0 : 12;
        const double h = cdTextHeight(promo.subtitle, area.width(), subtitle);
        if (!measureOnly)
            cdText(frame, {area.left(), y, area.width(), h}, promo.subtitle, subtitle);
        y += h;
    }
    return y - area.top();
}

} // namespace

std::optional<QRectF> cdPromoImageArea(const QRectF& area, const CdPromo& promo, double textHeight)
{
    switch (promoContentOf(promo)) {
    case CdPromoContent::fullImage: return area;
    case CdPromoContent::captionWithImage: {
        const QRectF inner = area.adjusted(promoSide, 0, -promoSide, 0);
        const double gap = textHeight > 0 ? 30 : 0;
        // Image, gap and text are centred as one block. In an area from 0 to 600 with text of 90:
        // 300 - 420 / 2 = 90, so the image ends at 390 and the text runs from 420 to 510.
        const double top = area.center().y() - (promoImageHeight + gap + textHeight) / 2;
        return QRectF{inner.left(), top, inner.width(), promoImageHeight};
    }
    case CdPromoContent::captionOnly:
    case CdPromoContent::brand: break;
    }
    return std::nullopt;
}

double cdPromoTextHeight(const QRectF& area, const CdPromo& promo)
{
    if (!promo.hasText())
        return 0;
    // Needed only to fill the frame; a measuring titleBlock never paints with it.
    QPainter none;
    return titleBlock(CdFrame{.painter = none, .accent = CdAccent{}}, area.adjusted(promoSide, 0, -promoSide, 0), promo,
                      true);
}

void paintPromoBackdrop(const CdFrame& frame, CdImageCache& cache, const QRectF& area, const QString& name,
                        const std::optional<CdImage>& logo, const CdPromo& promo, double textHeight)
{
    QPainter& painter = frame.painter;
    painter.fillRect(area, frame.accent.gradient(area));
    switch (promoContentOf(promo)) {
    case CdPromoContent::fullImage: {
        cdCover(painter, cache, area, promo.image->image);
        if (textHeight > 0) {
            // Dark at the foot, clear at 160 more than the text's height. Text of 100 ends 40
            // above the foot, so the shade reaches 120 beyond its top.
            QLinearGradient shade{area.bottomLeft(), {area.left(), area.bottom() - textHeight - 160}};
            shade.setColorAt(0, QColor{0, 0, 0, 184});
            shade.setColorAt(1, QColor{0, 0, 0, 0});
            painter.fillRect(QRectF{area.left(), area.bottom() - textHeight - 160, area.width(), textHeight + 160},
                             shade);
        }
        return;
    }
    case CdPromoContent::captionWithImage:
    case CdPromoContent::captionOnly:
        // For a caption alone cdPromoImageArea gives nothing and the gradient stays bare; for the
        // other case promoContentOf has seen to the image.
        if (const std::optional<QRectF> image = cdPromoImageArea(area, promo, textHeight))
            cdCover(painter, cache, *image, promo.image->image, 26);
        return;
    case CdPromoContent::brand:
        cdGlow(frame, area);
        cdBrand(frame, cache, area, name, logo, 170, 2);
        return;
    }
}

namespace {

/// Where the title and subtitle are set, none where the panel shows none.
std::optional<QRectF> promoTextArea(const QRectF& area, const CdPromo& promo, double textHeight)
{
    if (textHeight <= 0)
        return std::nullopt;
    const QRectF inner = area.adjusted(promoSide, 0, -promoSide, 0);
    switch (promoContentOf(promo)) {
    case CdPromoContent::fullImage: {
        const QRectF text = inner.adjusted(0, 0, 0, -40);
        return QRectF{text.left(), text.bottom() - textHeight, text.width(), textHeight};
    }
    case CdPromoContent::captionWithImage:
    case CdPromoContent::captionOnly: {
        const std::optional<QRectF> image = cdPromoImageArea(area, promo, textHeight);
        // The 30 is the gap of cdPromoImageArea, which applies here as the text has a height. A
        // caption alone is centred.
        const double y = image ? image->bottom() + 30 : area.center().y() - textHeight / 2;
        return QRectF{inner.left(), y, inner.width(), textHeight};
    }
    case CdPromoContent::brand: break;
    }
    return std::nullopt;
}

} // namespace

std::optional<QRectF> cdPromoTextBounds(const QRectF& area, const CdPromo& promo, double textHeight)
{
    const std::optional<QRectF> text = promoTextArea(area, promo, textHeight);
    if (!text)
        return std::nullopt;
    // Room for any glyph's reach past its lines, twice the title's size above and below.
    constexpr double reach = 2 * promoTitleSize;
    // Reaches 76 above and below the text, but never beyond the panel. paintPromoTexts clips to
    // this, so repainting these bounds is enough to renew the texts.
    return QRectF{area.left(), text->top() - reach, area.width(), text->height() + 2 * reach}.intersected(area);
}

void paintPromoTexts(const CdFrame& frame, const QRectF& area, const CdPromo& promo, double textHeight)
{
    const std::optional<QRectF> text = promoTextArea(area, promo, textHeight);
    if (!text)
        return;
    frame.painter.save();
    // The bounds exist whenever the text area does, so they can be taken without a test.
    frame.painter.setClipRect(*cdPromoTextBounds(area, promo, textHeight), Qt::IntersectClip);
    titleBlock(frame, *text, promo, false);
    frame.painter.restore();
}

} // namespace vantrel::customer_display
