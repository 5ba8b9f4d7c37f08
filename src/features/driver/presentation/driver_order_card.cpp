/*
 * Lays out one order as a card and paints it from the stored result. The constructor walks down
 * the card with a running y, measures the texts and stores rectangles in left-to-right coordinates
 * that start at the card's own corner. Painting and hit testing both shift those rectangles into
 * the given area and mirror them there, so what is drawn and what can be pressed stay in step.
 * Painting is split into a still part, which depends on the order, and a live part for the age
 * badge and the selection ring. A card that replaces another can take over its laid-out texts. The
 * free functions at the end build the wording.
 */
#include "features/driver/presentation/driver_order_card.h"

#include "core/utils/dates.h"
#include "shared/kit/painting.h"
#include "shared/ui.h"

#include <QScopeGuard>

namespace vantrel::driver {
namespace {

constexpr Color purple{0xFF6A1B9A, 0xFFCE93D8};
constexpr double padding = 14;
constexpr double blockGap = 12;
constexpr double rowGap = 10;
constexpr double buttonGap = 8;

// Wraps the text in a first-strong isolate and its closing mark, so that a Latin or numeric value
// inside Arabic text, or the reverse, does not reorder the words around it.
QString isolated(const QString& text)
{
    return QChar(0x2068) + text + QChar(0x2069);
}

// How a delivery stage appears in the header pill; the key is looked up with tr when the card is
// built.
struct StageLook {
    const char* key;
    Icons icon;
    Color color;
};

StageLook lookOf(DeliveryStage stage)
{
    switch (stage) {
    case DeliveryStage::pending: return {"preparing", Icons::hourglassEmpty, AppColors::mutedText};
    case DeliveryStage::ready: return {"readyForDelivery", Icons::schedule, AppColors::warning};
    case DeliveryStage::delivering: return {"delivering", Icons::moped, AppColors::teal};
    // Leaves the switch for the return below, which also gives a value outside the listed stages a
    // look.
    case DeliveryStage::delivered: break;
    }
    return {"delivered", Icons::checkCircle, AppColors::success};
}

// The bounds are 20 and 40 minutes, and each belongs to the later colour: 1199 seconds is still
// success, 1200 is warning and 2400 is danger.
Color ageColor(qint64 seconds)
{
    if (seconds < 1200)
        return AppColors::success;
    return seconds < 2400 ? AppColors::warning : AppColors::danger;
}

/// The texts of the card that the one being laid out replaces, while it is: a text that it shows again is taken over
/// with its lines, rather than laid out again. Cards are laid out on the UI thread alone.
std::vector<TextBlock>* replacedTexts = nullptr;

/// A text set in its style and placed, in left-to-right coordinates of the card.
struct Piece {
    Piece() = default;
    Piece(const QString& text, const TextStyle& style, Color ink) : block(text, style), color(ink)
    {
        // Without a card being replaced, the block built in the initialiser list stays as it is.
        if (!replacedTexts)
            return;
        const auto same =
            std::ranges::find_if(*replacedTexts, [&](const TextBlock& old) { return old.looksLike(block); });
        if (same == replacedTexts->end())
            return;
        block = std::move(*same);
        // A taken block leaves the list, so a second identical text on the new card cannot pick up
        // the moved-from one.
        replacedTexts->erase(same);
    }

    int width() const { return block.naturalWidth(); }
    // Heights are asked for at a whole width of at least 1, so a very narrow card never measures
    // at zero.
    int heightAt(double width) const { return block.heightAt(qMax(1, qRound(width))); }

    TextBlock block;
    Color color;
    QRectF at;
};

// One row with an icon tile, a title and perhaps a subtitle. With an action of none, actionArea
// stays empty and the texts run to the right edge.
struct InfoLine {
    Icons icon = Icons::none;
    QRectF tile;
    Piece title;
    std::optional<Piece> subtitle;
    CardButton action = CardButton::none;
    Icons actionIcon = Icons::none;
    Color actionTint = AppColors::accent;
    QRectF actionArea;
};

struct Button {
    CardButton which = CardButton::none;
    Icons icon = Icons::none;
    Piece label;
    Color color;
    bool outlined = false;
    QRectF at;
};

struct Pill {
    Piece label;
    Icons icon = Icons::none;
    Color color;
    QRectF at;
};

enum class Banner { none, cash, prepaid };

/// A pill as wide as its icon and label, ending at `end`.
Pill pillOf(const QString& text, Icons icon, Color color, double end, double top)
{
    // The width is the label plus 10 at either side, plus the icon and a gap of 4 if there is one.
    // A label 60 wide without an icon gives a pill of 80; ending at 346, it starts at 266 and its
    // label at 276.
    Pill pill{.label = Piece{text, {.role = TextRole::label, .color = color, .maxLines = 1}, color},
              .icon = icon,
              .color = color};
    const double height = (28_r).px();
    const double iconWidth = icon == Icons::none ? 0 : (14_sp).px() + 4;
    const double width = pill.label.width() + iconWidth + 20;
    pill.at = {end - width, top, width, height};
    pill.label.at = {pill.at.left() + 10 + iconWidth, top, double(pill.label.width()), height};
    return pill;
}

} // namespace

// The finished layout. The rectangles are relative to the card's top left corner and not yet
// mirrored; an empty rectangle or optional means that the card lacks that part.
struct DriverOrderCard::Parts {
    /// The age badge's text as last painted, laid out.
    std::optional<TextBlock> age;
    double width = 0;
    double height = 0;
    bool delivering = false;
    // True when the primary button starts the delivery rather than marking it delivered. It
    // decides that button's text, icon and colour.
    bool starts = false;

    Piece title;
    std::optional<Piece> placedAt;
    QRectF clock;
    QRectF badge;
    Pill stage;

    std::optional<QRectF> strip;
    Piece stripTitle;
    Piece stripHint;
    QRectF stripIcon;

    std::vector<InfoLine> lines;
    std::vector<Button> buttons;

    Banner banner = Banner::none;
    QRectF bannerArea;
    QRectF bannerMark;
    Piece bannerText;
    std::optional<Piece> bannerHint;

    Piece totalLabel;
    Piece total;
    Pill tag;

    // The pressable parts in layout order: the actions of the info rows first, then the buttons
    // proper. Hit testing walks this list.
    QList<CardButton> order;

    /// Every text of the card, given up.
    std::vector<TextBlock> takeTexts()
    {
        // The blocks are moved out, so the card keeps its geometry but must not be painted
        // afterwards. Parts that were never filled, such as the strip texts of an order not out
        // for delivery, hand over default blocks. The age text is not included and is moved
        // separately by the constructor.
        std::vector<TextBlock> texts;
        const auto take = [&texts](Piece& piece) { texts.push_back(std::move(piece.block)); };
        take(title);
        if (placedAt)
            take(*placedAt);
        take(stage.label);
        take(stripTitle);
        take(stripHint);
        for (InfoLine& line : lines) {
            take(line.title);
            if (line.subtitle)
                take(*line.subtitle);
        }
        for (Button& button : buttons)
            take(button.label);
        take(bannerText);
        if (bannerHint)
            take(*bannerHint);
        take(totalLabel);
        take(total);
        take(tag.label);
        return texts;
    }

    // The pointer leads into the vector and holds only while the buttons are not changed; null
    // means there is no such button.
    const Button* button(CardButton which) const
    {
        const auto found = std::ranges::find(buttons, which, &Button::which);
        return found == buttons.end() ? nullptr : &*found;
    }
};

// Builds the whole layout at once. Pieces created here look through the replaced card's texts, and
// that card is left without them.
DriverOrderCard::DriverOrderCard(const DriverOrder& order, bool isDriverView, int cardWidth, DriverOrderCard* replaced)
    : parts_(std::make_unique<Parts>())
{
    Parts& p = *parts_;
    std::vector<TextBlock> texts;
    if (replaced) {
        texts = replaced->parts_->takeTexts();
        p.age = std::move(replaced->parts_->age);
    }
    replacedTexts = replaced ? &texts : nullptr;
    // Declared after texts, so it runs first on leaving the constructor, by return or by
    // exception, and the global pointer never outlives the vector it points to.
    const auto done = qScopeGuard([] { replacedTexts = nullptr; });
    const QString language = languageCode();
    p.width = cardWidth;
    p.delivering = order.isDelivering();
    // Outside the driver view the primary button marks the order delivered, whatever its stage.
    p.starts = isDriverView && !p.delivering;
    // The floor of 1 here and in the widths below keeps a card narrower than its padding from
    // producing negative sizes.
    const double inner = std::max(p.width - 2 * padding, 1.0);
    const double left = padding;
    const double right = p.width - padding;
    double y = padding;

    // Header: the number and its age at the start, the stage at the end.
    const StageLook stage = lookOf(order.stage());
    // The stage pill comes before the title because the title gets what the pill leaves. At a card
    // width of 360 the inner width is 332, and a pill of 100 leaves 224 for the number.
    p.stage = pillOf(tr(stage.key)(), stage.icon, stage.color, right, y);
    const double titleWidth = std::max(inner - p.stage.at.width() - 8, 1.0);
    p.title = Piece{leftToRight("#" + order.number()),
                    {.role = TextRole::heading, .maxLines = 1, .ltr = true},
                    AppColors::titleColor};
    p.title.at = {left, y, titleWidth, double(p.title.heightAt(titleWidth))};
    double headerBottom = p.title.at.bottom();
    // An order without a time gets no second header line. placedAt and badge are set together
    // here, and the live painting relies on that.
    if (order.time > 0) {
        const double lineTop = headerBottom + 4;
        const double lineHeight = (24_r).px();
        const double icon = (14_sp).px();
        p.clock = {left, lineTop + (lineHeight - icon) / 2, icon, icon};
        p.placedAt = Piece{AppDateUtils::fromUnix(order.time).toString("HH:mm"),
                           {.role = TextRole::label, .weight = 400, .maxLines = 1, .ltr = true},
                           AppColors::secondaryText};
        p.placedAt->at = {p.clock.right() + 6, lineTop, double(p.placedAt->width()), lineHeight};
        // The badge has a fixed width because its text changes with time after the layout is done.
        p.badge = {p.placedAt->at.right() + 6, lineTop, (116_r).px(), lineHeight};
        headerBottom = lineTop + lineHeight;
    }
    y = std::max(headerBottom, p.stage.at.bottom());

    if (p.delivering) {
        y += blockGap;
        const double icon = (20_sp).px();
        const double textLeft = left + 12 + icon + 10;
        const double textWidth = std::max(right - 12 - textLeft, 1.0);
        p.stripTitle = Piece{tr("liveTrackingTitle")(), {.weight = 700}, AppColors::teal};
        p.stripHint = Piece{tr("liveTrackingHint")(), {.role = TextRole::caption}, AppColors::secondaryText};
        const double titleHeight = p.stripTitle.heightAt(textWidth);
        const double hintHeight = p.stripHint.heightAt(textWidth);
        // The strip is as tall as the larger of icon and texts, with 8 above and below; the texts
        // start at the top while the icon is centred.
        const double content = std::max(icon, titleHeight + 2 + hintHeight);
        p.strip = QRectF{left, y, inner, content + 16};
        p.stripIcon = {left + 12, y + 8 + (content - icon) / 2, icon, icon};
        p.stripTitle.at = {textLeft, y + 8, textWidth, titleHeight};
        p.stripHint.at = {textLeft, y + 8 + titleHeight + 2, textWidth, hintHeight};
        y = p.strip->bottom();
    }

    // Info rows: the customer, the address, what was ordered.
    const auto addLine = [&](InfoLine line, const QString& title, const QString& subtitle) {
        // Depends on the rows added so far: the first is set off from the block above by the wider
        // gap.
        y += p.lines.empty() ? blockGap : rowGap;
        const double tile = (36_r).px();
        const double action = (40_r).px();
        const double textLeft = left + tile + 10;
        const double textRight = line.action == CardButton::none ? right : right - action - 10;
        const double textWidth = std::max(textRight - textLeft, 1.0);
        line.title = Piece{title, {.weight = 700}, AppColors::titleColor};
        const double titleHeight = line.title.heightAt(textWidth);
        double subtitleHeight = 0;
        if (!subtitle.isEmpty()) {
            line.subtitle = Piece{subtitle, {.role = TextRole::label, .weight = 400}, AppColors::secondaryText};
            // Includes the gap of 2 above the subtitle, which is taken off again when the subtitle
            // is placed.
            subtitleHeight = 2 + line.subtitle->heightAt(textWidth);
        }
        const double text = titleHeight + subtitleHeight;
        // The tallest of tile, text and action sets the row height, and the others are centred in
        // it. With a tile of 36, an action of 40 and texts of 17 + 2 + 15 = 34, the row is 40
        // high, the tile starts 2 down and the title 3 down.
        const double height = std::max({tile, text, line.action == CardButton::none ? 0.0 : action});
        line.tile = {left, y + (height - tile) / 2, tile, tile};
        line.title.at = {textLeft, y + (height - text) / 2, textWidth, titleHeight};
        if (line.subtitle)
            line.subtitle->at = {textLeft, line.title.at.bottom() + 2, textWidth, subtitleHeight - 2};
        if (line.action != CardButton::none)
            line.actionArea = {right - action, y + (height - action) / 2, action, action};
        p.lines.push_back(std::move(line));
        y += height;
    };

    const std::optional<orders::OrderCustomer>& customer = order.customer;
    const QString phone = normalizeDriverPhone(customer ? customer->phone : std::nullopt);
    // A customer with neither a name nor a usable phone gets no row. With a phone alone, a general
    // word for the customer becomes the title.
    if (customer && (customer->name || !phone.isEmpty())) {
        InfoLine line{.icon = Icons::person};
        if (!phone.isEmpty())
            line = {.icon = Icons::person,
                    .action = CardButton::call,
                    .actionIcon = Icons::call,
                    .actionTint = AppColors::success};
        addLine(std::move(line), customer->name ? *customer->name : tr("customer")(),
                phone.isEmpty() ? QString{} : leftToRight(phone));
    }
    const DriverAddress address = order.address.value_or(DriverAddress{});
    const QString addressText = addressDetails(address);
    // When the address has no place, its details move up to be the title and the subtitle stays
    // empty, so they are not shown twice.
    if (const std::optional<QString> place = address.place(); place || !addressText.isEmpty()) {
        InfoLine line{.icon = Icons::place};
        if (order.hasCoordinates())
            line = {.icon = Icons::place, .action = CardButton::navigate, .actionIcon = Icons::navigation};
        addLine(std::move(line), place.value_or(addressText), place ? addressText : QString{});
    }
    const QString branch = order.branch ? (language == "ar" ? order.branch->nameAR : order.branch->nameEN) : QString{};
    // Added for every order, so the card has at least this row; an empty branch name simply leaves
    // out the subtitle.
    addLine(InfoLine{.icon = Icons::receiptLong}, itemsSummary(order, language), branch);

    const double buttonHeight = 42;
    // Places two buttons of equal width side by side and moves y past them. For an inner width of
    // 332 each is 162 wide, the first from 14 to 176 and the second from 184 to 346.
    const auto halves = [&](Button first, Button second) {
        const double half = (inner - buttonGap) / 2;
        first.at = {left, y, half, buttonHeight};
        second.at = {left + half + buttonGap, y, half, buttonHeight};
        p.buttons.push_back(std::move(first));
        p.buttons.push_back(std::move(second));
        y += buttonHeight;
    };
    const TextStyle buttonText{
        .role = TextRole::label, .size = 14_sp, .weight = 600, .maxLines = 1, .shrinkToFit = true};
    // The same condition that gives the address row its navigate action, so these controls appear
    // or are absent together.
    if (order.hasCoordinates()) {
        y += blockGap;
        halves({.which = CardButton::viewOnMap,
                .icon = Icons::pinDrop,
                .label = {tr("viewOnMap")(), buttonText, AppColors::accent},
                .color = AppColors::accent,
                .outlined = true},
               {.which = CardButton::getDirections,
                .icon = Icons::directions,
                .label = {tr("getDirections")(), buttonText, AppColors::onFill(AppColors::teal)},
                .color = AppColors::teal});
    }

    // What is collected at the door.
    p.banner = order.needsCashCollection() ? Banner::cash : order.paid ? Banner::prepaid : Banner::none;
    // Cash to be collected takes precedence over the paid flag, and an order with neither gets no
    // banner and no gap for one.
    if (p.banner != Banner::none) {
        y += blockGap;
        const double mark = p.banner == Banner::cash ? (26_sp).px() : (20_sp).px();
        const double textLeft = left + 12 + mark + 10;
        const double textWidth = std::max(right - 12 - textLeft, 1.0);
        double content = 0;
        if (p.banner == Banner::cash) {
            p.bannerText = Piece{
                tr("collectCashLabel")() + ' ' + money(order.total)(), {.role = TextRole::section}, AppColors::warning};
            p.bannerHint = Piece{tr("cashOnDeliveryHint")(), {.role = TextRole::caption}, AppColors::secondaryText};
            const double top = p.bannerText.heightAt(textWidth);
            const double hint = p.bannerHint->heightAt(textWidth);
            // The mark and the texts are centred on each other, with 10 above and below. A mark of
            // 26 beside texts of 22 + 2 + 16 gives a content height of 40, so the area is 60 high
            // and the mark starts 17 down.
            content = std::max(mark, top + 2 + hint);
            p.bannerText.at = {textLeft, y + 10 + (content - top - 2 - hint) / 2, textWidth, top};
            p.bannerHint->at = {textLeft, p.bannerText.at.bottom() + 2, textWidth, hint};
        } else {
            p.bannerText = Piece{tr("prepaidNoCollection")(), {.weight = 600}, AppColors::success};
            const double top = p.bannerText.heightAt(textWidth);
            content = std::max(mark, top);
            p.bannerText.at = {textLeft, y + 10 + (content - top) / 2, textWidth, top};
        }
        p.bannerArea = {left, y, inner, content + 20};
        p.bannerMark = {left + 12, y + 10 + (content - mark) / 2, mark, mark};
        y = p.bannerArea.bottom();
    }

    // The total and how it is paid.
    y += blockGap;
    QString tag = tr("paymentNetwork")();
    // The paid suffix goes to orders not paid in cash; a cash order that is already paid keeps the
    // plain cash tag.
    if (order.isCash())
        tag = tr("paymentCash")();
    else if (order.paid)
        tag += " · " + tr("paid")();
    const double line = (30_r).px();
    p.tag = pillOf(tag, Icons::none, order.isCash() ? AppColors::warning : purple, right, y + (line - (28_r).px()) / 2);
    p.totalLabel = Piece{tr("total")(), {.maxLines = 1}, AppColors::secondaryText};
    p.totalLabel.at = {left, y, double(p.totalLabel.width()), line};
    const double amountLeft = p.totalLabel.at.right() + 10;
    p.total = Piece{money(order.total)(),
                    {.role = TextRole::title, .weight = 800, .maxLines = 1, .shrinkToFit = true},
                    AppColors::titleColor};
    // The amount takes the room between label and tag, so it has to be placed after both. It is
    // limited to one line and may shrink to fit.
    p.total.at = {amountLeft, y, std::max(p.tag.at.left() - 10 - amountLeft, 1.0), line};
    y += line;

    // The next step, and the bill.
    y += blockGap;
    const double actionHeight = 46;
    Button details{.which = CardButton::details,
                   .label = {tr("details")(), buttonText, AppColors::accent},
                   .color = AppColors::accent,
                   .outlined = true};
    // Details is as wide as its label needs, up to half the inner width, and the primary button
    // gets the rest. With an inner width of 332 and a label of 50, details is 82 wide and starts
    // at 264, leaving 242 for the primary button.
    const double detailsWidth = std::min(details.label.width() + 32.0, inner / 2);
    details.at = {right - detailsWidth, y, detailsWidth, actionHeight};
    const Color primaryColor = p.starts ? AppColors::teal : AppColors::success;
    Button primary{
        .which = CardButton::primary,
        .icon = p.starts ? Icons::moped : Icons::check,
        .label = {tr(p.starts ? "startDelivering" : "markDelivered")(), buttonText, AppColors::onFill(primaryColor)},
        .color = primaryColor,
        .at = {left, y, std::max(details.at.left() - buttonGap - left, 1.0), actionHeight}};
    // The primary button goes in first so that it precedes details in the button order. Its width
    // was worked out from details.at, which had to be set by then.
    p.buttons.push_back(std::move(primary));
    p.buttons.push_back(std::move(details));
    y += actionHeight;

    p.height = y + padding;
    // Collected last, when the rows and buttons are complete.
    for (const InfoLine& info : p.lines) {
        if (info.action != CardButton::none)
            p.order.append(info.action);
    }
    for (const Button& button : p.buttons)
        p.order.append(button.which);
}

// Defined here, where Parts is a complete type, as the unique_ptr needs for deleting it.
DriverOrderCard::~DriverOrderCard() = default;

int DriverOrderCard::height() const
{
    // Rounded up, so that a fractional layout height does not lose its last pixel row.
    return qCeil(parts_->height);
}

bool DriverOrderCard::startsDelivery() const
{
    return parts_->starts;
}

const QList<CardButton>& DriverOrderCard::buttons() const
{
    return parts_->order;
}

QRectF DriverOrderCard::badgeIn(const QRectF& area) const
{
    // An order without a time has no badge, and the caller gets an empty rectangle rather than a
    // mirrored empty one.
    if (parts_->badge.isEmpty())
        return {};
    return mirrored(parts_->badge.translated(area.topLeft()), area);
}

QRectF DriverOrderCard::buttonIn(const QRectF& area, CardButton which) const
{
    const Parts& p = *parts_;
    QRectF own;
    // An action lives either among the buttons or in an info row, so both are searched; if neither
    // holds it, the result stays empty.
    if (const Button* button = p.button(which))
        own = button->at;
    for (const InfoLine& line : p.lines) {
        if (line.action == which)
            own = line.actionArea;
    }
    return own.isEmpty() ? QRectF{} : mirrored(own.translated(area.topLeft()), area);
}

CardButton DriverOrderCard::buttonAt(const QRectF& area, QPointF at) const
{
    // Uses the same mirrored rectangles as the painting. The first match in button order wins, and
    // a point outside them gives none.
    for (const CardButton which : parts_->order) {
        if (buttonIn(area, which).contains(at))
            return which;
    }
    return CardButton::none;
}

void DriverOrderCard::paint(QPainter& painter, const QRectF& area, qint64 ageSeconds, CardButton selected) const
{
    // The order matters: the still part fills the card's background and would cover the badge and
    // the ring if it came second.
    paintStill(painter, area);
    paintLive(painter, area, ageSeconds, selected);
}

void DriverOrderCard::paintLive(QPainter& painter, const QRectF& area, qint64 ageSeconds, CardButton selected) const
{
    const Parts& p = *parts_;
    if (p.placedAt) {
        const Color color = ageColor(ageSeconds);
        const QRectF badge = badgeIn(area);
        paintDecoration(painter, badge, {.fill = color.withAlpha(0.12, 0.18), .radius = fullyRounded});
        const TextStyle style{
            .role = TextRole::caption, .weight = 700, .color = color, .align = Align::center, .maxLines = 1};
        // Laid out once a minute, not at every paint of the card.
        TextBlock wanted{ageText(ageSeconds), style};
        // The block is kept between paints and replaced when the text or look differs. It is
        // written through parts_ because p is a const reference, and the pointer lets this const
        // method change it.
        if (!parts_->age || !parts_->age->looksLike(wanted))
            parts_->age = std::move(wanted);
        parts_->age->paint(painter, badge, style.color().resolve());
    }
    if (selected != CardButton::none) {
        // A selection that this card does not offer has an empty rectangle and draws no ring.
        if (const QRectF at = buttonIn(area, selected); !at.isEmpty()) {
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen{AppColors::accent.resolve(), 2});
            painter.drawPath(roundedPath(at.adjusted(-3, -3, 3, 3), 14));
            painter.restore();
        }
    }
}

void DriverOrderCard::paintStill(QPainter& painter, const QRectF& area) const
{
    const Parts& p = *parts_;
    // Turns a stored rectangle into a painted one. It must be applied once, to unmirrored
    // coordinates.
    const auto place = [&](const QRectF& own) { return mirrored(own.translated(area.topLeft()), area); };
    const auto text = [&](const Piece& piece) { piece.block.paint(painter, place(piece.at), piece.color.resolve()); };
    const auto pill = [&](const Pill& shape) {
        const QRectF at = place(shape.at);
        paintRepeatedDecoration(painter, at, {.fill = shape.color.withAlpha(0.12, 0.2), .radius = fullyRounded});
        if (shape.icon != Icons::none) {
            const double icon = (14_sp).px();
            // The icon's box is worked out from the stored shape and then placed. Offsetting the
            // already placed rectangle by 10 would put the icon at the wrong end in a mirrored
            // layout.
            paintIcon(painter, place({shape.at.left() + 10, shape.at.top(), icon, shape.at.height()}), shape.icon,
                      14_sp, shape.color);
        }
        text(shape.label);
    };

    // The shadow is a stroke under the card rather than the kit's rings: those cost a path per ring at this size,
    // and the board repaints every card in sight when one changes.
    constexpr Length radius = 16;
    // The box takes its size from the layout, while its contents are mirrored within area, so area
    // should be as wide as the width given to the constructor.
    const QRectF card{area.left(), area.top(), p.width, p.height};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn before the card's fill, which then covers the part of the stroke that falls inside the
    // card.
    strokeRoundedBox(painter, card.translated(0, 1), radius.px(),
                     p.delivering ? QPen{AppColors::teal.withAlpha(0.16, 0.3).resolve(), 8}
                                  : QPen{AppColors::cardShadow.color.resolve(), 2});
    painter.restore();
    paintDecoration(painter, card,
                    {.fill = AppColors::cardColor,
                     .border = p.delivering ? AppColors::teal : AppColors::borderColor,
                     .borderWidth = p.delivering ? 2 : 1,
                     .radius = radius});

    text(p.title);
    if (p.placedAt) {
        paintIcon(painter, place(p.clock), Icons::schedule, 14_sp, AppColors::labelColor);
        text(*p.placedAt);
    }
    pill(p.stage);

    if (p.strip) {
        paintRepeatedDecoration(painter, place(*p.strip),
                                {.fill = AppColors::teal.withAlpha(0.08, 0.16), .radius = 12});
        paintIcon(painter, place(p.stripIcon), Icons::myLocation, 20_sp, AppColors::teal);
        text(p.stripTitle);
        text(p.stripHint);
    }

    for (const InfoLine& line : p.lines) {
        const QRectF tile = place(line.tile);
        paintRepeatedDecoration(painter, tile, {.fill = AppColors::iconBg, .radius = 10_r});
        paintIcon(painter, tile, line.icon, 18_sp, AppColors::iconColor);
        text(line.title);
        if (line.subtitle)
            text(*line.subtitle);
        if (line.action != CardButton::none) {
            const QRectF action = place(line.actionArea);
            paintRepeatedDecoration(painter, action, {.fill = line.actionTint.withAlpha(0.10, 0.16), .radius = 12});
            paintIcon(painter, action, line.actionIcon, 20_sp, line.actionTint);
        }
    }

    for (const Button& button : p.buttons) {
        const QRectF at = place(button.at);
        Decoration look{.borderWidth = 1.5, .radius = 12};
        if (button.outlined)
            look.border = button.color;
        else
            look.fill = button.color;
        paintRepeatedDecoration(painter, at, look);
        // Holds the icon and the gap of 8 after it, so the icon's own box is 8 narrower.
        const double icon = button.icon == Icons::none ? 0 : (18_sp).px() + 8;
        const double room = std::max(at.width() - 32 - icon, 1.0);
        const double label = std::min(double(button.label.width()), room);
        // Centres icon and label as one group. In a button 162 wide, with 18 + 8 for the icon and
        // a label of 70, the group starts 33 in; a longer label is held to the width less 32 and
        // the icon.
        const double start = button.at.left() + (button.at.width() - icon - label) / 2;
        if (icon > 0)
            paintIcon(painter, place({start, button.at.top(), icon - 8, button.at.height()}), button.icon, 18_sp,
                      button.label.color);
        button.label.block.paint(painter, place({start + icon, button.at.top(), label, button.at.height()}),
                                 button.label.color.resolve());
    }

    if (p.banner != Banner::none) {
        const bool cash = p.banner == Banner::cash;
        paintRepeatedDecoration(painter, place(p.bannerArea),
                                {.fill = cash ? AppColors::warningBg : AppColors::successBg, .radius = 12});
        if (cash)
            paintText(painter, place(p.bannerMark), QStringLiteral("💵"),
                      {.size = 22_sp, .align = Align::center, .maxLines = 1, .lineHeight = 1.0});
        else
            paintIcon(painter, place(p.bannerMark), Icons::verified, 20_sp, AppColors::success);
        text(p.bannerText);
        if (p.bannerHint)
            text(*p.bannerHint);
    }

    text(p.totalLabel);
    text(p.total);
    pill(p.tag);
}

// Puts the card into one line of words. The next step follows the same rule as the primary button,
// so the two must change together.
QString describeCard(const DriverOrder& order, bool isDriverView)
{
    QStringList parts{"#" + order.number()};
    if (order.customer && order.customer->name)
        parts.append(*order.customer->name);
    if (order.address) {
        if (const std::optional<QString> place = order.address->place())
            parts.append(*place);
    }
    parts.append(itemsSummary(order, languageCode()));
    parts.append(tr(lookOf(order.stage()).key)());
    parts.append(money(order.total)());
    if (order.needsCashCollection())
        parts.append(tr("collectCashLabel")());
    parts.append(tr(isDriverView && !order.isDelivering() ? "startDelivering" : "markDelivered")());
    return dotted(parts);
}

QString addressDetails(const DriverAddress& address)
{
    QStringList parts;
    const std::pair<const char*, std::optional<QString>> labelled[] = {
        {"addressBuilding", address.buildingNumber},
        {"addressFloor", address.floorNumber},
        {"addressApartment", address.apartmentNumber},
    };
    for (const auto& [key, value] : labelled) {
        // Missing parts are skipped without leaving a separator, and a present value is isolated
        // from the label before it.
        if (value)
            parts.append(tr(key)() + ' ' + isolated(*value));
    }
    QString details = parts.join(" · ");
    // The free text goes on a line of its own, or stands alone without a leading line break when
    // no labelled part is present.
    if (address.additionalInfo)
        details += (details.isEmpty() ? QString{} : QString{'\n'}) + isolated(*address.additionalInfo);
    return details;
}

QString itemsSummary(const DriverOrder& order, const QString& languageCode)
{
    // Each line's quantity is an int: their sum may not be.
    qint64 quantity = 0;
    QStringList names;
    for (const orders::OrderItemModel& item : order.items) {
        quantity += item.quantity;
        // The quantity counts every item, but at most three non-empty names are listed. Four named
        // items with quantities 2, 1, 4 and 1 give a count of 8 followed by the first three names.
        if (const QString name = item.getName(languageCode); !name.isEmpty() && names.size() < 3)
            names.append(name);
    }
    QString summary = QString::number(quantity) + ' ' + tr("itemsCount")();
    // The names are joined with the Arabic comma in either language.
    if (!names.isEmpty())
        summary += " · " + names.join(QString{QChar(0x060C)} + ' ');
    return summary;
}

QString ageText(qint64 seconds)
{
    // Whole minutes, rounded down: 3599 seconds is 59 minutes, 3600 is 1 hour and 0 minutes, and
    // 7500 is 125 minutes, shown as 2 hours and 5 minutes.
    const qint64 minutes = seconds / 60;
    if (minutes < 60)
        return tr("sinceMinutes").with("m", minutes)();
    return tr("sinceHours").with("h", minutes / 60).with("m", minutes % 60)();
}

} // namespace vantrel::driver
