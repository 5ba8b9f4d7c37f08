/*
 * Lays out and paints the order history's rows straight onto a QPainter: the table row, the tile,
 * the phone row and the day header. Building a look measures its texts and fixes its sizes in a
 * private Parts. Its height and paint then read those same figures, so a change to a gap in one
 * place has to be made in the other. Positions are worked out left to right and pass through
 * mirrored() just before drawing. Shaped texts and round pill ends come from bounded stores
 * reached through perThread, while SpokenOrders keeps the words and the spoken line of each order,
 * which a look can be built from.
 */
#include "features/order_history/presentation/history/painted_rows.h"

#include "core/localization/text.h"
#include "core/utils/dates.h"
#include "core/utils/delivery_apps.h"
#include "core/utils/text.h"
#include "features/order_history/presentation/rows/order_row_labels.h"
#include "features/orders/presentation/order_labels.h"
#include "runtime/per_thread.h"
#include "shared/kit/painting.h"
#include "shared/widgets/delivery_app_logo.h"
#include "shared/widgets/texts.h"

#include <QMultiHash>

#include <limits>
#include <unordered_map>

namespace vantrel::order_history {
namespace {

using orders::OrderModel;

/// A text set in a style, shaped once for every row that shows it: a status, a payment method, a date or a total
/// recurs on many rows of a page, and on the pages after it.
std::shared_ptr<const TextBlock> sharedBlock(const QString& text, const TextStyle& style)
{
    static constexpr qsizetype keptBlocks = 3000;
    // Keyed by the text alone, so one text set in several styles has several entries; a multi-hash
    // is needed for them to live side by side.
    auto& kept = perThread<QMultiHash<QString, std::shared_ptr<const TextBlock>>, struct SharedBlocks>();
    // Built before the search because looksLike() compares two blocks; on a match this one is
    // dropped and the kept one is shared.
    auto fresh = std::make_shared<const TextBlock>(text, style);
    // QMultiHash keeps the entries of one key next to each other, so the walk can stop at the
    // first other key.
    for (auto found = kept.constFind(text); found != kept.cend() && found.key() == text; ++found) {
        if ((*found)->looksLike(*fresh))
            return *found;
    }
    // The rows that hold a text keep it; the ones shown later shape theirs again.
    if (kept.size() >= keptBlocks)
        kept.clear();
    // Added after the clearing above, so the newest text is in the store even when the limit was
    // just reached. Pieces still holding a cleared block keep it alive through their shared
    // pointer.
    kept.insert(text, fresh);
    return fresh;
}

/// A text in its style, laid out once.
struct Piece {
    // Leaves the block null. The methods below ask isEmpty() before they touch the block, so a
    // Piece that was never filled measures zero and paints nothing.
    Piece() = default;
    Piece(const QString& shown, const TextStyle& style)
        : text(shown), block(sharedBlock(shown, style)), color(style.color())
    {}

    bool isEmpty() const { return text.isEmpty(); }
    double width() const { return isEmpty() ? 0 : block->naturalWidth(); }
    // The width is raised to at least 1 and rounded to a whole pixel, so a column with no room
    // left, say 10 - 14 - 4 = -8, still gives a height. Callers with one-line texts pass 1 when
    // they want the height of the line whatever the width.
    double height(double width) const { return isEmpty() ? 0 : block->heightAt(qRound(std::max(width, 1.0))); }
    /// As high as it can be at any width, without laying it out.
    double mostHeight() const
    {
        // An unknown bound becomes infinity, so that a caller comparing it with another height
        // goes on to lay the text out instead of skipping it.
        return isEmpty() ? 0 : block->mostHeight().value_or(std::numeric_limits<double>::infinity());
    }
    /// Given in left-to-right terms inside `within`, and mirrored with it.
    void paint(QPainter& painter, const QRectF& area, const QRectF& within) const
    {
        // The area comes in unmirrored. A caller that mirrors it first would have it mirrored
        // twice, which puts it back on the wrong side in a right-to-left window.
        if (!isEmpty())
            block->paint(painter, mirrored(area, within), color.resolve());
    }

    QString text;
    std::shared_ptr<const TextBlock> block;
    /// Resolved as it is painted, so that a kept look follows the theme.
    Color color;
};

double px(Length length)
{
    return length.px();
}

/// A round end of a pill, or a dot, drawn once: Qt fills a curve on worker threads, and waking them for every pill of
/// every row costs more than the row's text. Kept by a key of its own: formatting a text key for each of a row's
/// rounds cost more than drawing the row's badges.
QPixmap keptRound(int side, double ratio, const QColor& fill)
{
    // What changes the pixels of a round: its size, the screen's scale and the colour with its
    // alpha.
    struct Key {
        int side;
        double ratio;
        QRgb fill;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const { return qHashMulti(0, key.side, key.ratio, key.fill); }
    };
    // A few sizes of a few colours in each theme and scale.
    static constexpr std::size_t keptRounds = 256;
    auto& kept = perThread<std::unordered_map<Key, QPixmap, KeyHash>, struct RoundsKept>();
    // rgba() keeps the alpha, so the 12% tint behind a badge and the full colour of its dot are
    // separate entries.
    const Key key{side, ratio, fill.rgba()};
    if (const auto found = kept.find(key); found != kept.end())
        return found->second;
    // A full store is emptied as a whole and fills again from the rows painted next.
    if (kept.size() >= keptRounds)
        kept.clear();
    // Sized in device pixels: a side of 20 at a ratio of 1.5 makes a 30 by 30 pixmap. With the
    // ratio set on it, the painter below still works in the 20 logical units.
    QPixmap round{QSize{side, side} * ratio};
    round.setDevicePixelRatio(ratio);
    // A new pixmap's contents are undefined, and the corners outside the circle have to stay
    // clear.
    round.fill(Qt::transparent);
    QPainter painter{&round};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(QRectF{0, 0, double(side), double(side)});
    // Ended before the pixmap is copied into the store, because Qt cannot share the data of a
    // pixmap that is still being painted on.
    painter.end();
    kept.emplace(key, round);
    return round;
}

/// A straight band on whole pixels, which Qt fills without smoothing its edges.
void fillBand(QPainter& painter, const QRect& band, const QColor& fill)
{
    // The hint is remembered and put back, since the same painter goes on to draw the rest of the
    // row.
    const bool smooth = painter.testRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(band, fill);
    painter.setRenderHint(QPainter::Antialiasing, smooth);
}

/// A fully rounded pill's ground: its two round ends kept, the band between them filled.
void paintPillGround(QPainter& painter, const QRectF& area, Color color)
{
    const QColor fill = color.resolve();
    // Snapped to whole pixels, so that the two ends and the band meet without a seam.
    const QRect at = area.toRect();
    const int side = at.height();
    // An empty area would ask for a round of no size, so nothing is drawn.
    if (side <= 0 || at.width() <= 0)
        return;
    const double ratio = painter.device()->devicePixelRatio();
    const QPixmap round = keptRound(side, ratio, fill);
    // The two ends split the height between them. At 21 high and 100 wide they take 10 and 11,
    // leaving a band of 79. In a pill narrower than it is high, such as 8 by 20, each takes 4 and
    // the band is empty.
    const int start = std::min(side / 2, at.width() / 2);
    const int end = std::min(side - side / 2, at.width() - start);
    // The source rectangle is counted in the pixmap's own device pixels, hence the ratio on it and
    // not on the target.
    painter.drawPixmap(QRectF(at.left(), at.top(), start, side), round, QRectF(0, 0, start * ratio, side * ratio));
    // The right end is cut from the right part of the same round, starting at side - end. The edge
    // is left plus width because QRect::right() lies one pixel short of it.
    painter.drawPixmap(QRectF(at.left() + at.width() - end, at.top(), end, side), round,
                       QRectF((side - end) * ratio, 0, end * ratio, side * ratio));
    fillBand(painter, QRect{at.left() + start, at.top(), at.width() - start - end, side}, fill);
}

void paintDot(QPainter& painter, const QRectF& area, Color color)
{
    // The height alone gives the diameter, so callers pass a square area.
    const QRect at = area.toRect();
    painter.drawPixmap(at.topLeft(), keptRound(at.height(), painter.device()->devicePixelRatio(), color.resolve()));
}

/// A status or stage pill: a dot and its word on a tint of its colour.
struct Badge {
    Badge(const OrderPill& pill, Length fontSize)
        : word(pill.label(), {.size = fontSize, .weight = 600, .color = pill.color, .maxLines = 1}), color(pill.color)
    {}

    // Has to agree with the steps in paint(): padding, a dot of 6, a gap of 6, the word, padding.
    // With 10 of padding and a word of 50 that is 20 + 12 + 50 = 82, and paint() starts the word
    // at 22, which leaves it exactly 50.
    double width() const { return 2 * px(10_w) + 6 + 2 + 4 + word.width(); }
    double height() const { return 8 + word.height(1); }
    void paint(QPainter& painter, const QRectF& at, const QRectF& within) const
    {
        paintPillGround(painter, mirrored(at, within), color.withAlpha(0.12));
        const double start = at.left() + px(10_w);
        // Three above and three below the middle centre the dot of 6.
        const QRectF dot{start, at.center().y() - 3, 6, 6};
        paintDot(painter, mirrored(dot, within), color);
        // When the badge is given less than its own width, the word alone gives way, down to
        // nothing; the dot and the padding keep their sizes.
        word.paint(painter, {start + 12, at.top(), std::max(at.right() - px(10_w) - start - 12, 0.0), at.height()},
                   within);
    }

    Piece word;
    Color color;
};

/// The order's source and type, as the list's chip shows them; scaled down as a whole when the room is short.
struct SourceChip {
    // Reads the order once and keeps no reference to it. A source other than "menu" or "cashier"
    // leaves the source part out, and a type without a key leaves out the type; with neither, the
    // chip takes no room.
    explicit SourceChip(const OrderModel& order)
    {
        online = order.orderSource == "menu";
        hasSource = online || order.orderSource == "cashier";
        typeKey = orders::orderTypeKey(order.type);
        typeIcon = orders::orderTypeIcon(order.type);
        // Three looks: a menu order, a cashier order, and one whose source is neither, which falls
        // back to the label colours.
        ink = online ? AppColors::info : hasSource ? AppColors::iconColor : AppColors::labelColor;
        fill = online ? AppColors::infoBg : hasSource ? AppColors::accentBg : AppColors::subtleBg;
        if (hasSource)
            source = Piece{tr(online ? "menu" : "cashier")(),
                           {.role = TextRole::caption, .weight = 700, .color = ink, .maxLines = 1}};
        if (typeKey)
            type = Piece{tr(*typeKey)(), {.role = TextRole::caption, .weight = 600, .color = ink, .maxLines = 1}};
    }

    bool isEmpty() const { return !hasSource && !typeKey; }
    double icon() const { return px(14_sp); }
    double naturalWidth() const
    {
        if (isEmpty())
            return 0;
        // Adds up the same steps that paint() walks. With 10 of padding, icons of 14 and words of
        // 40 and 50: 20 + (14 + 4 + 40) + 15 for the dot and its gaps + (14 + 4 + 50) = 161.
        double width = 2 * px(10_w);
        if (hasSource)
            width += icon() + 4 + source.width();
        if (hasSource && typeKey)
            width += 4 + 7 + 4;
        if (typeKey)
            width += icon() + 4 + type.width();
        return width;
    }
    double naturalHeight() const
    {
        // One line each, so no text is laid out to know it.
        return isEmpty() ? 0 : 8 + std::max({icon(), source.height(1), type.height(1)});
    }
    // Shrinks and never enlarges: a chip of 200 in a room of 150 gets 0.75, one of 100 keeps 1.
    // The check on natural avoids dividing by zero.
    double scaleFor(double room) const
    {
        const double natural = naturalWidth();
        return natural > room && natural > 0 ? room / natural : 1.0;
    }

    void paint(QPainter& painter, QPointF at, double room, const QRectF& within) const
    {
        if (isEmpty())
            return;
        const double scale = scaleFor(room);
        // Mirrored twice on purpose, at two levels: here the scaled chip within its row, and below
        // each part within the chip's own rectangle.
        const QRectF placed = mirrored({at.x(), at.y(), naturalWidth() * scale, naturalHeight() * scale}, within);
        // The move and the scale apply to this chip alone; without the restore at the end they
        // would carry over to what the row draws next.
        painter.save();
        painter.translate(placed.topLeft());
        painter.scale(scale, scale);
        // Inside the scaled painter the chip is drawn at its natural size, so none of the steps
        // below need to know the scale.
        const QRectF chip{0, 0, naturalWidth(), naturalHeight()};
        paintPillGround(painter, chip, fill);
        double x = px(10_w);
        // Draws an icon and its word and moves x past both, so the order of the calls is the order
        // on screen.
        const auto part = [&](Icons glyph, const Piece& word) {
            paintIcon(painter, mirrored({x, 0, icon(), chip.height()}, chip), glyph, icon(), ink);
            x += icon() + 4;
            word.paint(painter, {x, 0, word.width(), chip.height()}, chip);
            x += word.width();
        };
        if (hasSource)
            part(online ? Icons::language : Icons::pointOfSale, source);
        if (hasSource && typeKey) {
            x += 4;
            // The dot of 3 sits in the middle of a slot of 7, with 2 on either side; the slot is
            // what naturalWidth() counts.
            const QRectF dot{x + 2, chip.center().y() - 1.5, 3, 3};
            paintDot(painter, mirrored(dot, chip), ink.withAlpha(0.5));
            x += 7 + 4;
        }
        if (typeKey)
            part(typeIcon, type);
        painter.restore();
    }

    bool online = false;
    bool hasSource = false;
    std::optional<QString> typeKey;
    Icons typeIcon = Icons::none;
    Color ink;
    Color fill;
    Piece source;
    Piece type;
};

/// A delivery platform's logo and name.
struct AppBadge {
    AppBadge(const QString& appKey, Length fontSize)
        : key(appKey),
          font(fontSize),
          name(DeliveryApps::nameOf(appKey, languageCode()), {.size = fontSize, .weight = 700, .maxLines = 1})
    {}

    // The logo follows the font: a size of 10 gives a logo of 14.
    double logo() const { return px(font) * 1.4; }
    // TypePills adds up this same sum by hand to decide whether the badge fits, so the two have to
    // change together.
    double width() const { return 2 * 8 + logo() + 4 + name.width(); }
    double height() const { return 2 * px(3_h) + std::max(logo(), name.height(1)); }
    void paint(QPainter& painter, const QRectF& at, const QRectF& within) const
    {
        paintDecoration(painter, mirrored(at, within), {.fill = AppColors::subtleBg, .radius = 8});
        const double y = at.center().y() - logo() / 2;
        paintDeliveryAppLogo(painter, mirrored({at.left() + 8, y, logo(), logo()}, within), key);
        const double start = at.left() + 8 + logo() + 4;
        name.paint(painter, {start, at.top(), std::max(at.right() - 8 - start, 0.0), at.height()}, within);
    }

    QString key;
    Length font;
    Piece name;
};

/// A store icon and the branch's name in the window's language.
struct BranchLine {
    // The line is present only when the caller asks for it and the order has a branch. Callers
    // check present before adding a gap, so an absent line leaves no hole.
    BranchLine(const OrderModel& order, bool shown, Length fontSize) : size(px(fontSize) + 2)
    {
        if (shown && order.branch) {
            // A branch with an empty name still counts as present: the icon is drawn and sets the
            // height, and the name takes no room.
            name = Piece{languageCode() == "ar" ? order.branch->nameAR : order.branch->nameEN,
                         {.size = fontSize, .color = AppColors::mutedText, .maxLines = 1}};
            present = true;
        }
    }

    // The name is measured in what the icon and the gap of 4 leave of the room, the same width
    // paint() gives it.
    double height(double room) const { return present ? std::max(size, name.height(room - size - 4)) : 0; }
    void paint(QPainter& painter, const QRectF& at, const QRectF& within) const
    {
        if (!present)
            return;
        paintIcon(painter, mirrored({at.left(), at.top(), size, at.height()}, within), Icons::store, size,
                  AppColors::mutedText);
        name.paint(painter, {at.left() + size + 4, at.top(), std::max(at.width() - size - 4, 0.0), at.height()},
                   within);
    }

    bool present = false;
    double size;
    Piece name;
};

// Narrow columns can make a size come out negative; it becomes zero here, so the text or icon gets
// an empty area and not an inverted one.
QRectF rectAt(double x, double y, double width, double height)
{
    return {x, y, std::max(width, 0.0), std::max(height, 0.0)};
}

} // namespace

namespace {

// Takes words already made, so that a caller which has them does not format the number, time and
// total again.
QString spokenOrder(const OrderModel& order, const OrderWords& words, bool showBranch)
{
    // A missing customer goes in as an empty string, which keeps the list simple to write; the
    // empty parts are taken out together below.
    QStringList parts{words.number, words.customer.value_or(QString{}), words.time, words.payment,
                      orderStatusPill(order).label()};
    if (const auto progress = orderProgressPill(order))
        parts.append(progress->label());
    parts.append(words.total);
    if (showBranch && order.branch)
        parts.append(languageCode() == "ar" ? order.branch->nameAR : order.branch->nameEN);
    // Qt treats a null and an empty string as equal, so both kinds go, and the joined line has no
    // empty part between two dots.
    parts.removeAll(QString{});
    return dotted(parts);
}

} // namespace

// Formats the order's texts in the language in use now. An order without a customer keeps an empty
// optional here: the table draws a dash for it, while the spoken line leaves it out.
OrderWords::OrderWords(const OrderModel& order)
    : number(orderNumberLabel(order)),
      customer(orderCustomerText(order)),
      time(clockTime(AppDateUtils::fromUnix(order.time))),
      payment(orderPaymentText(order)()),
      total(money(order.total)())
{}

QString spokenOrder(const OrderModel& order, bool showBranch)
{
    return spokenOrder(order, OrderWords{order}, showBranch);
}

// The reference points into the kept entry, so it holds until that order is worded afresh or the
// store is emptied. Use it at once, or copy it.
const QString& SpokenOrders::of(const OrderModel& order, bool showBranch)
{
    return kept(order, showBranch).line;
}

// Shares its entry with of(), so asking for both the words and the line of an order formats them
// once. The returned reference has the same limits.
const OrderWords& SpokenOrders::wordsOf(const OrderModel& order, bool showBranch)
{
    return kept(order, showBranch).words;
}

// Finds the entry by the order's id and checks that it still fits; otherwise makes a new one in
// its place.
const SpokenOrders::Kept& SpokenOrders::kept(const OrderModel& order, bool showBranch)
{
    // Part of the match, because the words were written in one language and would be wrong after a
    // switch.
    const QString language = languageCode();
    const auto found = kept_.constFind(order.id);
    if (found != kept_.cend()) {
        const Kept& kept = **found;
        // The whole order is compared, not its id alone, so an order whose status or total changed
        // is worded again.
        if (kept.showBranch == showBranch && kept.language == language && kept.order == order)
            return kept;
    }
    // Only an id not yet kept can push the store past its limit. Wording a known order again
    // replaces its entry, so nothing is cleared for it.
    if (found == kept_.cend() && kept_.size() >= keptLines)
        kept_.clear();
    OrderWords words{order};
    QString line = spokenOrder(order, words, showBranch);
    auto kept = std::make_shared<const Kept>(Kept{order, showBranch, language, std::move(words), std::move(line)});
    // Taken before the pointer is moved away. The entry lives on the heap, so this reference stays
    // good while the store holds it.
    const Kept& made = *kept;
    kept_.insert(order.id, std::move(kept));
    return made;
}

// The table row ---------------------------------------------------------------------------------------------------

namespace {

// The weights add up to 80, the divisor in layOut(); changing one means changing that number too.
// In order: number with chip and branch, customer, time and date, payment, progress, status,
// total.
constexpr std::array<int, 7> columnWeights{12, 13, 11, 12, 11, 11, 10};
constexpr double columnGap = 16;
constexpr double sidePadding = 16;
constexpr double verticalPadding = 8;

} // namespace

// A table row's texts and its column sizes. The constructor makes the texts, and layOut() has to
// run before a size or position is read.
struct TableRowLook::Parts {
    Parts(const OrderModel& order, const OrderWords& words, bool showBranch)
        : number(words.number, {.weight = 700, .maxLines = 1, .ltr = true}),
          chip(order),
          branch(order, showBranch, 11_sp),
          time(words.time, {.weight = 600, .maxLines = 1, .ltr = true}),
          date(AppDateUtils::formatDate(order.time),
               {.size = 11_sp, .color = AppColors::mutedText, .maxLines = 1, .ltr = true}),
          status(orderStatusPill(order), 12_sp),
          total(words.total, {.weight = 700, .align = Align::end, .maxLines = 1, .shrinkToFit = true}),
          view(tr("ordersView")(), {.role = TextRole::label, .color = AppColors::iconColor, .maxLines = 1})
    {
        const std::optional<QString>& shownCustomer = words.customer;
        QString text = shownCustomer.value_or(QString{"—"});
        // A phone number keeps its digits in order inside Arabic text.
        if (shownCustomer && order.customer && order.customer->phone && order.customer->phone->trimmed() == text)
            text = isolateLeftToRight(text);
        // The dash for a missing customer is muted, so it does not read as a name. Two lines are
        // allowed here, which makes this the text whose height depends most on the column's width.
        customer = Piece{
            text,
            {.size = 13_sp, .color = shownCustomer ? AppColors::titleColor : AppColors::mutedText, .maxLines = 2}};
        // The payment column shows either the platform's badge or an icon with a text. For a
        // platform the payment piece stays empty, and layOut() and paint() choose by whether app
        // is set.
        if (DeliveryApps::isApp(order.paymentType)) {
            app.emplace(order.paymentType, 11.5_sp);
        } else {
            paymentIcon = orderPaymentIconOf(order.paymentType);
            paymentInk = order.paymentType == "pay-later" ? AppColors::warning : AppColors::secondaryText;
            payment = Piece{words.payment, {.role = TextRole::label, .weight = 400, .maxLines = 1}};
        }
        if (const auto pill = orderProgressPill(order))
            progress.emplace(*pill, 12_sp);
        else
            noProgress = Piece{"—", {.color = AppColors::mutedText, .maxLines = 1}};
        // Decides whether the arrow is drawn in the progress cell and whether statusCell() returns
        // a place at all.
        hasActions = !orderStatusActions(order).isEmpty();
    }

    void layOut(double width)
    {
        // What the seven weighted columns share once the side padding, six gaps between them, one
        // more before the action column and that column itself are taken off. For a width of 1200
        // with an action of 88: 1200 - 32 - 96 - 16 - 88 = 968, of which a weight of 12 gets
        // 145.2.
        const double flexible = std::max(width - 2 * sidePadding - 6 * columnGap - columnGap - px(88_r), 0.0);
        double x = sidePadding;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            columns[i] = {x, flexible * columnWeights[i] / 80.0};
            x += columns[i].second + columnGap;
        }
        // After the loop x is already past the last column and its gap, so the action column
        // starts here and ends at the right padding.
        action = {x, px(88_r)};

        // Index 1, the customer's, is left at zero and handled on its own below. The other entries
        // have to match what paint() stacks in each column, gaps included.
        const double first = columns[0].second;
        // The chip as it is when it fits: measuring it scaled down would lay its words out for every row measured.
        heights[0] = number.height(first) + 3 + chip.naturalHeight() + (branch.present ? 3 + branch.height(first) : 0);
        heights[2] = time.height(columns[2].second) + 2 + date.height(columns[2].second);
        // One height for the whole cell; paint() hands it to the icon and the text alike, so they
        // share one line.
        heights[3] = app ? app->height() : std::max(px(16_sp), payment.height(columns[3].second));
        // The 8 is 4 above and 4 below. An arrow of 18 sets the least height when the order has
        // actions.
        heights[4] =
            8 + std::max(progress ? progress->height() : noProgress.height(columns[4].second), hasActions ? 18.0 : 0.0);
        heights[5] = status.height();
        heights[6] = total.height(columns[6].second);
        double tallest = view.height(action.second);
        for (const double h : heights)
            tallest = std::max(tallest, h);
        // The customer's lines are laid out for the row's height only when they could make the row taller: else every
        // row of a page was shaped to be measured, the many out of sight too.
        if (customer.mostHeight() > tallest)
            tallest = std::max(tallest, customerHeight());
        // Short contents still give a row of at least 60_r; the padding is added before that
        // comparison, not after it.
        rowHeight = std::max(px(60_r), tallest + 2 * verticalPadding);
    }

    // Lays the customer out. paint() always calls it, layOut() only when the bound allows a taller
    // row, so for many rows this first runs when they are painted.
    double customerHeight() const { return customer.height(columns[1].second); }

    // Reads rowHeight, so it means nothing before layOut() has finished.
    double centred(const QRectF& area, double height) const { return area.top() + (rowHeight - height) / 2; }
    double topOf(const QRectF& area, std::size_t column) const { return centred(area, heights[column]); }

    // The progress cell in left-to-right terms. paint() draws in this rectangle and statusCell()
    // returns it mirrored, so what is drawn and what is reported stay in the same place.
    QRectF statusArea(const QRectF& area) const
    {
        const auto [x, width] = columns[4];
        const double pill = progress ? progress->width() : noProgress.width();
        // The cell is as wide as what it holds, not as its column: a pill of 90 with the arrow's
        // 22 makes 112, cut to 100 in a column of 100.
        const double content = std::min(width, pill + (hasActions ? 4 + 18 : 0));
        return rectAt(area.left() + x, topOf(area, 4), content, heights[4]);
    }

    Piece number;
    SourceChip chip;
    BranchLine branch;
    Piece customer;
    Piece time;
    Piece date;
    std::optional<AppBadge> app;
    Icons paymentIcon = Icons::none;
    Color paymentInk;
    Piece payment;
    std::optional<Badge> progress;
    Piece noProgress;
    bool hasActions = false;
    Badge status;
    Piece total;
    Piece view;

    // Each column's left edge, counted from the row's left, and its width.
    std::array<std::pair<double, double>, 7> columns{};
    std::pair<double, double> action{};
    std::array<double, 7> heights{};
    double rowHeight = 0;
};

TableRowLook::TableRowLook(const OrderModel& order, bool showBranch, double width)
    : TableRowLook(order, OrderWords{order}, showBranch, width)
{}

// The texts are made first and laid out after, since the column sizes depend on the width while
// the texts do not.
TableRowLook::TableRowLook(const OrderModel& order, const OrderWords& words, bool showBranch, double width)
    : parts_(std::make_unique<Parts>(order, words, showBranch))
{
    parts_->layOut(width);
}

// Defaulted here and not in the class, because destroying the unique pointer needs the full
// definition of Parts. The looks below do the same.
TableRowLook::TableRowLook(TableRowLook&&) noexcept = default;
TableRowLook::~TableRowLook() = default;

// Rounded up, so that a fraction of a pixel at the bottom is not cut off.
int TableRowLook::height() const
{
    return qCeil(parts_->rowHeight);
}

// Gives nothing for an order without actions, where the cell is plain text with no arrow.
std::optional<QRectF> TableRowLook::statusCell(const QRectF& area) const
{
    if (!parts_->hasActions)
        return std::nullopt;
    return mirrored(parts_->statusArea(area), area);
}

// Draws column after column, each in a block of its own so that x, y and width cannot leak into
// the next. The row's height comes from layOut() and not from the area, so the area should be at
// least height() high.
void TableRowLook::paint(QPainter& painter, const QRectF& area) const
{
    const Parts& p = *parts_;
    // The divider belongs to the top of the row it is drawn with, one pixel high and unsmoothed.
    fillBand(painter, QRectF{area.left(), area.top(), area.width(), 1}.toRect(), AppColors::divider.resolve());
    const auto column = [&](std::size_t i) { return std::pair{area.left() + p.columns[i].first, p.columns[i].second}; };

    {
        const auto [x, width] = column(0);
        double y = p.topOf(area, 0);
        const double numberHeight = p.number.height(width);
        p.number.paint(painter, rectAt(x, y, std::min(p.number.width(), width), numberHeight), area);
        y += numberHeight + 3;
        p.chip.paint(painter, {x, y}, width, area);
        // Moves on by the chip's natural height even when the chip was scaled down, because
        // layOut() counted it that way.
        y += p.chip.naturalHeight() + 3;
        p.branch.paint(painter, rectAt(x, y, width, p.branch.height(width)), area);
    }
    {
        const auto [x, width] = column(1);
        const double height = p.customerHeight();
        p.customer.paint(painter, rectAt(x, p.centred(area, height), width, height), area);
    }
    {
        const auto [x, width] = column(2);
        const double y = p.topOf(area, 2);
        const double timeHeight = p.time.height(width);
        p.time.paint(painter, rectAt(x, y, width, timeHeight), area);
        p.date.paint(painter, rectAt(x, y + timeHeight + 2, width, p.date.height(width)), area);
    }
    {
        const auto [x, width] = column(3);
        const double y = p.topOf(area, 3);
        if (p.app) {
            p.app->paint(painter, rectAt(x, y, std::min(p.app->width(), width), p.heights[3]), area);
        } else {
            const double icon = px(16_sp);
            paintIcon(painter, mirrored(rectAt(x, y, icon, p.heights[3]), area), p.paymentIcon, icon, p.paymentInk);
            // The icon and a gap of 6 come off the column first; a long payment name is cut to
            // what is left.
            p.payment.paint(painter,
                            rectAt(x + icon + 6, y, std::min(p.payment.width(), width - icon - 6), p.heights[3]), area);
        }
    }
    {
        const QRectF cell = p.statusArea(area);
        // Takes off the 4 above and the 4 below that layOut() added to this cell.
        const double inner = cell.height() - 8;
        if (p.progress) {
            p.progress->paint(painter,
                              rectAt(cell.left(), cell.top() + 4 + (inner - p.progress->height()) / 2,
                                     std::min(p.progress->width(), cell.width()), p.progress->height()),
                              area);
        } else {
            p.noProgress.paint(painter, rectAt(cell.left(), cell.top() + 4, p.noProgress.width(), inner), area);
        }
        if (p.hasActions) {
            paintIcon(painter, mirrored(rectAt(cell.right() - 18, cell.top() + 4, 18, inner), area), Icons::expandMore,
                      18, AppColors::iconColor);
        }
    }
    {
        const auto [x, width] = column(5);
        p.status.paint(painter, rectAt(x, p.topOf(area, 5), std::min(p.status.width(), width), p.status.height()),
                       area);
    }
    {
        const auto [x, width] = column(6);
        p.total.paint(painter, rectAt(x, p.topOf(area, 6), width, p.heights[6]), area);
    }
    {
        const double x = area.left() + p.action.first;
        const double chevron = px(18_sp);
        // The label is measured back from the column's end. With 88 for the column and a chevron
        // of 18, it gets at most 68 and ends 2 before the chevron.
        const double text = std::min(p.view.width(), p.action.second - chevron - 2);
        const double textHeight = p.view.height(text);
        const double end = x + p.action.second;
        p.view.paint(painter,
                     rectAt(end - chevron - 2 - text, area.top() + (p.rowHeight - textHeight) / 2, text, textHeight),
                     area);
        paintIcon(painter, mirrored(rectAt(end - chevron, area.top(), chevron, p.rowHeight), area), Icons::chevronRight,
                  chevron, AppColors::iconColor);
    }
}

// The tile ------------------------------------------------------------------------------------------------------------

namespace {

constexpr double tilePadding = 14;
// Part of the tile's height, though paint() leaves it bare under the card, so that tiles stacked
// without spacing still stand apart.
constexpr double tileGap = 8;
constexpr double tileSquare = 48;

} // namespace

// A tile's texts and sizes. Unlike the table row's, it is laid out in the constructor, which takes
// the width.
struct TileLook::Parts {
    Parts(const OrderModel& order, const OrderWords& words, bool showBranch, double width)
        : number(words.number, {.weight = 700, .maxLines = 1, .ltr = true, .shrinkToFit = true}),
          branch(order, showBranch, 12),
          title(tr("orderNumber")() + " " + order.orderId.value_or(order.id), {.weight = 700, .maxLines = 1}),
          when(leftToRight(AppDateUtils::formatDateTime(order.time)),
               {.role = TextRole::caption, .color = AppColors::mutedText, .maxLines = 1}),
          count(QString::number(order.items.size()),
                {.role = TextRole::caption, .color = AppColors::mutedText, .maxLines = 1}),
          paymentIcon(orderPaymentIconOf(order.paymentType)),
          payLater(order.paymentType == "pay-later"),
          chip(order),
          total(words.total, {.weight = 700, .align = Align::end, .maxLines = 1, .shrinkToFit = true}),
          status(orderStatusPill(order), 12_sp)
    {
        if (DeliveryApps::isApp(order.paymentType))
            app.emplace(order.paymentType, 11.5_sp);
        if (const auto pill = orderProgressPill(order))
            progress.emplace(*pill, 12_sp);

        const double inner = width - 2 * tilePadding;
        // The end column is as wide as the widest of its three texts but takes no more than 40% of
        // the inside, so that a long total cannot squeeze out the middle.
        endWidth = std::min(std::max({total.width(), status.width(), progress ? progress->width() : 0.0}), inner * 0.4);
        // With a width of 400 the inside is 372; less the square of 48, two gaps of 12 and an end
        // column of 100, the middle gets 200. It never falls below 1, which keeps the widths
        // measured against it positive.
        middleWidth = std::max(inner - tileSquare - 2 * 12 - endWidth, 1.0);
        const double icon = px(14_sp);
        detailsHeight = std::max({icon, when.height(1), count.height(1)});
        chipsHeight = chip.naturalHeight();
        if (app) {
            // The badge goes beside the chip while both fit, else under it.
            appBelow = chip.naturalWidth() + 6 + app->width() > middleWidth && !chip.isEmpty();
            // With a chip of 24 and a badge of 20, the badge below makes 24 + 4 + 20 = 48 and
            // beside it 24.
            chipsHeight = appBelow ? chipsHeight + 4 + app->height() : std::max(chipsHeight, app->height());
        }
        // The lines of the middle with their gaps of 4, in the order paint() walks them. Lines
        // that are absent add neither height nor gap.
        middleHeight = (branch.present ? branch.height(middleWidth) + 4 : 0) + title.height(1) + 4 + detailsHeight +
                       (chipsHeight > 0 ? 4 + chipsHeight : 0);
        endHeight = total.height(1) + 4 + status.height() + (progress ? 4 + progress->height() : 0);
        // The tallest of the square and the two columns sets the card's height; paint() centres
        // the others in it.
        content = std::max({tileSquare, middleHeight, endHeight});
        tileHeight = content + 2 * tilePadding + tileGap;
    }

    Piece number;
    BranchLine branch;
    Piece title;
    Piece when;
    Piece count;
    Icons paymentIcon;
    bool payLater;
    SourceChip chip;
    std::optional<AppBadge> app;
    bool appBelow = false;
    Piece total;
    Badge status;
    std::optional<Badge> progress;
    double endWidth = 0;
    double middleWidth = 0;
    double detailsHeight = 0;
    double chipsHeight = 0;
    double middleHeight = 0;
    double endHeight = 0;
    double content = 0;
    double tileHeight = 0;
};

TileLook::TileLook(const OrderModel& order, bool showBranch, double width)
    : TileLook(order, OrderWords{order}, showBranch, width)
{}

TileLook::TileLook(const OrderModel& order, const OrderWords& words, bool showBranch, double width)
    : parts_(std::make_unique<Parts>(order, words, showBranch, width))
{}

TileLook::TileLook(TileLook&&) noexcept = default;
TileLook::~TileLook() = default;

int TileLook::height() const
{
    return qCeil(parts_->tileHeight);
}

void TileLook::paint(QPainter& painter, const QRectF& area) const
{
    const Parts& p = *parts_;
    // The gap is taken off the bottom here, so the border ends above it.
    const QRectF card{area.left(), area.top(), area.width(), area.height() - tileGap};
    paintDecoration(painter, card, AppDecor::card(16));
    const double top = card.top() + tilePadding;
    double x = card.left() + tilePadding;

    const QRectF square = rectAt(x, top + (p.content - tileSquare) / 2, tileSquare, tileSquare);
    paintDecoration(painter, mirrored(square, area), AppDecor::inset());
    // The square goes in unmirrored, as Piece::paint mirrors it within the area itself. The 4 on
    // each side keep the number off the square's edge.
    p.number.paint(painter, square.adjusted(4, 0, -4, 0), area);
    x += tileSquare + 12;

    double y = top + (p.content - p.middleHeight) / 2;
    if (p.branch.present) {
        const double line = p.branch.height(p.middleWidth);
        p.branch.paint(painter, rectAt(x, y, p.middleWidth, line), area);
        y += line + 4;
    }
    p.title.paint(painter, rectAt(x, y, p.middleWidth, p.title.height(1)), area);
    y += p.title.height(1) + 4;
    {
        const double icon = px(14_sp);
        double at = x;
        // Both helpers move at along the line, so the calls below set the order of the details.
        // Icons are always drawn at full size; texts take what is left.
        const auto glyph = [&](Icons shape, Color color) {
            paintIcon(painter, mirrored(rectAt(at, y, icon, p.detailsHeight), area), shape, icon, color);
            at += icon + 6;
        };
        const auto text = [&](const Piece& piece) {
            // Measured to the middle column's end, and zero once the icons before it have used the
            // room up, so a long date is cut before it reaches the total.
            const double width = std::min(piece.width(), std::max(x + p.middleWidth - at, 0.0));
            piece.paint(painter, rectAt(at, y, width, p.detailsHeight), area);
            at += width + 6;
        };
        glyph(Icons::schedule, AppColors::mutedText);
        text(p.when);
        glyph(p.paymentIcon, AppColors::mutedText);
        glyph(Icons::shoppingBagOutlined, AppColors::mutedText);
        text(p.count);
        // A second clock, in the warning colour, marks an order that is to be paid later.
        if (p.payLater)
            glyph(Icons::schedule, AppColors::warning);
    }
    y += p.detailsHeight + 4;
    if (p.chipsHeight > 0) {
        p.chip.paint(painter, {x, y}, p.middleWidth, area);
        if (p.app) {
            // The chip's natural width is right here: the badge stands beside it only when both
            // fit, and then the chip is not scaled.
            const double beside = p.chip.isEmpty() ? 0 : p.chip.naturalWidth() + 6;
            const QPointF at = p.appBelow ? QPointF{x, y + p.chip.naturalHeight() + 4} : QPointF{x + beside, y};
            p.app->paint(painter,
                         rectAt(at.x(), at.y(), std::min(p.app->width(), x + p.middleWidth - at.x()), p.app->height()),
                         area);
        }
    }

    const double end = card.right() - tilePadding;
    // The end column is centred on its own height, apart from the middle one, so y starts again.
    y = top + (p.content - p.endHeight) / 2;
    p.total.paint(painter, rectAt(end - p.endWidth, y, p.endWidth, p.total.height(1)), area);
    y += p.total.height(1) + 4;
    const double statusWidth = std::min(p.status.width(), p.endWidth);
    p.status.paint(painter, rectAt(end - statusWidth, y, statusWidth, p.status.height()), area);
    if (p.progress) {
        y += p.status.height() + 4;
        const double progressWidth = std::min(p.progress->width(), p.endWidth);
        p.progress->paint(painter, rectAt(end - progressWidth, y, progressWidth, p.progress->height()), area);
    }
}

// The phone's rows ------------------------------------------------------------------------------------------------

namespace {

// Holds no colour: each pill copies it and sets its own ink.
const TextStyle pillWordStyle{.size = 12_psp, .weight = 700, .maxLines = 1, .lineHeight = 1.2};

/// The source, the type and the platform: with their words while they all fit, else the source as its icon and the
/// platform as its logo, and the type too as its icon when even that does not fit. They wrap onto further lines.
struct TypePills {
    struct Pill {
        Icons icon = Icons::none;
        Piece word;
        Color ink;
        Color fill;
        bool withWord = false;
        // The same sum as iconPill and full in the constructor, which decide about the words
        // before withWord is set.
        double width() const { return 2 * px(8_pd) + px(13_pd) + (withWord ? 4 + word.width() : 0); }
    };

    // Works in two passes: first it decides which pills keep their words, then it places them,
    // because a pill's width depends on that choice. An order with another source gets no source
    // pill.
    TypePills(const OrderModel& order, double room)
    {
        const double iconPill = 2 * px(8_pd) + px(13_pd);
        const double gap = px(6_pd);
        const auto pill = [](Icons icon, const QString& key, Color ink, Color fill) {
            TextStyle style = pillWordStyle;
            style.color = ink;
            return Pill{icon, Piece{tr(key)(), style}, ink, fill};
        };
        if (order.orderSource == "cashier")
            source = pill(Icons::pointOfSale, "cashier", AppColors::iconColor, AppColors::accentBg);
        else if (order.orderSource == "menu")
            source = pill(Icons::language, "menu", AppColors::info, AppColors::infoBg);
        if (const auto key = orders::orderTypeKey(order.type))
            type = pill(orders::orderTypeIcon(order.type), *key, AppColors::secondaryText, AppColors::scaffoldBg);
        if (DeliveryApps::isApp(order.paymentType))
            platform.emplace(order.paymentType, 11.5_sp);

        // Gaps lie between pieces, so three pieces have two; with no piece at all the count stays
        // at zero and does not go negative.
        const auto withGaps = [gap](double total, int pieces) { return total + gap * std::max(0, pieces - 1); };
        const auto full = [iconPill](const Pill& p) { return iconPill + 4 + p.word.width(); };
        double all = 0;
        int pieces = 0;
        if (source)
            all += full(*source), ++pieces;
        if (type)
            all += full(*type), ++pieces;
        if (platform)
            all += 1.4 * px(11.5_sp) + 16 + 4 + platform->name.width(), ++pieces;
        // Either all the words show or the source and platform both lose theirs; there is no state
        // where just one of them does.
        allFit = withGaps(all, pieces) <= room;
        bool typeWordFits = allFit;
        if (!typeWordFits) {
            // The second try keeps the type's word beside icons. With 29 for an icon pill, a
            // source of 73, a type of 83, a platform of 90 and gaps of 6, all the words need 258.
            // A room of 220 falls back to 83 + 29 + 32 + 12 = 156, and in a room of 150 the type
            // loses its word too.
            double narrow = type ? full(*type) : 0;
            int count = type ? 1 : 0;
            if (source)
                narrow += iconPill, ++count;
            if (platform)
                narrow += px(32_pd), ++count;
            typeWordFits = withGaps(narrow, count) <= room;
        }
        // Set before the pills are placed below, since Pill::width() reads it.
        if (source)
            source->withWord = allFit;
        if (type)
            type->withWord = typeWordFits;

        // Placed in lines, left to right within the room.
        double x = 0;
        double y = 0;
        const double lineHeight = px(22_pd);
        // Gives the next pill its place and moves on. In a room of 100 with a gap of 6, a pill of
        // 60 goes to x 0; one of 50 would reach 116 and starts the next line. A pill at the start
        // of a line never wraps, so one wider than the room is cut to it and no empty line
        // appears.
        const auto place = [&](double width) {
            if (x > 0 && x + width > room) {
                x = 0;
                y += lineHeight + px(4_pd);
            }
            const QRectF at{x, y, std::min(width, room), lineHeight};
            x += width + gap;
            return at;
        };
        if (source)
            sourceAt = place(source->width());
        if (type)
            typeAt = place(type->width());
        if (platform)
            platformAt = place(allFit ? platform->width() : px(32_pd));
        // Without any pill the height is zero; otherwise it runs to the bottom of the last line
        // used.
        height = source || type || platform ? y + lineHeight : 0;
    }

    void paintPill(QPainter& painter, const Pill& pill, const QRectF& at, const QRectF& within) const
    {
        paintPillGround(painter, mirrored(at, within), pill.fill);
        const double icon = px(13_pd);
        const double start = at.left() + px(8_pd);
        paintIcon(painter, mirrored({start, at.top(), icon, at.height()}, within), pill.icon, icon, pill.ink);
        if (pill.withWord) {
            pill.word.paint(painter,
                            rectAt(start + icon + 4, at.top(), at.right() - px(8_pd) - start - icon - 4, at.height()),
                            within);
        }
    }

    void paint(QPainter& painter, QPointF origin, const QRectF& within) const
    {
        // The places were worked out from 0, 0 in the constructor; the row's own position is added
        // as they are painted.
        const auto moved = [origin](const QRectF& at) { return at.translated(origin); };
        if (source)
            paintPill(painter, *source, moved(sourceAt), within);
        if (type)
            paintPill(painter, *type, moved(typeAt), within);
        if (!platform)
            return;
        // The badge with its name is drawn only while all the words fit; otherwise just the logo,
        // centred on a ground of the narrow width it was placed with.
        if (allFit) {
            platform->paint(painter, moved(platformAt), within);
            return;
        }
        const QRectF logo = moved(platformAt);
        paintDecoration(painter, mirrored(logo, within), {.fill = AppColors::subtleBg, .radius = 8});
        const double size = px(16_pd);
        paintDeliveryAppLogo(painter,
                             mirrored({logo.center().x() - size / 2, logo.center().y() - size / 2, size, size}, within),
                             platform->key);
    }

    std::optional<Pill> source;
    std::optional<Pill> type;
    std::optional<AppBadge> platform;
    bool allFit = true;
    QRectF sourceAt;
    QRectF typeAt;
    QRectF platformAt;
    double height = 0;
};

/// The time, then as many of the payment icon, the payment text and the item count as the width holds; the count
/// goes first, then the text, then the icon.
struct RowDetails {
    // Decides once what fits, so that paint() follows the same choice. The phone row passes a
    // width of at least 1, so the room does not go below zero.
    RowDetails(const OrderModel& order, const QString& clock, double width)
        : method(orders::orderDisplayPaymentType(order)),
          time(clock, {.size = 14_psp, .weight = 700, .maxLines = 1, .ltr = true, .shrinkToFit = true}),
          payment(orders::orderPaymentMethodText(method)(),
                  {.size = 12.5_psp, .color = AppColors::secondaryText, .maxLines = 1}),
          count(QString::number(order.items.size()), {.size = 12.5_psp, .color = AppColors::mutedText, .maxLines = 1}),
          room(width - 1)
    {
        const double icon = px(16_pd);
        const double gap = px(12_pd);
        const double small = px(4_pd);
        timeWidth = std::min(time.width(), room);
        // Each piece needs the one before it to fit. With a time of 40, a gap of 12, an icon of
        // 16, a small gap of 4 and a room of 100, the icon ends at 68 and fits; the text needs 72
        // + 24 = 96 and fits; a payment of 60 leaves no room for the count.
        showsIcon = timeWidth + gap + icon <= room;
        // The text is shown from 24 of room on, cut if need be; the count below asks for the
        // payment text at full width.
        showsText = showsIcon && timeWidth + gap + icon + small + 24 <= room;
        showsCount =
            showsText && timeWidth + gap + icon + small + payment.width() + gap + icon + small + count.width() <= room;
        // The count is not measured: it is set in the payment's size and appears only along with
        // it.
        height = std::max({time.height(timeWidth), showsIcon ? icon : 0.0, showsText ? payment.height(24) : 0.0});
    }

    void paint(QPainter& painter, QPointF at, const QRectF& within) const
    {
        const double icon = px(16_pd);
        const double gap = px(12_pd);
        const double small = px(4_pd);
        double x = at.x();
        time.paint(painter, rectAt(x, at.y(), timeWidth, height), within);
        x += timeWidth + gap;
        if (!showsIcon)
            return;
        paintIcon(painter, mirrored(rectAt(x, at.y(), icon, height), within), orders::orderPaymentMethodIcon(method),
                  icon, AppColors::mutedText);
        x += icon + small;
        if (!showsText)
            return;
        // The room the count needs is held back before the text is given its width, so the two
        // cannot overlap.
        const double countPart = showsCount ? gap + icon + small + count.width() : 0;
        // Continuing the example, the text starts at 72 and gets 28 of its 60, up to the end of
        // the room.
        const double text = std::min(payment.width(), at.x() + room - x - countPart);
        payment.paint(painter, rectAt(x, at.y(), text, height), within);
        x += text + gap;
        if (!showsCount)
            return;
        paintIcon(painter, mirrored(rectAt(x, at.y(), icon, height), within), Icons::inventory2Outlined, icon,
                  AppColors::mutedText);
        count.paint(painter, rectAt(x + icon + small, at.y(), count.width(), height), within);
    }

    // The payment type as it is displayed; the text and the icon both come from it, so they agree.
    QString method;
    Piece time;
    Piece payment;
    Piece count;
    double room;
    double timeWidth = 0;
    bool showsIcon = false;
    bool showsText = false;
    bool showsCount = false;
    double height = 0;
};

// The bare strip on each side of a day's card. The layout, the card's rectangle and bareSides()
// all take it from here, so they cannot drift apart.
double cardMargin()
{
    return px(16_pd);
}

} // namespace

// A phone row's pieces and sizes. The end column is measured first, then the middle gets what is
// left, and the details and pills are built for that width.
struct PhoneRowLook::Parts {
    Parts(const OrderModel& order, const OrderWords& words, bool showBranch, Place where, double width)
        : place(where),
          number(words.number, {.size = 13_psp, .weight = 700, .maxLines = 1, .ltr = true, .shrinkToFit = true}),
          total(words.total, {.size = 14_psp, .weight = 800, .align = Align::end, .maxLines = 1, .shrinkToFit = true}),
          status(orderStatusPill(order), 12_sp),
          branch(order, showBranch, 12_psp)
    {
        if (const auto pill = orderProgressPill(order))
            progress.emplace(*pill, 12_sp);
        hasActions = !orderStatusActions(order).isEmpty();
        if (words.customer)
            customer = Piece{*words.customer, {.size = 12.5_psp, .color = AppColors::mutedText, .maxLines = 1}};

        const double row = width - 2 * cardMargin();
        const double inner = row - 2 * px(12_pd);
        const double arrow = hasActions ? 4 + 18 : 0;
        const double pills = std::max(status.width(), progress ? progress->width() : 0.0) + arrow;
        endWidth = std::min(std::max(total.width(), pills), 0.4 * row);
        // The inside less the number's square, its two gaps, the end column and the chevron with
        // its gap. At a width of 400 and with an end column of 110: 344 - 46 - 24 - 110 - 6 - 18 =
        // 140.
        middleWidth = std::max(inner - px(46_pd) - 2 * px(12_pd) - endWidth - px(6_pd) - px(18_pd), 1.0);
        // These two are optionals because they choose what to show by the middle's width, which is
        // not known until here.
        details.emplace(order, words.time, middleWidth);
        typePills.emplace(order, middleWidth);

        middleHeight = details->height + px(4_pd) + typePills->height;
        // The customer and branch lines each bring their own gap above them, as they do in
        // paint(), so a row without them has none to spare.
        if (!customer.isEmpty())
            middleHeight += px(4_pd) + std::max(px(14_pd), customer.height(middleWidth - px(14_pd) - px(4_pd)));
        if (branch.present)
            middleHeight += px(4_pd) + branch.height(middleWidth);
        // The 8 is the room above and below the pills; paint() starts them 4 down from the cell's
        // top.
        cellHeight =
            8 + std::max(status.height() + (progress ? px(4_pd) + progress->height() : 0), hasActions ? 18.0 : 0);
        endHeight = total.height(endWidth) + px(6_pd) + cellHeight;
        content = std::max({px(46_pd), middleHeight, endHeight});
        rowHeight = 2 * px(10_pd) + content;
    }

    // Inset at the sides but as high as the row, so that the rows of one day touch and look like a
    // single card.
    QRectF card(const QRectF& area) const
    {
        return {area.left() + cardMargin(), area.top(), area.width() - 2 * cardMargin(), area.height()};
    }

    // The cell with the pills, in left-to-right terms, for both paint() and statusCell(). Its end
    // and top repeat the sums in paint() for the total above it: the end column is centred, then
    // the total's height and a gap of 6_pd are stepped over.
    QRectF statusArea(const QRectF& area) const
    {
        const QRectF inside = card(area);
        const double end = inside.right() - px(12_pd) - px(18_pd) - px(6_pd);
        const double y = area.top() + px(10_pd) + (content - endHeight) / 2 + total.height(endWidth) + px(6_pd);
        const double pills = std::max(status.width(), progress ? progress->width() : 0.0) + (hasActions ? 4 + 18 : 0);
        const double width = std::min(pills, endWidth);
        return rectAt(end - width, y, width, cellHeight);
    }

    Place place;
    Piece number;
    Piece total;
    Badge status;
    std::optional<Badge> progress;
    bool hasActions = false;
    Piece customer;
    BranchLine branch;
    std::optional<RowDetails> details;
    std::optional<TypePills> typePills;
    double endWidth = 0;
    double middleWidth = 0;
    double middleHeight = 0;
    double cellHeight = 0;
    double endHeight = 0;
    double content = 0;
    double rowHeight = 0;
};

PhoneRowLook::PhoneRowLook(const OrderModel& order, bool showBranch, Place place, double width)
    : PhoneRowLook(order, OrderWords{order}, showBranch, place, width)
{}

PhoneRowLook::PhoneRowLook(const OrderModel& order, const OrderWords& words, bool showBranch, Place place, double width)
    : parts_(std::make_unique<Parts>(order, words, showBranch, place, width))
{}

PhoneRowLook::PhoneRowLook(PhoneRowLook&&) noexcept = default;
PhoneRowLook::~PhoneRowLook() = default;

int PhoneRowLook::height() const
{
    return qCeil(parts_->rowHeight);
}

std::optional<QRectF> PhoneRowLook::statusCell(const QRectF& area) const
{
    if (!parts_->hasActions)
        return std::nullopt;
    return mirrored(parts_->statusArea(area), area);
}

int PhoneRowLook::bareSides()
{
    // The card's clip reaches a pixel past its sides; a day's header starts further in.
    return qFloor(cardMargin()) - 1;
}

void PhoneRowLook::paint(QPainter& painter, const QRectF& area) const
{
    const Parts& p = *parts_;
    const QRectF card = p.card(area);
    // The card runs on past the rows it does not end at, and is cut at this row's edges, so its border and its round
    // corners show only where the day's card begins and ends.
    const double radius = px(14_pd);
    // With a radius of 14, a middle row's card starts 28 above the row and ends 28 below it. The
    // round corners fall wholly outside the clip, and only the straight sides show. A day with a
    // single order is first and last at once and gets all four corners.
    const QRectF whole = card.adjusted(0, p.place.first ? 0 : -2 * radius, 0, p.place.last ? 0 : 2 * radius);
    painter.save();
    painter.setClipRect(card.adjusted(-1, 0, 1, 0));
    Decoration surface = AppDecor::card(radius);
    paintDecoration(painter, whole, surface);
    // Lifts the clip before the contents are drawn.
    painter.restore();
    // The first row has the card's own top border there, so it gets no divider.
    if (!p.place.first) {
        fillBand(painter, QRectF{card.left() + px(12_pd), card.top(), card.width() - 2 * px(12_pd), 1}.toRect(),
                 AppColors::divider.resolve());
    }

    const double top = area.top() + px(10_pd);
    double x = card.left() + px(12_pd);
    const double tile = px(46_pd);
    // Already mirrored, for the ground alone. The number's rectangle is built again from x, as
    // Piece::paint does the mirroring itself.
    const QRectF square = mirrored(rectAt(x, top + (p.content - tile) / 2, tile, tile), area);
    paintDecoration(painter, square, {.fill = AppColors::scaffoldBg, .radius = 12_pd});
    p.number.paint(painter, rectAt(x + 4, square.top(), tile - 8, tile), area);
    x += tile + px(12_pd);

    double y = top + (p.content - p.middleHeight) / 2;
    p.details->paint(painter, {x, y}, area);
    y += p.details->height + px(4_pd);
    p.typePills->paint(painter, {x, y}, area);
    y += p.typePills->height;
    if (!p.customer.isEmpty()) {
        y += px(4_pd);
        const double icon = px(14_pd);
        // The same measure as in the constructor; a different width here would shift the branch
        // line off its place.
        const double lineHeight = std::max(icon, p.customer.height(p.middleWidth - icon - px(4_pd)));
        paintIcon(painter, mirrored(rectAt(x, y, icon, lineHeight), area), Icons::personOutline, icon,
                  AppColors::mutedText);
        p.customer.paint(painter, rectAt(x + icon + px(4_pd), y, p.middleWidth - icon - px(4_pd), lineHeight), area);
        y += lineHeight;
    }
    if (p.branch.present) {
        y += px(4_pd);
        p.branch.paint(painter, rectAt(x, y, p.middleWidth, p.branch.height(p.middleWidth)), area);
    }

    const double chevron = px(18_pd);
    const double end = card.right() - px(12_pd) - chevron - px(6_pd);
    const double endTop = top + (p.content - p.endHeight) / 2;
    const double totalHeight = p.total.height(p.endWidth);
    p.total.paint(painter, rectAt(end - p.endWidth, endTop, p.endWidth, totalHeight), area);
    const QRectF cell = p.statusArea(area);
    const double arrow = p.hasActions ? 4 + 18 : 0;
    const double pillsEnd = cell.right() - arrow;
    double pillTop = cell.top() + 4;
    // The arrow keeps its 22 at the cell's end and the pills give way: in a cell of 100 a status
    // of 90 is drawn 78 wide.
    const double statusWidth = std::min(p.status.width(), cell.width() - arrow);
    p.status.paint(painter, rectAt(pillsEnd - statusWidth, pillTop, statusWidth, p.status.height()), area);
    if (p.progress) {
        pillTop += p.status.height() + px(4_pd);
        const double progressWidth = std::min(p.progress->width(), cell.width() - arrow);
        p.progress->paint(painter, rectAt(pillsEnd - progressWidth, pillTop, progressWidth, p.progress->height()),
                          area);
    }
    if (p.hasActions) {
        paintIcon(painter, mirrored(rectAt(cell.right() - 18, cell.top(), 18, cell.height()), area), Icons::expandMore,
                  18, AppColors::iconColor);
    }
    paintIcon(painter, mirrored(rectAt(card.right() - px(12_pd) - chevron, top, chevron, p.content), area),
              Icons::chevronRight, chevron, AppColors::placeholder);
}

// The day's header ------------------------------------------------------------------------------------------------

struct DayHeaderLook::Parts {
    // Two texts on one line. Both are measured once in the constructor, along with the space above
    // them.
    Piece title;
    Piece count;
    double above = 0;
    double line = 0;
};

DayHeaderLook::DayHeaderLook(const QString& title, const QString& count, bool firstDay, double width)
    : parts_(std::make_unique<Parts>())
{
    Parts& p = *parts_;
    p.title = Piece{title, {.size = 14_psp, .weight = 700, .maxLines = 1}};
    p.count = Piece{count, {.size = 12.5_psp, .color = AppColors::mutedText, .maxLines = 1}};
    // The first day sits close to the top of the list; later ones stand further off, away from the
    // card of the day before.
    p.above = firstDay ? px(4_pd) : px(14_pd);
    // One height for both, taken from the taller, so the smaller count shares the title's line.
    p.line = std::max(p.title.height(width), p.count.height(width));
}

DayHeaderLook::~DayHeaderLook() = default;

// The 8_pd under the line separates the header from the card below it; paint() draws nothing
// there.
int DayHeaderLook::height() const
{
    return qCeil(parts_->above + parts_->line + px(8_pd));
}

void DayHeaderLook::paint(QPainter& painter, const QRectF& area) const
{
    const Parts& p = *parts_;
    const double side = px(20_pd);
    const double count = p.count.width();
    const double y = area.top() + p.above;
    const double room = area.width() - 2 * side;
    // The count takes its natural width at the end of the line, and the title gets the rest. In an
    // area of 400 with sides of 20 and a count of 50, the title has 360 - 50 - 8 = 302.
    p.count.paint(painter, rectAt(area.left() + side + room - count, y, count, p.line), area);
    p.title.paint(painter, rectAt(area.left() + side, y, std::max(room - count - px(8_pd), 0.0), p.line), area);
}

} // namespace vantrel::order_history
