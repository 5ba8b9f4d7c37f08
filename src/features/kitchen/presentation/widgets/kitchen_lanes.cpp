#include "features/kitchen/presentation/widgets/kitchen_lanes.h"

#include "features/kitchen/presentation/widgets/kitchen_ticket_card.h"
#include "shared/kit/item_list.h"
#include "shared/kit/painting.h"
#include "shared/ui.h"

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QRegion>

namespace vantrel::kitchen {
namespace {

constexpr int gridCellWidth = 340;
constexpr int gridCellHeight = 300;
constexpr int laneGap = 16;
constexpr int narrowestColumn = 240;
/// Narrower than any card is shown.
constexpr int narrowestCard = 120;
/// Pictures of the cards painted last, in bytes: enough for a screenful of cards on a large window.
constexpr qsizetype pictureBudget = qsizetype{32} << 20;

enum class CardMode { grid, list, column };

/// A card as last painted, with its shadow and without its clock: a tap that moves the cards around, or a second that
/// passes, draws it again rather than painting it.
struct CardPicture {
    std::shared_ptr<const KitchenTicketCard> card;
    Urgency urgency = Urgency::onTime;
    double scrolled = 0;
    /// Where the card falls within its first pixel, so that the picture is the pixels that painting it would give.
    QPointF phase;
    double ratio = 0;
    bool dark = false;
    QPixmap pixels;
    /// The time that the clock in `pixels` reads, where the clock stands and the pixels there without it: a second that
    /// passes paints only the clock again, into the picture.
    QString clock;
    QRect clockArea;
    QPixmap underClock;
    /// Pixels of `pixels` within the card's surface, away from its rounded corners and its shadow, that are all opaque:
    /// copied, not blended. Empty when there are none.
    QRegion core;
    /// The page colour that the picture was laid on, when the lane paints one flat colour under its cards: `pixels`
    /// are then the card's row around the card, gaps and all, opaque and copied whole, and `bands` the picture's
    /// pixels outside the row, as painted, which may lie over another row and are blended. Nothing but the page lies
    /// under a card in its row.
    std::optional<QRgb> page;
    /// The card's row, in the picture's coordinates, when laid on the page.
    QRect row;
    /// The part of the row that `pixels` hold, in the picture's coordinates: none for a picture not laid on the page.
    QRect laid;
    QList<std::pair<QRect, QPixmap>> bands;

    bool shows(const std::shared_ptr<const KitchenTicketCard>& wanted, Urgency wantedUrgency, double wantedScroll,
               QPointF wantedPhase, double wantedRatio, bool wantedDark, std::optional<QRgb> wantedPage,
               const QRect& wantedRow) const
    {
        return !pixels.isNull() && card == wanted && urgency == wantedUrgency && scrolled == wantedScroll &&
               phase == wantedPhase && ratio == wantedRatio && dark == wantedDark && page == wantedPage &&
               (!page || row == wantedRow);
    }
};

/// What one lane keeps of its orders, whichever tab or layout shows it: each order's card, laid out for the width it
/// was last shown at, its picture and what a screen reader says of it.
struct LaneStore {
    struct Known {
        KitchenTicketCard::Inputs inputs;
        QString language;
        QString spoken;
    };
    QHash<QString, Known> spoken;
    /// Each order's card at the two widths it was last laid out for, the latest first: a list is measured at its
    /// natural width besides the one it is shown at, and a single card would be laid out again for each.
    QHash<QString, std::array<std::shared_ptr<const KitchenTicketCard>, 2>> cards;
    QHash<QString, CardPicture> pictures;
    /// The pictures of all the lanes, the latest painted last: they share one budget.
    QList<std::pair<LaneStore*, QString>>* pictured = nullptr;

    std::shared_ptr<const KitchenTicketCard> cardOf(const QString& id, int width) const
    {
        const auto found = cards.constFind(id);
        if (found == cards.cend())
            return nullptr;
        for (const auto& card : *found) {
            if (card && card->width() == width)
                return card;
        }
        return nullptr;
    }

    void forgetAllBut(const QSet<QString>& shown)
    {
        const auto gone = [&](auto entry) { return !shown.contains(entry.key()); };
        spoken.removeIf(gone);
        cards.removeIf(gone);
        pictures.removeIf(gone);
        pictured->removeIf([&](const auto& entry) { return entry.first == this && !shown.contains(entry.second); });
    }

    /// Keeps the pictures of all the lanes within the budget, the latest painted first.
    void keepPicture(const QString& id)
    {
        const std::pair<LaneStore*, QString> kept{this, id};
        pictured->removeOne(kept);
        pictured->append(kept);
        qsizetype bytes = 0;
        for (qsizetype at = pictured->size() - 1; at >= 0; --at) {
            auto& [lane, shown] = (*pictured)[at];
            const auto found = lane->pictures.find(shown);
            if (found == lane->pictures.end()) {
                pictured->removeAt(at);
                continue;
            }
            bytes += qsizetype{found->pixels.width()} * found->pixels.height() * 4;
            if (bytes > pictureBudget && (*pictured)[at] != kept) {
                lane->pictures.erase(found);
                pictured->removeAt(at);
            }
        }
    }
};

/// How a lane's painter draws, as its last paint found it: a card pictured before it is painted is drawn alike.
struct PainterLook {
    QFont font;
    QPainter::RenderHints hints;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    double ratio = 0;
    /// Draws in whole device pixels, at one device pixel a pixel, fully opaque and over what lies under: a picture's
    /// pixels land on the device's as they are.
    bool plain = false;

    static PainterLook of(const QPainter& painter)
    {
        const QTransform device = painter.deviceTransform();
        const auto whole = [](double value) { return value == std::floor(value); };
        const double ratio = painter.device()->devicePixelRatioF();
        const bool plain = ratio == 1 && device.type() <= QTransform::TxTranslate && whole(device.dx()) &&
                           whole(device.dy()) && painter.opacity() >= 1 &&
                           painter.compositionMode() == QPainter::CompositionMode_SourceOver;
        return {painter.font(), painter.renderHints(), painter.layoutDirection(), ratio, plain};
    }
};

/// A card as a lane draws it: its picture, where the picture stands and how late the order is.
struct ShownCard {
    const CardPicture* picture;
    QPointF corner;
    Urgency urgency;
};

/// What a lane's list keeps between paints beside the store: how far a long order in a grid cell was paged.
struct LaneCards {
    LaneStore& store;
    QHash<QString, double> scrolled;
    /// Of each card as last painted: a second that changes it repaints the whole card, any other only its timer.
    QHash<QString, Urgency> urgencies;
    /// Repaints the lane when a card was paged.
    Var<int> pages{0};
    /// The lane's list, once built, and the look it was built under.
    QPointer<QAbstractItemView> view;
    Look& builtUnder = Look::current();
    /// As the lane's last paint drew.
    PainterLook painted;
    /// The cards that come into sight next are to be made ready once the paint is out.
    bool aheadDue = false;
    /// What is kept of the orders that left is to be let go once the paint is out.
    bool forgetDue = false;
};

/// Room for the shadow around the card.
int shadowMargin(Urgency urgency)
{
    const Decoration surface = KitchenTicketCard::surfaceOf(urgency);
    return surface.shadow.blur.rounded() + std::abs(surface.shadow.offsetY.rounded()) + 1;
}

/// Where the picture of the card at `place` stands: its shadow's room before it, from a whole pixel.
QPointF pictureCorner(const QRectF& place, Urgency urgency)
{
    const int margin = shadowMargin(urgency);
    return {std::floor(place.left()) - margin, std::floor(place.top()) - margin};
}

/// The part of `card` in `pixels` that lies clear of its rounded corners and its shadow, a cross of a band across it
/// and a band down it, each when every pixel of it is opaque, as a surface that covers what is under it is.
QRegion opaqueCore(const QPixmap& pixels, const QRectF& card, const Decoration& surface)
{
    const double corner = std::max(surface.radius().px(), 0.0) + surface.borderWidth().px() + 1;
    // A pixel in from the edges, which may fall within a pixel.
    const double edge = 1;
    const auto band = [&](double across, double down) {
        const QRectF within = card.adjusted(across, down, -across, -down);
        const QRect whole{QPoint{qCeil(within.left()), qCeil(within.top())},
                          QPoint{qFloor(within.right()) - 1, qFloor(within.bottom()) - 1}};
        return whole.width() < 8 || whole.height() < 8 ? QRect{} : opaquePart(pixels, whole);
    };
    return QRegion{band(edge, corner)} | band(corner, edge);
}

/// `area` of `pixels` laid over `page`, as drawing them onto a device filled with it lays them.
QPixmap onPage(const QPixmap& pixels, QRgb page, const QRect& area)
{
    QImage laid{area.size(), QImage::Format_ARGB32_Premultiplied};
    laid.fill(page);
    QPainter{&laid}.drawPixmap(-area.topLeft(), pixels);
    return QPixmap::fromImage(std::move(laid));
}

/// The card at `place` in the row at `row` as `KitchenTicketCard::paint` would paint it, with its shadow, its clock at
/// `elapsed` and the fade of a cut content: the kept picture while it still shows that, with its clock painted again
/// when the time it reads has passed. With `page`, the colour that the lane lays under its cards, a plain painter's
/// picture is laid on it.
const CardPicture& pictureOf(LaneStore& store, const QString& id, const std::shared_ptr<const KitchenTicketCard>& card,
                             const QRectF& row, const QRectF& place, qint64 elapsed, Urgency urgency, double scrolled,
                             const PainterLook& look, std::optional<QColor> page)
{
    const QRectF area{place.topLeft(), QSizeF(card->width(), card->height())};
    const QPointF corner = pictureCorner(place, urgency);
    const QPointF phase = area.topLeft() - corner;
    const QRectF inPicture{phase, area.size()};
    const bool dark = AppColors::isDark();
    const auto onto = [&look](QPixmap& pixels) {
        auto painter = std::make_unique<QPainter>(&pixels);
        painter->setRenderHints(look.hints);
        painter->setFont(look.font);
        painter->setLayoutDirection(look.direction);
        return painter;
    };
    const std::optional<QRgb> laidOn =
        page && look.plain && page->alpha() == 255 ? std::optional{page->rgba()} : std::nullopt;
    const QRect rowInPicture = laidOn ? row.toAlignedRect().translated(-corner.toPoint()) : QRect{};
    CardPicture& picture = store.pictures[id];
    const QString time = waitingTimeText(elapsed);
    if (!picture.shows(card, urgency, scrolled, phase, look.ratio, dark, laidOn, rowInPicture)) {
        const int margin = shadowMargin(urgency);
        const QSizeF size{area.width() + 2 * margin + 1, area.height() + 2 * margin + 1};
        QPixmap pixels{QSize{qCeil(size.width() * look.ratio), qCeil(size.height() * look.ratio)}};
        pixels.setDevicePixelRatio(look.ratio);
        pixels.fill(Qt::transparent);
        const QRect clockArea = card->timerArea(inPicture, scrolled).toAlignedRect();
        {
            const auto still = onto(pixels);
            paintShadow(*still, inPicture, KitchenTicketCard::surfaceOf(urgency));
            card->paintStill(*still, inPicture, urgency, scrolled);
        }
        QPixmap underClock = pixels.copy(
            QRectF{QPointF(clockArea.topLeft()) * look.ratio, QSizeF(clockArea.size()) * look.ratio}.toAlignedRect());
        underClock.setDevicePixelRatio(look.ratio);
        // The fade lies over the clock and is part of the picture: painting it again on every paint cost a gradient
        // across each cut card.
        card->paintClock(*onto(pixels), inPicture, elapsed, urgency, scrolled);
        QRegion core;
        QRect laid;
        QList<std::pair<QRect, QPixmap>> bands;
        if (laidOn) {
            // Laid on the page as the lane would lay it, the row is copied whole, with the gaps around the card that
            // the lane would fill with the page, but for a list's wide sides; what lies outside the row is kept as it
            // was painted, for it may lie over another card's row.
            for (const QRect& part : QRegion{pixels.rect()} - rowInPicture)
                bands.append({part, pixels.copy(part)});
            laid = rowInPicture & pixels.rect().adjusted(-laneGap, -laneGap, laneGap, laneGap);
            pixels = onPage(pixels, *laidOn, laid);
            underClock = onPage(underClock, *laidOn, underClock.rect());
            core = laid;
        } else {
            core = opaqueCore(pixels, inPicture, KitchenTicketCard::surfaceOf(urgency));
        }
        picture = {.card = card,
                   .urgency = urgency,
                   .scrolled = scrolled,
                   .phase = phase,
                   .ratio = look.ratio,
                   .dark = dark,
                   .pixels = std::move(pixels),
                   .clock = time,
                   .clockArea = clockArea,
                   .underClock = std::move(underClock),
                   .core = std::move(core),
                   .page = laidOn,
                   .row = rowInPicture,
                   .laid = laid,
                   .bands = std::move(bands)};
        store.keepPicture(id);
    } else if (picture.clock != time) {
        // The card's surface lies under the clock, so the clock painted into the picture gives the pixels that
        // painting it over the picture would. What lay under it was kept without the fade, which is laid over again.
        const auto again = onto(picture.pixels);
        again->translate(-QPointF(picture.laid.topLeft()));
        again->setCompositionMode(QPainter::CompositionMode_Source);
        again->drawPixmap(picture.clockArea.topLeft(), picture.underClock);
        again->setCompositionMode(QPainter::CompositionMode_SourceOver);
        again->setClipRect(picture.clockArea);
        card->paintClock(*again, inPicture, elapsed, urgency, scrolled);
        picture.clock = time;
    }
    return picture;
}

/// What of `picture`, drawn at `at`, covers whatever lies under it, in the painter's coordinates: its opaque core while
/// the painter draws plainly and in whole pixels; else nothing.
QRegion coveredBy(const QPainter& painter, QPointF at, const CardPicture& picture)
{
    const QTransform device = painter.deviceTransform();
    const auto whole = [](double value) { return value == std::floor(value); };
    if (picture.core.isEmpty() || picture.pixels.devicePixelRatio() != 1 || device.type() > QTransform::TxTranslate ||
        !whole(device.dx()) || !whole(device.dy()) || !whole(at.x()) || !whole(at.y()) || painter.opacity() < 1 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return {};
    return (picture.page ? picture.core : picture.core & picture.pixels.rect()).translated(at.toPoint());
}

/// `picture` at `at`, as `drawPixmap` draws it: what `coveredBy` says it covers is copied rather than blended, which
/// costs a card's picture most of its blending. A picture laid on the page is copied in its row and blended outside.
void drawCard(QPainter& painter, QPointF at, const CardPicture& picture)
{
    const QRegion covered = coveredBy(painter, at, picture);
    if (picture.page) {
        for (const auto& [part, pixels] : picture.bands)
            painter.drawPixmap(at + QPointF(part.topLeft()), pixels);
        // Opaque, so that blending it would give the same pixels.
        if (!covered.isEmpty())
            painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawPixmap(at + QPointF(picture.laid.topLeft()), picture.pixels);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        return;
    }
    if (covered.isEmpty()) {
        painter.drawPixmap(at, picture.pixels);
        return;
    }
    const QPoint corner = at.toPoint();
    const QRegion copied = covered.translated(-corner);
    for (const QRect& part : QRegion{picture.pixels.rect()} - copied)
        painter.drawPixmap(corner + part.topLeft(), picture.pixels, part);
    // Opaque pixels laid over anything are themselves.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& part : copied)
        painter.drawPixmap(corner + part.topLeft(), picture.pixels, part);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

} // namespace

struct KitchenCardStore {
    KitchenCardStore()
    {
        for (LaneStore& lane : lanes)
            lane.pictured = &pictured;
    }
    KitchenCardStore(const KitchenCardStore&) = delete;
    KitchenCardStore& operator=(const KitchenCardStore&) = delete;

    QList<std::pair<LaneStore*, QString>> pictured;
    std::array<LaneStore, 3> lanes;
};

std::shared_ptr<KitchenCardStore> makeKitchenCardStore()
{
    return std::make_shared<KitchenCardStore>();
}

namespace {

qint64 elapsedOf(const orders::OrderModel& order, qint64 now)
{
    // As `orderAgeSeconds` counts, without a local time to work out for every card every second.
    return order.time < 1 ? 0 : std::max<qint64>(0, now - order.time);
}

int columnsFor(int width)
{
    const int cell = gridCellWidth + laneGap;
    return std::max(1, (width + laneGap + cell - 1) / cell);
}

Node laneList(const BoardInputs& inputs, int lane, CardMode mode)
{
    std::shared_ptr<KitchenCardStore> store = inputs.cards ? inputs.cards : makeKitchenCardStore();
    auto kept = std::shared_ptr<LaneCards>(new LaneCards{store->lanes.at(static_cast<std::size_t>(lane))},
                                           [store](LaneCards* cards) { delete cards; });
    const bool fit = mode != CardMode::grid;
    const bool mayBump = bool(inputs.onBump);
    const auto orders = [laneOrders = inputs.laneOrders, lane]() -> const QList<orders::OrderModel>& {
        return laneOrders(lane);
    };
    const auto inputsOf = [inputs, fit, mayBump](const orders::OrderModel& order) {
        return KitchenTicketCard::Inputs{.order = order,
                                         .boardNumber = inputs.boardNumber(order.id),
                                         .showBranch = inputs.showBranch(),
                                         .hasAction = mayBump,
                                         .fitContent = fit,
                                         .cellHeight = gridCellHeight};
    };
    // Whether `known` are the inputs that `inputsOf(order)` would give.
    const auto sameInputs = [inputs, fit, mayBump](const KitchenTicketCard::Inputs& known,
                                                   const orders::OrderModel& order) {
        return known.hasAction == mayBump && known.fitContent == fit && known.cellHeight == gridCellHeight &&
               known.boardNumber == inputs.boardNumber(order.id) && known.showBranch == inputs.showBranch() &&
               known.order == order;
    };
    // Where the card stands in its row: a grid cell keeps half the gap on each side, a list keeps its gap below and
    // no card of a list is wider than 720.
    const auto place = [mode](const QRectF& row) {
        if (mode == CardMode::grid)
            return row.adjusted(laneGap / 2.0, 0, -laneGap / 2.0, -laneGap);
        // A lane's own scroll bar runs over its margin, not over the cards.
        const double width = mode == CardMode::list ? std::min(row.width(), Length(720).px()) : row.width() - 12;
        return QRectF{row.left() + (row.width() - width) / 2, row.top(), width, row.height() - 12};
    };
    const auto cardAt = [kept, orders, inputsOf, sameInputs](qsizetype index, int width) {
        const orders::OrderModel& order = orders()[index];
        auto& known = kept->store.cards[order.id];
        // Laid out again only when what it shows, its width or the language changed: a poll that brings nothing new
        // and a second that passes lay out nothing.
        const auto fits = [&](const std::shared_ptr<const KitchenTicketCard>& card) {
            return card && card->width() == width && card->language() == languageCode() &&
                   sameInputs(card->inputs(), order);
        };
        if (fits(known[1]))
            std::swap(known[0], known[1]);
        if (!fits(known[0])) {
            known[1] = std::move(known[0]);
            known[0] = std::make_shared<const KitchenTicketCard>(inputsOf(order), width);
        }
        return known[0];
    };
    const auto cardWidth = [place](int rowWidth) { return qFloor(place(QRectF{0, 0, double(rowWidth), 100}).width()); };
    // A grid or a list lies on the page's own colour, which it paints itself under its cards.
    const auto page = [mode]() -> std::optional<QColor> {
        if (mode == CardMode::column)
            return std::nullopt;
        return AppColors::scaffoldBg.resolve();
    };
    // Lays out and pictures the cards that a bump of a card in sight would bring into sight, those that start below
    // it within the height of its tallest card, so that the tap paints only pictures. At most a screenful. A lane
    // painted out of sight gets its own ready for its first tap.
    const auto prepareAhead = [kept, orders, cardAt, cardWidth, place, page, inputs] {
        kept->aheadDue = false;
        QAbstractItemView* view = kept->view;
        if (!view || !view->window()->isVisible() || kept->painted.ratio == 0)
            return;
        const Look::Scope scope{kept->builtUnder};
        const Untracked untracked;
        // Also while the lane is out of sight: a hidden lane stands where the open one does.
        const QRect seen = partInSight(*view->viewport());
        const QList<orders::OrderModel>& shown = orders();
        const int rows = std::min(view->model()->rowCount(), static_cast<int>(shown.size()));
        int seenCards = 0;
        int reach = 0;
        int prepared = 0;
        for (int row = 0; row < rows; ++row) {
            const QModelIndex index = view->model()->index(row, 0);
            const QRect area = view->visualRect(index);
            if (area.intersects(seen)) {
                ++seenCards;
                reach = std::max(reach, area.height());
                continue;
            }
            if (area.top() <= seen.bottom())
                continue;
            if (area.top() > seen.bottom() + reach || prepared >= seenCards)
                break;
            const orders::OrderModel& order = shown[row];
            if (index.data(ItemList::idRole).toString() != order.id)
                continue;
            const auto card = cardAt(row, cardWidth(area.width()));
            const qint64 elapsed = elapsedOf(order, inputs.clock());
            const Urgency urgency = urgencyOf(elapsed, inputs.amberSeconds(), inputs.redSeconds());
            pictureOf(kept->store, order.id, card, area, place(area), elapsed, urgency, kept->scrolled.value(order.id),
                      kept->painted, page());
            ++prepared;
        }
    };

    // The card in the row at `area` as `KitchenTicketCard::paint` would paint it: its picture, and where it is drawn.
    const auto shownCard = [kept, orders, cardAt, cardWidth, place, page, inputs](const QPainter& painter,
                                                                                  qsizetype index, const QRectF& area) {
        const orders::OrderModel& order = orders()[index];
        const auto card = cardAt(index, cardWidth(qRound(area.width())));
        // The clock repaints what it changes itself, below: read here, it would repaint the whole lane.
        const qint64 elapsed = [&] {
            const Untracked untracked;
            return elapsedOf(order, inputs.clock());
        }();
        const Urgency urgency = urgencyOf(elapsed, inputs.amberSeconds(), inputs.redSeconds());
        const QRectF shown = place(area);
        const CardPicture& picture = pictureOf(kept->store, order.id, card, area, shown, elapsed, urgency,
                                               kept->scrolled.value(order.id), PainterLook::of(painter), page());
        return ShownCard{&picture, pictureCorner(shown, urgency), urgency};
    };

    // What a tap at `at` on the card in the row at `area` does, nothing when it lands on no part of it: a point
    // outside the card, as Enter gives, is its button. A reader's press on a part runs the very same.
    const auto hitAt = [kept, orders, cardAt, cardWidth, place, inputs](qsizetype index, QPointF at,
                                                                        const QRectF& area) -> Callback {
        const orders::OrderModel& order = orders()[index];
        const auto card = cardAt(index, cardWidth(qRound(area.width())));
        const QRectF shown = place(area);
        const bool keyed = !area.contains(at);
        const QRectF button = card->button().translated(shown.topLeft());
        if (inputs.onBump && (keyed || button.contains(at)))
            return [onBump = inputs.onBump, order] { onBump(order); };
        // A tap on a long order in a grid cell shows its next part, and after the last its start again.
        if (const double overflow = card->overflow(); overflow > 0) {
            const double step = card->contentArea().height() * 0.8;
            return [kept, id = order.id, overflow, step] {
                double& scrolled = kept->scrolled[id];
                scrolled = scrolled >= overflow ? 0 : std::min(overflow, scrolled + step);
                kept->pages.set(kept->pages.get() + 1);
            };
        }
        return {};
    };

    ItemList::Options options{
        .label = tr(laneLooks().at(static_cast<std::size_t>(lane)).titleKey),
        .count = [orders] { return orders().size(); },
        .describe =
            [kept, orders, inputsOf, sameInputs](qsizetype index) {
                const orders::OrderModel& order = orders()[index];
                const QString language = languageCode();
                LaneStore::Known& known = kept->store.spoken[order.id];
                // Compared where it is kept: a list asks for every row each time its orders change, and a copy of each
                // order to compare cost more than the comparison.
                if (known.spoken.isEmpty() || known.language != language || !sameInputs(known.inputs, order)) {
                    KitchenTicketCard::Inputs wanted = inputsOf(order);
                    known = {wanted, language, KitchenTicketCard::spoken(wanted, language)};
                }
                return ItemList::Row{order.id, known.spoken};
            },
        .heightOf =
            [cardAt, cardWidth, mode](qsizetype index, int width) {
                // A grid cell's card is as high as the cell whatever it shows: none is laid out to learn it.
                if (mode == CardMode::grid)
                    return gridCellHeight + laneGap;
                // A list is also asked how high it would be at no width at all: a card no card is ever shown at
                // would break its words at every letter.
                return cardAt(index, std::max(cardWidth(width), narrowestCard))->height() + 12;
            },
        .paint =
            [kept, orders, shownCard, prepareAhead](QPainter& painter, const QRectF& area, qsizetype index) {
                kept->pages.get();
                const ShownCard shown = shownCard(painter, index, area);
                kept->urgencies.insert(orders()[index].id, shown.urgency);
                // Most of the card is its opaque surface, copied rather than blended.
                drawCard(painter, shown.corner, *shown.picture);
                kept->painted = PainterLook::of(painter);
                // When the frame is out and nothing else waits: the next tap then finds them ready.
                if (kept->view && !std::exchange(kept->aheadDue, true))
                    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                                     kept->view, prepareAhead, Qt::SingleShotConnection);
            },
        .onTapAt =
            [hitAt](qsizetype index, QPointF at, const QRectF& area) {
                if (const Callback act = hitAt(index, at, area))
                    act();
            },
        .parts =
            [orders, cardAt, cardWidth, place, hitAt, inputs, kept](qsizetype index, const QRectF& area) {
                const orders::OrderModel& order = orders()[index];
                const auto card = cardAt(index, cardWidth(qRound(area.width())));
                const QRectF shown = place(area);
                PaintedParts parts;
                if (inputs.onBump) {
                    const QRectF button = card->button().translated(shown.topLeft());
                    parts.push_back(
                        {.name = card->buttonName(), .area = button, .act = hitAt(index, button.center(), area)});
                }
                if (card->overflow() > 0) {
                    const QRectF content = card->contentArea().translated(shown.topLeft());
                    parts.push_back({.role = PartRole::expander,
                                     .name = card->moreName(),
                                     .area = content,
                                     .checked = kept->scrolled.value(order.id) > 0,
                                     .act = hitAt(index, content.center(), area)});
                }
                return parts;
            },
        // Page Down shows the next part of a long order, as a tap on its content does; Enter is its button.
        .onKey =
            [cardAt, cardWidth, place, hitAt, kept](qsizetype index, const QKeyEvent& key) {
                if (key.key() != Qt::Key_PageDown || key.modifiers() != Qt::NoModifier || !kept->view)
                    return false;
                const QRectF area = kept->view->visualRect(kept->view->model()->index(int(index), 0));
                const auto card = cardAt(index, cardWidth(qRound(area.width())));
                if (card->overflow() <= 0)
                    return false;
                const QRectF content = card->contentArea().translated(place(area).topLeft());
                if (const Callback act = hitAt(index, content.center(), area))
                    act();
                return true;
            },
        .empty = kitchenEmptyLane(inputs.isLoading),
        .fitsContent = mode != CardMode::column,
        .radius = 16,
    };
    if (mode == CardMode::grid)
        options.columns = columnsFor;
    // A grid or a list lies on the page's own colour, painted here: the lane is then opaque, and the page is not
    // painted under it first. Under a card's opaque middle, which its picture covers, nothing is painted at all.
    if (mode != CardMode::column) {
        options.background = [page](QPainter& painter, const QRect& area) { painter.fillRect(area, *page()); };
        options.covers = [shownCard](QPainter& painter, const QRectF& area, qsizetype index) {
            const Untracked untracked;
            const ShownCard shown = shownCard(painter, index, area);
            return coveredBy(painter, shown.corner, *shown.picture);
        };
    }
    if (!mayBump && mode != CardMode::grid) {
        options.onTapAt = nullptr;
        options.parts = nullptr;
    }
    const Node list = ItemList{std::move(options)}.named("cards_" + QString::number(lane));
    auto* view = static_cast<QAbstractItemView*>(list.widget());
    kept->view = view;
    // What is kept of an order ends when the order leaves the lane, so that a long shift keeps only the board's. It
    // is only memory: let go when the frame that shows the change is out and nothing else waits, not in the tap.
    const auto forget = [kept, orders] {
        kept->forgetDue = false;
        const Untracked untracked;
        QSet<QString> shown;
        for (const orders::OrderModel& order : orders())
            shown.insert(order.id);
        const auto gone = [&](auto entry) { return !shown.contains(entry.key()); };
        kept->store.forgetAllBut(shown);
        kept->scrolled.removeIf(gone);
        kept->urgencies.removeIf(gone);
    };
    bind(view, [view, kept, orders, forget] {
        orders();
        if (!std::exchange(kept->forgetDue, true))
            QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, view,
                             forget, Qt::SingleShotConnection);
    });
    bind(view, [view, kept, orders, cardWidth, place, inputs] {
        const qint64 now = inputs.clock();
        const int amber = inputs.amberSeconds();
        const int red = inputs.redSeconds();
        const Untracked untracked;
        const QRect seen = view->viewport()->visibleRegion().boundingRect();
        const QList<orders::OrderModel>& shown = orders();
        for (int row = 0; row < view->model()->rowCount() && row < shown.size(); ++row) {
            const QModelIndex index = view->model()->index(row, 0);
            const QRect area = view->visualRect(index);
            const orders::OrderModel& order = shown[row];
            if (!area.intersects(seen) || index.data(ItemList::idRole).toString() != order.id)
                continue;
            const Urgency urgency = urgencyOf(elapsedOf(order, now), amber, red);
            if (kept->urgencies.value(order.id, urgency) != urgency) {
                view->viewport()->update(area);
                continue;
            }
            // A card not painted at this width yet is painted whole soon anyway.
            const auto card = kept->store.cardOf(order.id, cardWidth(area.width()));
            if (!card) {
                view->viewport()->update(area);
                continue;
            }
            view->viewport()->update(card->timerArea(place(area), kept->scrolled.value(order.id)).toAlignedRect());
        }
    });
    return list;
}

Node laneHeader(int lane, const Prop<int>& count)
{
    const LaneLook& look = laneLooks().at(static_cast<std::size_t>(lane));
    return Row{Box{{.fill = look.color, .radius = 5}}.size(10),
               Label{tr(look.titleKey), {.role = TextRole::section, .maxLines = 1}}.expanded(),
               laneCount(count, look.color)}
        .spacing(10)
        .padding(16, 12);
}

Node column(const BoardInputs& inputs, int lane)
{
    const auto count = [laneOrders = inputs.laneOrders, lane] { return static_cast<int>(laneOrders(lane).size()); };
    return Column{laneHeader(lane, count), Divider{AppColors::divider},
                  Node{laneList(inputs, lane, CardMode::column)}.padding(6, 12).expanded()}
        .decorated({.fill = AppColors::subtleBg, .border = AppColors::borderColor, .radius = 18})
        .named("lane_" + QString::number(lane));
}

} // namespace

const std::array<LaneLook, 3>& laneLooks()
{
    static const std::array<LaneLook, 3> looks{{
        {"newOrders", AppColors::info},
        {"preparing", AppColors::warning},
        {"finished", AppColors::success},
    }};
    return looks;
}

Node laneCount(Prop<int> count, Prop<Color> color)
{
    const auto fill = [color] { return color().withAlpha(AppColors::isDark() ? 0.16 : 0.12); };
    return Label{[count] { return QString::number(count()); },
                 {.role = TextRole::label, .weight = 700, .color = color, .align = Align::center, .ltr = true}}
        .padding(9, 2)
        .minWidth(28)
        .decorated({.fill = fill, .radius = 12});
}

Node kitchenGrid(const BoardInputs& inputs, int lane, bool listMode)
{
    const auto padding = [] { return isPhone() ? Insets::symmetric(12, 12) : Insets::symmetric(24, 16); };
    // Half a gap less at the sides: a grid cell keeps that half around its card.
    const auto gridPadding = [padding] {
        const Insets around = padding();
        return Insets::symmetric(std::max(0.0, around.start.px() - laneGap / 2.0), around.top);
    };
    return Scroll{{.onRefresh = inputs.onRefresh},
                  Column{Node{laneList(inputs, lane, listMode ? CardMode::list : CardMode::grid)}.expanded()}.paddingBy(
                      listMode ? Prop<Insets>{padding} : Prop<Insets>{gridPadding})}
        .named("laneBody_" + QString::number(lane));
}

Node kitchenColumnsBody(const BoardInputs& inputs)
{
    const auto margin = [] { return isPhone() ? 16 : 24; };
    const auto sideBySide = [margin] {
        const int room = screenWidth() - 2 * margin() - 2 * laneGap;
        return room / 3 >= Length(narrowestColumn, Length::Unit::width).px();
    };
    return Keyed{sideBySide, [inputs, margin](bool together) -> Node {
                     if (together) {
                         return Row{column(inputs, 0).expanded(), column(inputs, 1).expanded(),
                                    column(inputs, 2).expanded()}
                             .spacing(laneGap)
                             .align(Align::stretch)
                             .paddingBy([margin] { return Insets::symmetric(margin(), 16); });
                     }
                     const auto width = [margin] {
                         const double room = screenWidth() - 2 * margin() - 2 * laneGap;
                         return Length(std::min(Length(320, Length::Unit::width).px(), room));
                     };
                     return Scroll::horizontal(Row{column(inputs, 0).width(width), column(inputs, 1).width(width),
                                                   column(inputs, 2).width(width)}
                                                   .spacing(laneGap)
                                                   .align(Align::stretch)
                                                   .paddingBy([margin] { return Insets::symmetric(margin(), 16); }));
                 }};
}

Node kitchenEmptyLane(Prop<bool> isLoading)
{
    // One placeholder whose words follow the loading flag: a poll builds nothing anew.
    return EmptyState{{.icon = [isLoading] { return isLoading() ? Icons::hourglassEmpty : Icons::restaurant; },
                       .title = [isLoading] { return tr(isLoading() ? "loading" : "kitchenEmpty")(); }}}
        .named("emptyLane");
}

Node waitLegend(Prop<int> amberMinutes, Prop<int> redMinutes)
{
    const auto pill = [](const Text& text, Prop<Color> color, Prop<Color> fill) {
        return Label{text, {.role = TextRole::caption, .weight = 600, .color = color, .maxLines = 1}}
            .padding(10, 4)
            .decorated({.fill = fill, .radius = 12});
    };
    const Text under = [amberMinutes] { return tr("kitchenWaitUnder").with("n", amberMinutes())(); };
    const Text between = [amberMinutes, redMinutes] {
        return tr("kitchenWaitBetween").with("a", amberMinutes()).with("b", redMinutes())();
    };
    const Text over = [redMinutes] { return tr("kitchenWaitOver").with("n", redMinutes())(); };
    return Wrap{
        Row{Icon{Icons::infoOutlined, 18_sp, AppColors::secondaryText},
            Label{tr("kitchenAcceptedOnlyHint"), {.role = TextRole::caption, .color = AppColors::secondaryText}}}
            .spacing(6),
        Spacer{},
        Row{Label{tr("kitchenWaitLegend"), {.role = TextRole::caption, .weight = 600, .color = AppColors::labelColor}},
            pill(under, AppColors::secondaryText, AppColors::divider),
            pill(between, AppColors::warning, AppColors::warningBg), pill(over, AppColors::danger, AppColors::dangerBg)}
            .spacing(8),
    }
        .spacing(12, 8)
        .padding(24, 8)
        .named("waitLegend");
}

} // namespace vantrel::kitchen
