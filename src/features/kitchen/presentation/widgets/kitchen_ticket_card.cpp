/*
 * Lays out one kitchen order as a card, paints it and puts it into words for accessibility. The
 * constructor works once from top to bottom: each lay method takes the top of its block, stores
 * pieces in card coordinates and returns the bottom, where the next block goes on. The clock's
 * slot and the button are kept apart from these pieces, since the clock's text changes with the
 * seconds and the button stays put while the content scrolls. Painting shifts the stored areas by
 * the card's place and the scroll distance and mirrors them only then, so layout code works in
 * left-to-right coordinates throughout.
 */
#include "features/kitchen/presentation/widgets/kitchen_ticket_card.h"

#include "core/localization/text.h"
#include "core/utils/delivery_apps.h"
#include "features/kitchen/domain/kitchen_stage.h"
#include "features/orders/domain/order_texts.h"
#include "features/orders/presentation/order_source_chip.h"
#include "shared/kit/accessibility.h"
#include "shared/kit/painting.h"
#include "shared/widgets/delivery_app_logo.h"

#include <QLinearGradient>

namespace vantrel::kitchen {
namespace {

using orders::OrderModel;

/// The card's sizes, in their compact and normal steps.
struct Metrics {
    // Besides the board number this sizes the quantity, the item's name and the button's label, so
    // a change here moves the height of item lines too.
    Length seqFont;
    Length numberFont;
    double chipHeight;
    double timerHeight;
    // Also the font size of the waiting time, through timerStyle(), so icon and digits grow
    // together.
    Length timerIcon;
    double buttonHeight;
    double qtyHeight;
    // The tile's least width. A count too wide for it makes the tile wider, see layLine().
    double qtyMinWidth;
    Length modFont;
};

// The constructor picks the step once from the card's width and keeps it in compact_. Layout and
// painting both ask here with that flag, so what is painted has the sizes that were measured.
Metrics metricsOf(bool compact)
{
    if (compact)
        return {28_sp, 40_sp, 52, 60, 30_sp, 88, 48, (64_w).px(), 26_sp};
    return {32_sp, 48_sp, 60, 72, 36_sp, 104, 56, (80_w).px(), 28_sp};
}

constexpr double headlineSpacing = 10;
constexpr double timerPadding = 14;
constexpr double timerSpacing = 6;
constexpr double chipSpacing = 8;
constexpr double detailSpacing = 2;

// The order's own number if it has one, else its id. Card, button name and spoken text share it,
// so they name an order alike.
QString headlineNumber(const OrderModel& order)
{
    return "#" + order.orderId.value_or(order.id);
}

// True when the headline shows orderId and the id would tell something more. With orderId "1042"
// and id "77" the card gets a second line "#77"; without an orderId the headline is the id already
// and the line is left out.
bool hasSecondId(const OrderModel& order)
{
    return order.orderId && !order.orderId->isEmpty() && !order.id.isEmpty() && *order.orderId != order.id;
}

// Empty without dine-in data, which the callers take as no table to show. The floor goes in front
// only if it is more than blanks.
QString tableText(const OrderModel& order)
{
    if (!order.hasDineInData())
        return {};
    const QString floor = order.floorLabel().trimmed();
    const QString table = tr("table")() + " " + order.tableLabel();
    return floor.isEmpty() ? table : tr("floor")() + " " + floor + " · " + table;
}

// The branch's name in the given language, or the other language's name where that one is blank.
// Still empty when there is no branch or both names are blank, so callers have to expect that.
QString branchName(const OrderModel& order, const QString& language)
{
    if (!order.branch)
        return {};
    const bool arabic = language == "ar";
    const QString own = (arabic ? order.branch->nameAR : order.branch->nameEN).trimmed();
    return own.isEmpty() ? (arabic ? order.branch->nameEN : order.branch->nameAR).trimmed() : own;
}

struct UrgencyLook {
    Color text;
    Color fill;
    Icons icon;
};

UrgencyLook lookOf(Urgency urgency)
{
    switch (urgency) {
    case Urgency::onTime: return {AppColors::secondaryText, AppColors::divider, Icons::schedule};
    case Urgency::warning: return {AppColors::warning, AppColors::warningBg, Icons::alarm};
    case Urgency::late: break;
    }
    // The look for late stands behind the switch, so a value without a case of its own would be
    // shown as late too.
    return {AppColors::danger, AppColors::dangerBg, Icons::alarm};
}

struct ActionLook {
    // The localization key of the button's label; buttonName() and spoken() translate the same
    // key, so the spoken action matches the painted one.
    const char* key;
    Color fill;
    Icons icon;
};

// The action that takes an order out of the given stage. Anything but a new or a preparing order
// gets the one that clears the board.
ActionLook actionOf(KitchenStage stage)
{
    switch (stage) {
    case KitchenStage::newOrder: return {"startPreparing", AppColors::iconColor, Icons::localFireDepartment};
    case KitchenStage::preparing: return {"markReady", AppColors::success, Icons::check};
    case KitchenStage::ready: break;
    }
    return {"clearBoard", AppColors::slateButton, Icons::doneAll};
}

// Used both to measure the clock's slot in layHeadline() and to paint the time in paintTimer(). If
// the two used different styles, the slot would no longer fit the text.
TextStyle timerStyle(const Metrics& metrics)
{
    return {.size = metrics.timerIcon, .weight = 700, .ltr = true, .shrinkToFit = true};
}

TextStyle buttonStyle(const Metrics& metrics)
{
    return {.size = metrics.seqFont, .weight = 700, .maxLines = 1, .shrinkToFit = true};
}

/// One part of a chip, laid out in a row with the others.
struct ChipPart {
    // A part holds one of text, icon, dot or logo. layChips() looks at the dot first, then the
    // text, then the logo, and takes what remains for an icon.
    std::optional<TextBlock> text;
    Icons icon = Icons::none;
    /// A dot between the source and the type.
    bool dot = false;
    QString logoOf;
    Length size;
    Color ink;
    // Whoever makes a part sets its width and height, because layChips() adds them up without
    // measuring anything itself. A part left at 0 would lie under its neighbours.
    double width = 0;
    double height = 0;
};

ChipPart textPart(const QString& text, TextStyle style, Color ink)
{
    // One line at most, whatever the caller's style says: a chip's height is that of its tallest
    // part and a row of chips is not laid out again for wrapped text.
    style.maxLines = 1;
    style.color = ink;
    ChipPart part{.text = TextBlock{text, style}, .ink = ink};
    part.width = part.text->naturalWidth();
    // Measured one pixel wider than the rounded-up natural width, so that rounding cannot make the
    // text too long for its own room.
    part.height = part.text->heightAt(qCeil(part.width) + 1);
    return part;
}

ChipPart iconPart(Icons icon, Length size, Color ink)
{
    return {.icon = icon, .size = size, .ink = ink, .width = size.px(), .height = size.px()};
}

struct Chip {
    std::vector<ChipPart> parts;
    Decoration box;
    // The inner margins and the space between parts, in pixels. layChips() adds the margins twice
    // and the spacing once less than there are parts.
    double padX = 10;
    double padY = 6;
    double spacing = 6;
};

Chip metaChip(Icons icon, const QString& text, Color ink, Color fill)
{
    Chip chip{.box = {.fill = fill, .radius = 10}};
    chip.parts.push_back(iconPart(icon, 18_sp, ink));
    chip.parts.push_back(textPart(text, {.role = TextRole::label, .weight = 700}, ink));
    return chip;
}

// Source and type of the order in one chip. Either may be missing, and without a look for the
// order there is no chip at all.
std::optional<Chip> sourceChip(const OrderModel& order)
{
    const std::optional<orders::OrderSourceLook> look = orders::orderSourceLook(order.orderSource, order.type);
    if (!look)
        return std::nullopt;
    Chip chip{.box = {.fill = look->fill, .radius = fullyRounded}, .padX = (10_w).px(), .padY = 4, .spacing = 4};
    const auto addPart = [&](const orders::OrderSourceLook::Part& part) {
        chip.parts.push_back(iconPart(part.icon, 14_sp, look->ink));
        chip.parts.push_back(textPart(tr(part.key)(), {.role = TextRole::caption, .weight = part.weight}, look->ink));
    };
    if (look->source)
        addPart(*look->source);
    // The dot separates two parts, so it needs both. It takes 7 pixels of the row, of which
    // layChips() leaves 2 free on either side: the painted dot is 3 by 3.
    if (look->source && look->type)
        chip.parts.push_back({.dot = true, .ink = look->ink.withAlpha(0.5), .width = 7, .height = 3});
    if (look->type)
        addPart(*look->type);
    return chip;
}

Chip deliveryChip(const QString& appKey, const QString& language)
{
    const Length font = 13_sp;
    Chip chip{.box = {.fill = AppColors::subtleBg, .radius = 8}, .padX = 8, .padY = (3_h).px(), .spacing = 4};
    // The logo is a little taller than the text and follows its scaling.
    const Length logo = font * 1.4;
    chip.parts.push_back({.logoOf = appKey, .size = logo, .width = logo.px(), .height = logo.px()});
    chip.parts.push_back(
        textPart(DeliveryApps::nameOf(appKey, language), {.size = font, .weight = 700}, AppColors::titleColor));
    return chip;
}

} // namespace

// Both limits belong to the stricter side. With 300 and 600 seconds, 299 is on time, 300 a warning
// and 600 late. Late is tested first, so with equal limits an order goes from on time straight to
// late.
Urgency urgencyOf(qint64 elapsedSeconds, int amberSeconds, int redSeconds)
{
    if (elapsedSeconds >= redSeconds)
        return Urgency::late;
    return elapsedSeconds < amberSeconds ? Urgency::onTime : Urgency::warning;
}

// Minutes and seconds below an hour, hours in front from then on: 125 gives "2:05" and 3725 gives
// "1:02:05". Minutes are padded only behind hours, and hours run on past a day, so 90000 gives
// "25:00:00".
QString waitingTimeText(qint64 elapsedSeconds)
{
    const qint64 hours = elapsedSeconds / 3600;
    const qint64 minutes = elapsedSeconds % 3600 / 60;
    const QString seconds = QString::number(elapsedSeconds % 60).rightJustified(2, '0');
    if (hours == 0)
        return QString::number(minutes) + ":" + seconds;
    return QString::number(hours) + ":" + QString::number(minutes).rightJustified(2, '0') + ":" + seconds;
}

// The parameter is moved into inputs_, so the body reads the order from the member. padding_ and
// gap_ are worked out from compact_, which therefore has to be declared before them in the class:
// members are set in the order of their declaration, not of this list.
KitchenTicketCard::KitchenTicketCard(Inputs inputs, int width)
    : inputs_(std::move(inputs)),
      language_(languageCode()),
      width_(width),
      compact_(width < compactBelow.px()),
      padding_(compact_ ? 12 : 16),
      gap_(compact_ ? 8 : 12)
{
    const OrderModel& order = inputs_.order;
    const double room = width_ - 2 * padding_;
    double top = layHeadline(padding_);
    if (hasSecondId(order)) {
        Piece second{.text = TextBlock{"#" + order.id, {.role = TextRole::caption, .maxLines = 1, .ltr = true}},
                     .ink = AppColors::mutedText};
        const double height = second.text->heightAt(qCeil(room));
        // As wide as its text but no wider than the card's inner room, where the one line allowed
        // is cut.
        second.area = {padding_, top + gap_, std::min<double>(second.text->naturalWidth(), room), height};
        add(std::move(second));
        top += gap_ + height;
    }
    top = layChips(top + gap_);
    add({.area = {padding_, top + gap_, room, 1}, .box = Decoration{.fill = AppColors::divider}});
    top += gap_ + 1;
    for (const orders::OrderItemModel& item : order.items)
        top = layLine(top + gap_, item);
    if (const QString note = order.notes.value_or(QString{}).trimmed(); !note.isEmpty())
        top = layNote(top + gap_, padding_, room, Icons::stickyNote2, note, {.role = TextRole::heading, .weight = 700},
                      true);
    // Where the content ends, without the button. overflow() compares it with the visible area to
    // tell how far the card scrolls.
    contentBottom_ = top;

    const Metrics metrics = metricsOf(compact_);
    // A card that fits its content grows with it: the button follows the last piece and the height
    // comes out of the sum, rounded up to whole pixels.
    if (inputs_.fitContent) {
        if (inputs_.hasAction) {
            button_ = {padding_, top + gap_, room, metrics.buttonHeight};
            top = button_.bottom();
        }
        height_ = qCeil(top + padding_);
        return;
    }
    // Otherwise the cell sets the height and the button is pinned to the bottom, however long the
    // content is. With a height of 400, padding 16 and a button of 104, the button goes from 280
    // to 384.
    height_ = inputs_.cellHeight;
    if (inputs_.hasAction)
        button_ = {padding_, height_ - padding_ - metrics.buttonHeight, room, metrics.buttonHeight};
}

// Puts board number, order number and clock on one line if they fit, else the clock on a line
// below. The clock does not become a piece; only its slot is kept, in timer_.
double KitchenTicketCard::layHeadline(double top)
{
    const Metrics metrics = metricsOf(compact_);
    const double room = width_ - 2 * padding_;
    double start = padding_;
    double lineHeight = metrics.chipHeight;
    // The pieces wait here with a top of 0, because the line's height is known only after the
    // number has been measured.
    std::vector<Piece> line;
    // A board number of 0 or less means the card has none; the order number then starts at the
    // padding.
    if (inputs_.boardNumber > 0) {
        TextBlock number{"#" + QString::number(inputs_.boardNumber),
                         {.size = metrics.seqFont, .weight = 700, .align = Align::center, .ltr = true}};
        const double width = number.naturalWidth() + 24;
        line.push_back({.area = {start, 0, width, metrics.chipHeight},
                        .box = Decoration{.fill = AppColors::accentBg, .radius = 14}});
        line.push_back(
            {.area = {start, 0, width, metrics.chipHeight}, .text = std::move(number), .ink = AppColors::iconColor});
        start += width + headlineSpacing;
    }
    // Room for the longest time it shows, so that an order waiting an hour moves nothing.
    const double timerWidth = 2 * timerPadding + metrics.timerIcon.px() + timerSpacing +
                              TextBlock{"0:00:00", timerStyle(metrics)}.naturalWidth();
    TextBlock number{headlineNumber(inputs_.order),
                     {.size = metrics.numberFont, .weight = 800, .lineHeight = 1.15, .ltr = true, .shrinkToFit = true}};
    const double numberWidth = number.naturalWidth();
    // With padding 16 and room 388 the line ends at 404. A number starting at 106 and 120 wide,
    // with the gap of 10 and a clock of 150, ends at 386 and keeps the clock beside it; a number
    // 150 wide would end at 416 and sends it below.
    const bool timerBeside = start + numberWidth + headlineSpacing + timerWidth <= padding_ + room;
    // Without the clock the number may use the rest of the line, and shrinks to fit if it is
    // longer still.
    const double numberRoom = timerBeside ? numberWidth : std::min(numberWidth, padding_ + room - start);
    const double numberHeight = number.heightAt(qCeil(numberRoom) + 1);
    lineHeight = std::max(
        {inputs_.boardNumber > 0 ? metrics.chipHeight : 0.0, numberHeight, timerBeside ? metrics.timerHeight : 0.0});
    line.push_back({.area = {start, 0, numberRoom, numberHeight}, .text = std::move(number)});

    for (Piece& piece : line) {
        // Centres the piece in the line: a chip of 60 in a line of 72 starts 6 lower.
        piece.area.moveTop(top + (lineHeight - piece.area.height()) / 2);
        add(std::move(piece));
    }
    if (timerBeside) {
        timer_ = {padding_ + room - timerWidth, top + (lineHeight - metrics.timerHeight) / 2, timerWidth,
                  metrics.timerHeight};
        return top + lineHeight;
    }
    // The slot then starts exactly at padding_. paintTimer() tells the two placements apart by
    // that left edge, so it must not be indented here.
    timer_ = {padding_, top + lineHeight + headlineSpacing, timerWidth, metrics.timerHeight};
    return timer_.bottom();
}

double KitchenTicketCard::layChips(double top)
{
    const OrderModel& order = inputs_.order;
    const QString language = languageCode();
    std::vector<Chip> chips;
    if (std::optional<Chip> source = sourceChip(order))
        chips.push_back(std::move(*source));
    if (DeliveryApps::isApp(order.paymentType))
        chips.push_back(deliveryChip(order.paymentType, language));
    if (const QString table = tableText(order); !table.isEmpty())
        chips.push_back(metaChip(Icons::tableRestaurant, table, AppColors::titleColor, AppColors::divider));
    if (const QString branch = inputs_.showBranch ? branchName(order, language) : QString{}; !branch.isEmpty())
        chips.push_back(metaChip(Icons::storefront, branch, AppColors::iconColor, AppColors::accentBg));
    // Takes back the gap the constructor added before the call, so a card without chips has one
    // gap above the divider and not two.
    if (chips.empty())
        return top - gap_;

    const double room = width_ - 2 * padding_;
    double x = padding_;
    double lineTop = top;
    double lineHeight = 0;
    for (Chip& chip : chips) {
        double width = 2 * chip.padX;
        double height = 0;
        for (const ChipPart& part : chip.parts) {
            width += part.width;
            height = std::max(height, part.height);
        }
        width += chip.spacing * static_cast<double>(chip.parts.size() - 1);
        height += 2 * chip.padY;
        // Starts a new row when the chip does not fit. With padding 12 and room 276, a first chip
        // of 150 puts the next at 170; one of 140 would end at 310, past 288, and wraps. The first
        // chip of a row stays whatever its width, or an overlong one would leave an empty row
        // above it.
        if (x > padding_ && x + width > padding_ + room) {
            x = padding_;
            lineTop += lineHeight + chipSpacing;
            lineHeight = 0;
        }
        // A chip wider than the card gives up its text's end.
        const double cut = std::max(0.0, width - room);
        width -= cut;
        add({.area = {x, lineTop, width, height}, .box = chip.box});
        double partStart = x + chip.padX;
        for (ChipPart& part : chip.parts) {
            // Only text gives way; icons, dots and logos keep their size. A chip of 340 in a room
            // of 276 is cut by 64, taken off its text, but not below 0.
            const double partWidth = part.text ? std::max(0.0, part.width - cut) : part.width;
            const QRectF area{partStart, lineTop + (height - part.height) / 2, partWidth, part.height};
            if (part.dot)
                add({.area = area.adjusted(2, 0, -2, 0), .box = Decoration{.fill = part.ink, .radius = fullyRounded}});
            else if (part.text)
                add({.area = area, .text = std::move(part.text), .ink = part.ink});
            else if (!part.logoOf.isEmpty())
                add({.area = area, .iconSize = part.size, .logoOf = part.logoOf});
            else
                add({.area = area, .ink = part.ink, .icon = part.icon, .iconSize = part.size});
            partStart += partWidth + chip.spacing;
        }
        x += width + chipSpacing;
        lineHeight = std::max(lineHeight, height);
    }
    return lineTop + lineHeight;
}

// One item: the quantity tile at the start and, beside it, the name with the second name, options,
// add-ons and note stacked below. Returns the lower end of the two columns.
double KitchenTicketCard::layLine(double top, const orders::OrderItemModel& item)
{
    const Metrics metrics = metricsOf(compact_);
    const QString language = languageCode();
    const double room = width_ - 2 * padding_;

    // The count and its sign stand apart, so that "2×" reads left to right whatever the text around it.
    const TextStyle quantityStyle{.size = metrics.seqFont, .weight = 700, .ltr = true};
    TextBlock count{QString::number(item.quantity), quantityStyle};
    TextBlock times{"×", quantityStyle};
    const double countWidth = count.naturalWidth();
    const double timesWidth = times.naturalWidth();
    // With a count of 20, a sign of 18 and a least width of 80, the tile is 80 and the count
    // starts 21 inside it. Count and sign together of 70 would widen it to 94.
    const double tileWidth = std::max(metrics.qtyMinWidth, countWidth + timesWidth + 24.0);
    const QRectF tile{padding_, top, tileWidth, metrics.qtyHeight};
    add({.area = tile, .box = Decoration{.fill = AppColors::divider, .radius = 12}});
    const double countStart = tile.left() + (tileWidth - countWidth - timesWidth) / 2;
    add({.area = {countStart, top, countWidth + 1, metrics.qtyHeight},
         .text = std::move(count),
         .leftToRightIn = tile});
    add({.area = {countStart + countWidth, top, timesWidth + 1, metrics.qtyHeight},
         .text = std::move(times),
         .leftToRightIn = tile});

    const double start = padding_ + tileWidth + 12;
    const double width = std::max(1.0, room - tileWidth - 12);
    const orders::ItemNames names = orders::kitchenItemNames(item, language);
    TextBlock primary{names.primary, {.size = metrics.seqFont, .weight = 600}};
    // At least as high as the tile, so that what follows the name starts below the tile as well.
    // The width is rounded down for measuring, so that the height is enough for text that wraps in
    // the real width.
    const double primaryHeight = std::max<double>(metrics.qtyHeight, primary.heightAt(qFloor(width)));
    add({.area = {start, top, width, primaryHeight}, .text = std::move(primary)});
    double bottom = top + primaryHeight;

    const TextStyle modStyle{.size = metrics.modFont, .color = AppColors::mutedText};
    // Appends one line and moves bottom down, which it captures by reference. The order of the
    // calls below is therefore the order on the card.
    const auto addMod = [&](const QString& text) {
        TextBlock block{text, modStyle};
        const double height = block.heightAt(qFloor(width));
        add({.area = {start, bottom + detailSpacing, width, height},
             .text = std::move(block),
             .ink = AppColors::mutedText});
        bottom += detailSpacing + height;
    };
    if (names.secondary)
        addMod(*names.secondary);
    for (const Json& option : orders::flattenedOptions(item))
        addMod("• " + orders::bilingualName(option, language));
    for (const Json& addon : orders::addonsOf(item))
        addMod("+ " + orders::bilingualName(addon, language));
    if (const QString note = item.notes.value_or(QString{}).trimmed(); !note.isEmpty())
        bottom = layNote(bottom + detailSpacing, start, width, Icons::chatBubbleOutline, note,
                         {.size = metrics.modFont, .weight = 600}, false);
    return std::max(top + metrics.qtyHeight, bottom);
}

// Serves the note of an item and that of the whole order, which differ in place, style and border.
// The box is as high as the wrapped text or the icon, whichever is higher, plus 8 above and below:
// text of 48 gives 64.
double KitchenTicketCard::layNote(double top, double start, double room, Icons icon, const QString& text,
                                  const TextStyle& style, bool bordered)
{
    constexpr double padX = 10;
    constexpr double padY = 8;
    const double iconSize = (20_sp).px();
    Decoration box{.fill = AppColors::warningBg, .radius = 10};
    if (bordered)
        box.border = AppColors::warning.withAlpha(0.35);
    TextBlock block{text, style};
    // What the margins, the icon and the 8 pixels behind it leave, kept at 1 or more so that a
    // very narrow card still measures with a valid width.
    const double textWidth = std::max(1.0, room - 2 * padX - iconSize - 8);
    const double textHeight = block.heightAt(qFloor(textWidth));
    const double height = std::max(iconSize, textHeight) + 2 * padY;
    // The box goes in first, as pieces are painted in the order they were added and it would cover
    // icon and text otherwise.
    add({.area = {start, top, room, height}, .box = box});
    add({.area = {start + padX, top + padY, iconSize, iconSize},
         .ink = AppColors::warning,
         .icon = icon,
         .iconSize = 20_sp});
    add({.area = {start + padX + iconSize + 8, top + padY, textWidth, textHeight}, .text = std::move(block)});
    return top + height;
}

// Text whose piece names no ink gets the title colour, because paintPiece() paints with the
// piece's ink. Other inks have to be set on the piece before it comes here.
void KitchenTicketCard::add(Piece piece)
{
    if (piece.text && piece.ink == Color{})
        piece.ink = AppColors::titleColor;
    pieces_.push_back(std::move(piece));
}

QRectF KitchenTicketCard::button() const
{
    return button_;
}

// The part of the card that shows content, in card coordinates. With a pinned button it ends one
// gap above it: a button at 280 and a gap of 12 give 268. It is empty rather than negative when
// the button leaves no room.
QRectF KitchenTicketCard::contentArea() const
{
    const double bottom = inputs_.fitContent || !inputs_.hasAction ? height_ - padding_ : button_.top() - gap_;
    return {padding_, padding_, width_ - 2 * padding_, std::max(0.0, bottom - padding_)};
}

// How far the content can be scrolled, 0 when it fits. Content down to 300 in an area that ends at
// 268 gives 32. The paint methods clamp the scroll distance to this, so callers may pass one that
// is too large.
double KitchenTicketCard::overflow() const
{
    if (inputs_.fitContent)
        return 0;
    return std::max(0.0, contentBottom_ - contentArea().bottom());
}

// Where the clock's slot lies on the screen, moved by the same shift and mirroring as in painting.
// It covers the room kept for the clock, not the narrower pill, and is empty once the slot has
// left the card.
QRectF KitchenTicketCard::timerArea(const QRectF& place, double scrolled) const
{
    const QRectF card{place.topLeft(), QSizeF(width_, height_)};
    const double shift = std::clamp(scrolled, 0.0, overflow());
    return mirrored(timer_.translated(card.left(), card.top() - shift), card).intersected(card);
}

Decoration KitchenTicketCard::surfaceOf(Urgency urgency)
{
    Decoration surface = AppDecor::card();
    surface.border = urgency == Urgency::late ? AppColors::danger.withAlpha(0.35) : AppColors::borderColor;
    return surface;
}

// Three layers whose order matters: the shadow below the surface, then what stands still, then the
// clock with the fade over it.
void KitchenTicketCard::paint(QPainter& painter, const QRectF& place, qint64 elapsedSeconds, Urgency urgency,
                              double scrolled, const QRectF& dirty) const
{
    paintShadow(painter, QRectF{place.topLeft(), QSizeF(width_, height_)}, surfaceOf(urgency));
    paintStill(painter, place, urgency, scrolled, dirty);
    paintClock(painter, place, elapsedSeconds, urgency, scrolled);
}

// All that does not depend on the seconds. The urgency still matters, since the border of a late
// card differs. An empty dirty area means that everything is painted.
void KitchenTicketCard::paintStill(QPainter& painter, const QRectF& place, Urgency urgency, double scrolled,
                                   const QRectF& dirty) const
{
    const QRectF card{place.topLeft(), QSizeF(width_, height_)};
    paintDecoration(painter, card, surfaceOf(urgency));

    const double shift = std::clamp(scrolled, 0.0, overflow());
    const QPointF offset{card.left(), card.top() - shift};
    painter.save();
    // Keeps scrolled content out of the padding and away from the button. A card that fits its
    // content does not scroll and needs no clip.
    if (!inputs_.fitContent)
        painter.setClipRect(contentArea().translated(card.topLeft()), Qt::IntersectClip);
    for (const Piece& piece : pieces_)
        paintPiece(painter, piece, card, offset, dirty);
    painter.restore();

    // Painted after restore(), as it lies outside the content's clip, and without the shift, so it
    // does not scroll. It spans the card between equal paddings, so its area is the same when
    // mirrored.
    if (inputs_.hasAction && (dirty.isEmpty() || dirty.intersects(button_.translated(card.topLeft()))))
        paintButton(painter, card);
}

// The part that changes with the seconds. The cut comes second because its fade has to cover a
// clock that lies at the lower edge.
void KitchenTicketCard::paintClock(QPainter& painter, const QRectF& place, qint64 elapsedSeconds, Urgency urgency,
                                   double scrolled) const
{
    paintTime(painter, place, elapsedSeconds, urgency, scrolled);
    paintCut(painter, place, scrolled);
}

// Applies the same shift and clip as paintStill(), so that the clock scrolls along with the pieces
// although it is not one of them.
void KitchenTicketCard::paintTime(QPainter& painter, const QRectF& place, qint64 elapsedSeconds, Urgency urgency,
                                  double scrolled) const
{
    const QRectF card{place.topLeft(), QSizeF(width_, height_)};
    const double shift = std::clamp(scrolled, 0.0, overflow());
    const QPointF offset{card.left(), card.top() - shift};
    painter.save();
    if (!inputs_.fitContent)
        painter.setClipRect(contentArea().translated(card.topLeft()), Qt::IntersectClip);
    paintTimer(painter, card, offset, elapsedSeconds, urgency);
    painter.restore();
}

void KitchenTicketCard::paintCut(QPainter& painter, const QRectF& place, double scrolled) const
{
    const QRectF card{place.topLeft(), QSizeF(width_, height_)};
    const double shift = std::clamp(scrolled, 0.0, overflow());
    if (overflow() > 0) {
        // A long order fades out where it is cut, and a mark says that a tap shows the rest. It lies over the clock
        // of a card whose content is cut short.
        const QRectF content = contentArea().translated(card.topLeft());
        const bool atEnd = shift >= overflow();
        const QRectF fade{content.left(), content.bottom() - 28, content.width(), 28};
        QLinearGradient gradient{fade.topLeft(), fade.bottomLeft()};
        QColor surfaceColor = AppColors::cardColor.resolve();
        gradient.setColorAt(1, surfaceColor);
        // The upper end is the surface colour with no opacity instead of plain transparent, so the
        // fade passes through no other colour.
        surfaceColor.setAlpha(0);
        gradient.setColorAt(0, surfaceColor);
        painter.fillRect(fade, gradient);
        const QRectF mark{content.right() - 24, fade.bottom() - 22, 24, 22};
        paintIcon(painter, mirrored(mark, card), atEnd ? Icons::expandLess : Icons::expandMore, 22_sp,
                  AppColors::secondaryText);
    }
}

void KitchenTicketCard::paintPiece(QPainter& painter, const Piece& piece, const QRectF& card, QPointF offset,
                                   const QRectF& dirty) const
{
    QRectF place = mirrored(piece.area.translated(offset), card);
    if (piece.leftToRightIn) {
        const QRectF within = piece.leftToRightIn->translated(offset);
        // Mirrors the tile as a whole and keeps the piece's distance from the tile's left edge. A
        // count 21 inside the tile stays 21 inside it, and the sign stays to its right; mirrored
        // one by one, the two would change places.
        place.moveLeft(mirrored(within, card).left() + piece.area.left() - piece.leftToRightIn->left());
    }
    // Tested after mirroring, because the dirty area is in painted coordinates.
    if (!dirty.isEmpty() && !dirty.intersects(place))
        return;
    if (piece.box)
        paintDecoration(painter, place, *piece.box);
    if (piece.text)
        piece.text->paint(painter, place, piece.ink.resolve());
    else if (!piece.logoOf.isEmpty()) {
        // The logo is drawn in a square of its own size in the middle of the area, so it is not
        // stretched if the area has another shape.
        QRectF square{0, 0, piece.iconSize.px(), piece.iconSize.px()};
        square.moveCenter(place.center());
        paintDeliveryAppLogo(painter, square, piece.logoOf);
    } else if (piece.icon != Icons::none)
        paintIcon(painter, place, piece.icon, piece.iconSize, piece.ink);
}

void KitchenTicketCard::paintTimer(QPainter& painter, const QRectF& card, QPointF offset, qint64 elapsedSeconds,
                                   Urgency urgency) const
{
    const Metrics metrics = metricsOf(compact_);
    const UrgencyLook look = lookOf(urgency);
    TextBlock wanted{waitingTimeText(elapsedSeconds), timerStyle(metrics)};
    // The laid-out time is kept between paints and replaced only when the new one would look
    // different, as when the second has changed. This writes clock_ in a const method.
    if (!clock_ || !clock_->looksLike(wanted))
        clock_ = std::move(wanted);
    const TextBlock& time = *clock_;
    const double icon = metrics.timerIcon.px();
    // In a narrow card the time gives up size rather than leave the pill.
    const double width =
        std::min(2 * timerPadding + icon + timerSpacing + time.naturalWidth(), card.width() - 2 * padding_);
    // Beside the number the pill keeps to the card's end; under it, to its start.
    const bool beside = timer_.left() > padding_;
    const QRectF slot = timer_.translated(offset);
    // The slot has room for "0:00:00", while the pill is only as wide as the current time.
    // Aligning it to one edge of the slot keeps that edge still as the text grows.
    const QRectF pill = mirrored({beside ? slot.right() - width : slot.left(), slot.top(), width, slot.height()}, card);
    // Painted for every card on every paint of its lane.
    paintRepeatedDecoration(
        painter, pill,
        {.fill = look.fill,
         .border = urgency == Urgency::late ? AppColors::danger.withAlpha(0.3) : AppColors::transparent,
         .radius = 16});
    // The clock reads left to right also in Arabic: its icon first, then the time.
    const QRectF iconArea{pill.left() + timerPadding, pill.top(), icon, pill.height()};
    paintIcon(painter, iconArea, look.icon, metrics.timerIcon, look.text);
    time.paint(painter,
               {iconArea.right() + timerSpacing, pill.top(),
                pill.right() - timerPadding - iconArea.right() - timerSpacing + 1.0, pill.height()},
               look.text.resolve());
}

void KitchenTicketCard::paintButton(QPainter& painter, const QRectF& card) const
{
    const Metrics metrics = metricsOf(compact_);
    const ActionLook look = actionOf(kitchenStageOf(inputs_.order));
    const QRectF area = button_.translated(card.topLeft());
    paintDecoration(painter, area, {.fill = look.fill, .radius = 14});
    const Color ink = AppColors::onFill(look.fill);
    const TextBlock label{tr(look.key)(), buttonStyle(metrics)};
    const double icon = (metrics.seqFont * 0.9).px();
    // The 40 are the 10 between icon and label and 15 at either end. In a button of 300 with an
    // icon of 28 the label gets at most 232, and icon and label then start at 15.
    const double labelWidth = std::min(label.naturalWidth() + 1.0, area.width() - icon - 40);
    const double start = area.left() + (area.width() - icon - 10 - labelWidth) / 2;
    // Mirrored within the button and not the card: icon and label change sides while the pair
    // stays centred.
    paintIcon(painter, mirrored({start, area.top(), icon, area.height()}, area), look.icon, metrics.seqFont * 0.9, ink);
    label.paint(painter, mirrored({start + icon + 10, area.top(), labelWidth, area.height()}, area), ink.resolve());
}

// The button's name for accessibility, with the order's number added, since many cards may show
// the same label. Empty when the card has no button.
QString KitchenTicketCard::buttonName() const
{
    if (!inputs_.hasAction)
        return {};
    return actingOn(tr(actionOf(kitchenStageOf(inputs_.order)).key), headlineNumber(inputs_.order))();
}

QString KitchenTicketCard::moreName() const
{
    return actingOn(tr("more"), headlineNumber(inputs_.order))();
}

// Reads the order out in the sequence of the card, from the inputs alone, so no card has to be
// laid out for it. The waiting time is not part of it.
QString KitchenTicketCard::spoken(const Inputs& inputs, const QString& language)
{
    const OrderModel& order = inputs.order;
    QStringList parts{headlineNumber(order)};
    if (inputs.boardNumber > 0)
        parts.append("#" + QString::number(inputs.boardNumber));
    if (hasSecondId(order))
        parts.append("#" + order.id);
    if (const std::optional<orders::OrderSourceLook> look = orders::orderSourceLook(order.orderSource, order.type)) {
        if (look->source)
            parts.append(tr(look->source->key)());
        if (look->type)
            parts.append(tr(look->type->key)());
    }
    if (DeliveryApps::isApp(order.paymentType))
        parts.append(DeliveryApps::nameOf(order.paymentType, language));
    if (const QString table = tableText(order); !table.isEmpty())
        parts.append(table);
    if (inputs.showBranch)
        parts.append(branchName(order, language));
    for (const orders::OrderItemModel& item : order.items) {
        const orders::ItemNames names = orders::kitchenItemNames(item, language);
        // An item's parts are joined by spaces and the items by commas, so that a listener hears
        // which options belong to which item.
        QStringList line{QString::number(item.quantity) + "× " + names.primary};
        if (names.secondary)
            line.append(*names.secondary);
        for (const Json& option : orders::flattenedOptions(item))
            line.append(orders::bilingualName(option, language));
        for (const Json& addon : orders::addonsOf(item))
            line.append("+ " + orders::bilingualName(addon, language));
        if (const QString note = item.notes.value_or(QString{}).trimmed(); !note.isEmpty())
            line.append(note);
        parts.append(line.join(" "));
    }
    if (const QString note = order.notes.value_or(QString{}).trimmed(); !note.isEmpty())
        parts.append(note);
    if (inputs.hasAction)
        parts.append(tr(actionOf(kitchenStageOf(order)).key)());
    // Drops what came out empty, such as a branch without a name, which would otherwise leave two
    // commas in a row.
    parts.removeAll(QString{});
    return parts.join(language == "ar" ? "، " : ", ");
}

} // namespace vantrel::kitchen
