/*
 * Lays out and paints the cart's order lines as cards, compact rows, two columns or a scrolling
 * list. chooseListForm measures the lines and picks a form, and paintOrderList draws it by walking
 * the lines with the same insets, gaps and heights. The measuring and painting halves repeat each
 * other's numbers, so a change to a padding, font size or gap has to be made in both.
 * paintScrollingList draws the scrolling form from pictures held by CdRowPictures: a shared
 * picture of the box is copied, the line's texts are painted over it, and the result is reused
 * until the row's look, content or place within a pixel changes.
 */
#include "features/customer_display/presentation/order_list.h"

#include "core/localization/text.h"
#include "shared/kit/painting.h"

#include <cstring>

namespace vantrel::customer_display {
namespace {

constexpr double topInset = 6;
constexpr double cardsBottom = 16;
constexpr double compactBottom = 14;
constexpr double cardGap = 16;
constexpr double rowGap = 10;
constexpr double cardSide = 36;
constexpr double gridSide = 28;
constexpr double columnGap = 16;
// Both the height of a card's quantity pill and its least width, so cdCardHeight uses it as a
// floor for the content.
constexpr double pill = 72;

const QColor orange{0xF9, 0x73, 0x16};

QColor surface(bool dark)
{
    return dark ? QColor{0x1E, 0x24, 0x2B} : Qt::white;
}

QColor ink(bool dark)
{
    return dark ? QColor{0xF1, 0xF5, 0xF9} : QColor{0x1F, 0x29, 0x33};
}

QColor grey(bool dark)
{
    return dark ? QColor{255, 255, 255, 30} : QColor{0xE2, 0xE8, 0xF0};
}

QString quantity(qint64 qty)
{
    return QString::number(qty) + "×";
}

void paintCard(const CdFrame& frame, const QRectF& card, const CdLine& line, bool newest)
{
    QPainter& painter = frame.painter;
    const double border = newest ? 2 : 1;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (newest) {
        paintShadow(painter, card,
                    {.radius = Length{26},
                     .shadow = {.color = Color{orange.rgba()}.withAlpha(0.28), .blur = 18, .offsetY = 4}});
    }
    painter.setPen(QPen{newest ? orange : grey(frame.dark), border});
    painter.setBrush(surface(frame.dark));
    // The pen is centred on the path, so drawing half a border further in keeps the whole stroke
    // inside the card.
    painter.drawRoundedRect(card.adjusted(border / 2, border / 2, -border / 2, -border / 2), 26, 26);
    if (newest) {
        // The bar stands on the right edge in both directions.
        QPainterPath bar;
        bar.addRoundedRect(QRectF{card.right() - 8, card.top() + 18, 6, card.height() - 36}, 3, 3);
        painter.fillPath(bar, orange);
    }
    painter.restore();

    // cdCardHeight adds twice this same padding, 22 plus a border of 2 or 1; if they differ, the
    // texts no longer fit the card.
    const double pad = 22 + border;
    const QRectF inner = card.adjusted(pad, pad, -pad, -pad);
    const QString total = cdMoney(line.lineTotal);
    const CdTextStyle totalStyle{.size = 34, .weight = 700, .color = frame.accent.totalValue(frame.dark)};
    const double totalWidth = cdTextWidth(total, totalStyle) + 2;
    const CdTextStyle qtyStyle{.size = 30,
                               .weight = 700,
                               .color = frame.accent.totalValue(frame.dark),
                               .align = Qt::AlignCenter,
                               .leftToRight = true};
    // Long quantities widen the pill: a text 40 wide needs 68 and gets the least width of 72, one
    // 60 wide gets 88.
    const double pillWidth = std::max(pill, cdTextWidth(quantity(line.qty), qtyStyle) + 28);

    // Places are worked out for left-to-right, with the total at the right, then turned round
    // within the inner area by mirrored for the other direction.
    const QRectF totalArea =
        frame.mirrored({inner.right() - totalWidth, inner.top(), totalWidth, inner.height()}, inner);
    cdText(frame, totalArea, total, totalStyle);
    const QRectF pillArea = frame.mirrored(
        {inner.right() - totalWidth - 24 - pillWidth, inner.center().y() - pill / 2, pillWidth, pill}, inner);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(frame.accent.qtyBg(frame.dark));
    painter.drawRoundedRect(pillArea, 20, 20);
    painter.restore();
    cdText(frame, pillArea, quantity(line.qty), qtyStyle);

    // What the total, the pill and two gaps of 24 leave over: 600 wide with a total of 120 and a
    // pill of 72 leaves 360.
    const double detailsWidth = inner.width() - totalWidth - 24 - pillWidth - 24;
    const CdTextStyle nameStyle{.size = 33, .weight = 700, .color = ink(frame.dark), .lineHeight = 1.2};
    const CdTextStyle modifierStyle{
        .size = 22, .weight = 600, .color = frame.dark ? QColor{0xB0, 0xBE, 0xC5} : QColor{0x5F, 0x6E, 0x77}};
    const CdTextStyle notesStyle{.size = 20, .italic = true};
    // The same sum as in cdCardHeight but without its floor, so that a short text block stands
    // centred beside the pill.
    double height = cdLineHeight(33, 700, 1.2);
    if (!line.modifiers.isEmpty())
        height += cdLineHeight(22, 600) + 5;
    if (line.hasNotes())
        height += cdLineHeight(20, 400, 0, true) + 4;
    double y = inner.center().y() - height / 2;
    // Reads y by reference, so y has to move on between calls or the texts land on top of each
    // other.
    const auto place = [&](double h) { return frame.mirrored({inner.left(), y, detailsWidth, h}, inner); };
    const double nameHeight = cdLineHeight(33, 700, 1.2);
    cdText(frame, place(nameHeight), line.name, nameStyle);
    y += nameHeight;
    if (!line.modifiers.isEmpty()) {
        y += 5;
        const double h = cdLineHeight(22, 600);
        cdText(frame, place(h), line.modifiers.join(" · "), modifierStyle);
        y += h;
    }
    if (line.hasNotes()) {
        y += 4;
        CdTextStyle notes = notesStyle;
        notes.color = frame.dark ? QColor{0xFF, 0xB7, 0x4D} : QColor{0xB2, 0x65, 0x00};
        cdText(frame, place(cdLineHeight(20, 400, 0, true)), tr("cdNote") + ": " + *line.notes, notes);
    }

    // Painted last, over the card's border. The badge is 28 high and starts 14 above the card, so
    // half of it stands in the gap of 16 below the previous card; there is one, since a newest
    // line needs at least two lines.
    if (newest) {
        const QString added = tr("cdAddedNow");
        const CdTextStyle addedStyle{.size = 16, .weight = 700, .align = Qt::AlignCenter};
        const double width = cdTextWidth(added, addedStyle) + 28;
        const QRectF badge = frame.mirrored({card.left() + 28, card.top() - 14, width, 28}, card);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(orange);
        painter.drawRoundedRect(badge, 14, 14);
        painter.restore();
        cdText(frame, badge, added, addedStyle);
    }
}

// cdCompactHeight has these two widths written out as well, and they have to agree.
double compactBorder(bool fresh)
{
    return fresh ? 1.5 : 1;
}

/// A compact row's rounded box, the same for every line.
void paintCompactBox(const CdFrame& frame, const QRectF& row, bool fresh)
{
    QPainter& painter = frame.painter;
    const double border = compactBorder(fresh);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Only the row, the accent, the theme and freshness shape this box. CdRowPictures shares its
    // picture on that ground, so anything else drawn here has to join the Box key too.
    painter.setPen(QPen{fresh ? frame.accent.color() : grey(frame.dark), border});
    painter.setBrush(fresh ? frame.accent.qtyBg(frame.dark) : surface(frame.dark));
    painter.drawRoundedRect(row.adjusted(border / 2, border / 2, -border / 2, -border / 2), 14, 14);
    painter.restore();
}

/// What a compact row shows of its line, over its box.
void paintCompactLine(const CdFrame& frame, const QRectF& row, const CdLine& line, bool fresh)
{
    QPainter& painter = frame.painter;
    const double border = compactBorder(fresh);
    // The vertical inset is the one cdCompactHeight adds, which leaves exactly the height of the
    // tallest text inside.
    const QRectF inner = row.adjusted(16, 9 + border, -16, -9 - border);
    const CdTextStyle qtyStyle{.size = 20,
                               .weight = 700,
                               .color = frame.accent.totalValue(frame.dark),
                               .align = Qt::AlignCenter,
                               .leftToRight = true};
    const double chipWidth = std::max(46.0, cdTextWidth(quantity(line.qty), qtyStyle) + 16);
    // The chip's height, its line height plus 8, is one of the terms of CdLineHeights::compact, so
    // it cannot be taller than the row's inner area.
    const QRectF chip = frame.mirrored(
        {inner.left(), inner.center().y() - (cdLineHeight(20, 700) + 8) / 2, chipWidth, cdLineHeight(20, 700) + 8},
        inner);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // A fresh row's box already has the quantity colour, so the chip takes the surface colour to
    // stand out from it.
    painter.setBrush(fresh ? surface(frame.dark) : frame.accent.qtyBg(frame.dark));
    painter.drawRoundedRect(chip, 10, 10);
    painter.restore();
    cdText(frame, chip, quantity(line.qty), qtyStyle);

    const QString total = cdMoney(line.lineTotal);
    const CdTextStyle totalStyle{.size = 22, .weight = 700, .color = ink(frame.dark)};
    const double totalWidth = cdTextWidth(total, totalStyle) + 2;
    cdText(frame, frame.mirrored({inner.right() - totalWidth, inner.top(), totalWidth, inner.height()}, inner), total,
           totalStyle);
    // The name gets the room between chip and total, 14 from each: in 400 with a chip of 46 and a
    // total of 80 it starts at 60 and is 246 wide. Modifiers and notes are not shown in this form.
    const double nameLeft = inner.left() + chipWidth + 14;
    cdText(frame,
           frame.mirrored({nameLeft, inner.top(), inner.right() - totalWidth - 14 - nameLeft, inner.height()}, inner),
           line.name, {.size = 22, .weight = 600, .color = ink(frame.dark)});
}

void paintCompact(const CdFrame& frame, const QRectF& row, const CdLine& line, bool fresh)
{
    paintCompactBox(frame, row, fresh);
    paintCompactLine(frame, row, line, fresh);
}

/// Calls `paint` with the place and index of each compact row that shows in `area`.
template <typename Paint>
void forEachCompactRow(const QRectF& area, const QList<CdLine>& lines, double side, double scroll, Paint paint)
{
    const int newest = newestLine(lines.size());
    const CdLineHeights heights = CdLineHeights::measure();
    // Walks from the first line even when scrolled far down, since a row's place is the sum of the
    // heights and gaps before it.
    double y = area.top() + topInset - scroll;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const double h = cdCompactHeight(i == newest, heights);
        // Rows that merely touch an edge count as shown. With rows 60 high and a scroll of 100,
        // the first spans −94 to −34 from the area's top and is skipped, while the second spans
        // −24 to 36 and is painted.
        if (y + h >= area.top() && y <= area.bottom())
            paint(QRectF{area.left() + side, y, area.width() - 2 * side, h}, i);
        y += h + rowGap;
    }
}

} // namespace

int newestLine(qsizetype count)
{
    // Takes the last line as the newest: 3 lines give index 2. The −1 for fewer than two matches
    // no index, so a lone line is not highlighted.
    return count >= 2 ? static_cast<int>(count - 1) : -1;
}

CdLineHeights CdLineHeights::measure()
{
    // Sizes, weights and line heights here repeat the text styles in paintCard and
    // paintCompactLine, and must change with them.
    return {.name = cdLineHeight(33, 700, 1.2),
            .modifiers = cdLineHeight(22, 600),
            .notes = cdLineHeight(20, 400, 0, true),
            .lineTotal = cdLineHeight(34, 700),
            .compact = std::max({cdLineHeight(20, 700) + 8, cdLineHeight(22, 600), cdLineHeight(22, 700)})};
}

double cdCardHeight(const CdLine& line, bool newest, const CdLineHeights& heights)
{
    double h = heights.name;
    if (!line.modifiers.isEmpty())
        h += heights.modifiers + 5;
    if (line.hasNotes())
        h += heights.notes + 4;
    // With a name of 40, modifiers of 27, notes of 24 and a total of 41, a plain line is raised to
    // the pill's 72 and its card is 118 high, or 120 when newest. With modifiers and notes the
    // texts make 100 and the card 146.
    h = std::max({h, pill, heights.lineTotal});
    return h + 2 * (22 + (newest ? 2 : 1));
}

double cdCardHeight(const CdLine& line, bool newest)
{
    // Measures the fonts on every call; loops should measure once and use the other overload.
    return cdCardHeight(line, newest, CdLineHeights::measure());
}

double cdCompactHeight(bool fresh, const CdLineHeights& heights)
{
    // Adds 20 to the tallest text, or 21 for a fresh row.
    return heights.compact + 2 * (9 + (fresh ? 1.5 : 1));
}

double cdCompactHeight(bool fresh)
{
    return cdCompactHeight(fresh, CdLineHeights::measure());
}

CdListForm chooseListForm(const QList<CdLine>& lines, const QString& itemLayout, double height)
{
    const qsizetype n = lines.size();
    // Measured with the real font at every choice, once for each style.
    const CdLineHeights heights = CdLineHeights::measure();
    const double a = cdCompactHeight(false, heights);
    const double b = cdCompactHeight(true, heights);
    const qsizetype rows = (n + 1) / 2;
    // Counts every grid row at the fresh height, as paintOrderList places them. Five lines make
    // three rows; no lines make none, and the floor keeps the gap from going negative.
    const bool gridFits =
        topInset + compactBottom + rows * b + rowGap * double(std::max<qsizetype>(rows - 1, 0)) <= height;
    if (itemLayout == u"autoScroll")
        return CdListForm::autoScroll;
    // A grid asked for by the setting still gives way to scrolling when it is too high.
    if (itemLayout == u"twoColumn")
        return gridFits ? CdListForm::twoColumn : CdListForm::autoScroll;

    // Any other layout text comes here and gets the first form that fits, from the roomiest to the
    // densest, with scrolling as the last resort.
    const int newest = newestLine(n);
    double cards = topInset + cardsBottom + cardGap * double(std::max<qsizetype>(n - 1, 0));
    for (qsizetype i = 0; i < n; ++i)
        cards += cdCardHeight(lines[i], i == newest, heights);
    if (cards <= height)
        return CdListForm::cards;
    // One row is fresh from two lines on, hence the single b − a. Four rows of 50, the last of 51,
    // need 20 + 201 + 30 = 251.
    const double compact = topInset + compactBottom + double(n) * a + (n >= 2 ? b - a : 0) +
                           rowGap * double(std::max<qsizetype>(n - 1, 0));
    if (compact <= height)
        return CdListForm::compact;
    return gridFits ? CdListForm::twoColumn : CdListForm::autoScroll;
}

double autoScrollExtent(qsizetype n, double height)
{
    const CdLineHeights heights = CdLineHeights::measure();
    const double a = cdCompactHeight(false, heights);
    const double b = cdCompactHeight(true, heights);
    // Has to stay the sum that forEachCompactRow walks, plus the bottom inset. Content of 251 in a
    // height of 200 gives 51, and scrolled that far the last row ends 14 above the area's bottom.
    const double content = topInset + compactBottom + double(n) * a + (n >= 2 ? b - a : 0) +
                           rowGap * double(std::max<qsizetype>(n - 1, 0));
    return std::max(0.0, content - height);
}

void paintOrderList(const CdFrame& frame, const QRectF& area, const QList<CdLine>& lines, CdListForm form,
                    double scroll)
{
    const int newest = newestLine(lines.size());
    const CdLineHeights heights = CdLineHeights::measure();
    QPainter& painter = frame.painter;
    switch (form) {
    case CdListForm::cards: {
        // Cards are not clipped here, so the list has to be one that chooseListForm found to fit.
        double y = area.top() + topInset;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const double h = cdCardHeight(lines[i], i == newest, heights);
            paintCard(frame, {area.left() + cardSide, y, area.width() - 2 * cardSide, h}, lines[i], i == newest);
            y += h + cardGap;
        }
        return;
    }
    case CdListForm::compact:
    case CdListForm::autoScroll: {
        // The two forms differ only in side margin and in scroll, which is ignored for the compact
        // one.
        const double side = form == CdListForm::compact ? cardSide : gridSide;
        painter.save();
        painter.setClipRect(area, Qt::IntersectClip);
        forEachCompactRow(area, lines, side, form == CdListForm::autoScroll ? scroll : 0,
                          [&](const QRectF& row, qsizetype i) { paintCompact(frame, row, lines[i], i == newest); });
        painter.restore();
        return;
    }
    case CdListForm::twoColumn: {
        // Every cell takes the fresh height, so both columns stay level. In an area 800 wide the
        // cells are 364 wide and start at 28 and 408; index 3 goes to the second column of the
        // second row.
        const double b = cdCompactHeight(true, heights);
        const double width = (area.width() - 2 * gridSide - columnGap) / 2;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const double x = area.left() + gridSide + double(i % 2) * (width + columnGap);
            const double y = area.top() + topInset + double(i / 2) * (b + rowGap);
            paintCompact(frame, frame.mirrored({x, y, width, b}, area), lines[i], i == newest);
        }
        return;
    }
    }
}

void CdRowPictures::paint(const CdFrame& frame, const QRectF& row, const CdLine& line, bool fresh)
{
    QPainter& painter = frame.painter;
    const QTransform device = painter.deviceTransform();
    // A rotated or sheared row cannot be laid down as an upright picture, and the key holds only
    // two scales, so it is painted directly.
    if (device.type() > QTransform::TxScale)
        return paintCompact(frame, row, line, fresh);
    // Splits the place on the device into a whole pixel and the rest: a row from 40.25 to 340.25
    // has its corner at 40 and a phase of 0.25. Moving by whole pixels changes only the corner,
    // which is not part of the key.
    const QRectF onDevice = device.mapRect(row);
    const QPointF corner{std::floor(onDevice.left()), std::floor(onDevice.top())};
    const QPointF phase = onDevice.topLeft() - corner;
    // One pixel more on each side than the row covers: its antialiased edges.
    const QSize size{qCeil(onDevice.right() - corner.x()) + 1, qCeil(onDevice.bottom() - corner.y()) + 1};
    const Box look{.fresh = fresh,
                   .size = row.size(),
                   .pixels = {phase, size},
                   .scaleX = device.m11(),
                   .scaleY = device.m22(),
                   .accent = frame.accent.color().rgba(),
                   .dark = frame.dark};
    // Two equal lines at the same phase share one picture. When a line is added, the former newest
    // row stops being fresh and so needs a new picture as well.
    const auto same = [&](const Row& kept) {
        return kept.box == look && kept.rightToLeft == frame.rightToLeft && kept.line == line;
    };
    auto found = std::ranges::find_if(rows_, same);
    if (found == rows_.end()) {
        // Device coordinates first, then back by the corner, so the row lies at its phase inside
        // the picture.
        const QTransform onPicture = device * QTransform::fromTranslate(-corner.x(), -corner.y());
        QImage pixels = box(frame, row, look, onPicture);
        const auto spare = std::ranges::find_if(spare_, [&](const QImage& kept) {
            return kept.size() == pixels.size() && kept.format() == pixels.format();
        });
        if (spare != spare_.end()) {
            QImage reused = std::move(*spare);
            spare_.erase(spare);
            // Size and format match, so the bytes can be copied in one piece. Otherwise the
            // picture still shares its data with the one in boxes_, and painting on it would
            // detach it into newly allocated memory.
            std::memcpy(reused.bits(), pixels.constBits(), pixels.sizeInBytes());
            pixels = std::move(reused);
        }
        QPainter onto{&pixels};
        // A new painter starts with default settings, so hints and direction are carried over for
        // the texts to come out as in paintOrderList.
        onto.setRenderHints(painter.renderHints());
        onto.setLayoutDirection(painter.layoutDirection());
        onto.setTransform(onPicture);
        paintCompactLine(
            {.painter = onto, .accent = frame.accent, .dark = frame.dark, .rightToLeft = frame.rightToLeft}, row, line,
            fresh);
        // The painter has to let go of the picture before it is moved into the row.
        onto.end();
        rows_.push_back({.line = line, .box = look, .rightToLeft = frame.rightToLeft, .pixels = std::move(pixels)});
        // push_back may have moved the rows, so the old iterator is no longer valid.
        found = rows_.end() - 1;
    }
    // Without this mark keepOnlyPainted would drop the picture at the end of the pass.
    found->painted = true;
    // Laid down pixel for pixel: the painter's own transform, less its world part, is what stands between the world
    // and the device (the widget's place in its window, the pixel ratio).
    painter.save();
    const QTransform beyondWorld = painter.worldTransform().inverted() * device;
    // What lies beyond the world part cancels out, which leaves a plain shift to the corner: one
    // picture pixel covers one device pixel without resampling.
    painter.setWorldTransform(QTransform::fromTranslate(corner.x(), corner.y()) * beyondWorld.inverted());
    painter.drawImage(QPointF{0, 0}, found->pixels);
    painter.restore();
}

QImage CdRowPictures::box(const CdFrame& frame, const QRectF& row, const Box& look, const QTransform& onPicture)
{
    // Its antialiased border took most of a new row's time, for a picture that rows at the same place within a pixel
    // share.
    const auto same = [&](const std::pair<Box, QImage>& kept) { return kept.first == look; };
    if (const auto found = std::ranges::find_if(boxes_, same); found != boxes_.end())
        return found->second;
    QImage picture{look.pixels.size().toSize(), QImage::Format_ARGB32_Premultiplied};
    picture.fill(Qt::transparent);
    QPainter onto{&picture};
    // The box sets the hints it needs.
    onto.setTransform(onPicture);
    // Direction is left at its default, since the box mirrors nothing.
    paintCompactBox({.painter = onto, .accent = frame.accent, .dark = frame.dark}, row, look.fresh);
    onto.end();
    // The earliest added goes first, however recently it was used.
    if (boxes_.size() >= 4)
        boxes_.erase(boxes_.begin());
    boxes_.emplace_back(look, picture);
    return picture;
}

void CdRowPictures::keepOnlyPainted()
{
    std::erase_if(rows_, [this](Row& row) {
        if (row.painted)
            return false;
        // Taken out before the row is erased, so its memory can serve the next row.
        spare(std::move(row.pixels));
        return true;
    });
    // Each pass starts unmarked; a second call with no painting in between would therefore drop
    // every row.
    for (Row& row : rows_)
        row.painted = false;
}

void CdRowPictures::clearRows(qsizetype more)
{
    // Read before the pictures are moved out, which leaves them null. With no rows there is no
    // size to go by, and no room is made.
    const QSize size = rows_.empty() ? QSize{} : rows_.front().pixels.size();
    const QImage::Format format = rows_.empty() ? QImage::Format_Invalid : rows_.front().pixels.format();
    for (Row& row : rows_)
        spare(std::move(row.pixels));
    rows_.clear();
    for (qsizetype i = 0; i < more && format != QImage::Format_Invalid; ++i) {
        QImage pixels{size, format};
        // Its pages taken now.
        pixels.fill(Qt::transparent);
        spare(std::move(pixels));
    }
}

void CdRowPictures::spare(QImage pixels)
{
    // About as many as a list shows.
    constexpr std::size_t most = 12;
    // Nothing is pushed out: once twelve are held, a further picture is simply freed. After
    // clearing 5 rows into an empty store with 10 more asked for, 7 of the 10 stay.
    if (!pixels.isNull() && spare_.size() < most)
        spare_.push_back(std::move(pixels));
}

void paintScrollingList(const CdFrame& frame, const QRectF& area, const QList<CdLine>& lines, double scroll,
                        CdRowPictures& pictures)
{
    QPainter& painter = frame.painter;
    const double step = painter.deviceTransform().m22();
    // Rounds to whole device pixels so that the rows' phase stays the same: at a scale of 1.5 a
    // scroll of 10.2 is 15.3 pixels, becomes 15 and moves the list by 10. Without a positive scale
    // the scroll is used as it is.
    const double moved = step > 0 ? std::round(scroll * step) / step : scroll;
    const int newest = newestLine(lines.size());
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    forEachCompactRow(area, lines, gridSide, moved,
                      [&](const QRectF& row, qsizetype i) { pictures.paint(frame, row, lines[i], i == newest); });
    painter.restore();
    // Must follow the painting: rows that left the area hand over their memory to those that come
    // in next.
    pictures.keepOnlyPainted();
}

} // namespace vantrel::customer_display
