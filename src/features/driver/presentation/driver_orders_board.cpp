#include "features/driver/presentation/driver_orders_board.h"

#include "core/utils/dates.h"
#include "shared/kit/item_list.h"

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPixmap>
#include <QPointer>

namespace vantrel::driver {
namespace {

constexpr int cardGap = 14;
constexpr int maxColumns = 4;
constexpr Length cardRadius = 16;
/// Each row leaves room for its card's shadow at the sides, and the board's padding and gaps make up for it.
constexpr int reach = DriverOrderCard::shadowReach;
constexpr int minimumRowWidth = 120;
/// Pictures of the cards painted last, in bytes: enough for a screenful of cards on a large window.
constexpr qsizetype pictureBudget = qsizetype{32} << 20;

QRectF cardIn(const QRectF& row)
{
    return row.adjusted(reach, 0, -reach, 0);
}

int cardWidthIn(int rowWidth)
{
    return std::max(rowWidth - 2 * reach, 1);
}

/// What the layout of a card hangs on besides the order and the width.
struct LookKey {
    QString language = languageCode();
    double scale = (16_sp).px();

    bool operator==(const LookKey&) const = default;
};

/// What a screen reader says a button of the card does.
QString nameOf(CardButton button, bool starts)
{
    switch (button) {
    case CardButton::none: return {};
    case CardButton::call: return tr("callCustomer")();
    case CardButton::navigate:
    case CardButton::getDirections: return tr("getDirections")();
    case CardButton::viewOnMap: return tr("viewOnMap")();
    case CardButton::details: return tr("details")();
    case CardButton::primary: break;
    }
    return tr(starts ? "startDelivering" : "markDelivered")();
}

} // namespace

struct DriverOrdersBoard::Cached {
    DriverOrder order;
    LookKey look;
    QString label;
    /// Laid out at the last few widths asked for: a layout pass may measure at more than one.
    std::vector<std::pair<int, std::unique_ptr<DriverOrderCard>>> cards;
    /// The cards of the order as it was before it changed, whose texts a new card at the same width takes over.
    std::vector<std::pair<int, std::unique_ptr<DriverOrderCard>>> replaced;
    /// The still parts, painted once for the width, pixel ratio and theme.
    QPixmap picture;
    int pictureWidth = -1;
    double pictureRatio = 0;
    bool pictureDark = false;
    /// The card as it reads once its delivery has started, laid out and pictured while the loop was idle: the tap on
    /// its start button then only shows it.
    std::shared_ptr<Cached> started;
};

int DriverOrdersBoard::columnsAt(int width)
{
    return std::clamp((width - 2 * cardGap) / 280, 1, maxColumns);
}

DriverOrdersBoard::DriverOrdersBoard(Options options) : options_(std::move(options))
{
    setObjectName(options_.placeholders ? "driverSkeletonCards" : "driverCards");
    // The lists follow the orders only when they change: a poll that brings the same board repaints nothing.
    bind(this, [this] {
        QList<DriverOrder> next = options_.orders();
        const Untracked untracked;
        // The board's copy is often the last of the orders that a poll replaced, and freeing them all takes a while.
        QList<DriverOrder> before = orders_.get();
        if (!orders_.set(std::move(next)))
            return;
        goneOrders_.push_back(std::move(before));
        QSet<QString> kept;
        for (const DriverOrder& order : orders_.get())
            kept.insert(order.id);
        for (auto entry = cards_.begin(); entry != cards_.end();) {
            if (kept.contains(entry.key())) {
                ++entry;
                continue;
            }
            goneCards_.push_back(std::move(entry.value()));
            entry = cards_.erase(entry);
        }
        releaseWhenIdle();
    });
    if (options_.now) {
        bind(this, [this] {
            options_.now->get();
            const Untracked untracked;
            repaintBadges();
        });
    }

    if (options_.isDriverView) {
        column(0).padding({cardGap - reach, cardGap, cardGap - reach, 0}).upTo(560_w).attachTo(this);
        return;
    }
    Row columns;
    for (int index = 0; index < maxColumns; ++index)
        columns.add(column(index).expanded().visible([this, index] { return index < columns_(); }));
    columns.spacing(cardGap - 2 * reach)
        .align(Align::start)
        .padding({cardGap - reach, cardGap, cardGap - reach, 0})
        .attachTo(this);
}

DriverOrdersBoard::~DriverOrdersBoard() = default;

void DriverOrdersBoard::resizeEvent(QResizeEvent* event)
{
    View::resizeEvent(event);
    if (!options_.isDriverView)
        columns_.set(columnsAt(width()));
}

qsizetype DriverOrdersBoard::orderIndex(int column, qsizetype row) const
{
    return column + row * (options_.isDriverView ? 1 : columns_.get());
}

Node DriverOrdersBoard::column(int index)
{
    const auto orderAt = [this, index](qsizetype row) -> const DriverOrder& {
        return orders_.get()[orderIndex(index, row)];
    };
    ItemList::Options list{
        .label = tr("driverTitle"),
        .count =
            [this, index] {
                const qsizetype count = orders_().size();
                const int columns = options_.isDriverView ? 1 : columns_();
                return index < columns ? (count - index + columns - 1) / columns : qsizetype{0};
            },
        .describe =
            [this, orderAt](qsizetype row) {
                Cached& cached = cachedFor(orderAt(row));
                if (cached.label.isEmpty())
                    cached.label = describeCard(cached.order, options_.isDriverView);
                return ItemList::Row{cached.order.id, cached.label};
            },
        .heightOf =
            [this, orderAt](qsizetype row, int width) {
                // A list not laid out yet is measured at no width: words one to a line would cost a layout each.
                if (width < minimumRowWidth)
                    return cardGap;
                return cardFor(orderAt(row), cardWidthIn(width)).height() + cardGap;
            },
        .paint =
            [this, orderAt, index](QPainter& painter, const QRectF& area, qsizetype row) {
                const DriverOrder& order = orderAt(row);
                const QAbstractItemView* view = lists_.at(index);
                const bool chosen = view->hasFocus() && view->currentIndex().row() == row && selectedId_ == order.id;
                paintCard(painter, area, order, chosen ? selected_ : CardButton::none);
            },
        .fitsContent = true,
        .radius = cardRadius,
    };
    if (!options_.placeholders) {
        // A copy of the order for each handler: the board may change while a dialog asks.
        list.onTapAt = [this, orderAt](qsizetype row, QPointF at, const QRectF& area) {
            const DriverOrder order = orderAt(row);
            CardButton button = CardButton::primary;
            if (area.contains(at))
                button = cardFor(order, cardWidthIn(qRound(area.width()))).buttonAt(cardIn(area), at);
            else if (selectedId_ == order.id && selected_ != CardButton::none)
                button = selected_;
            tapped(order, button);
        };
        // Each button on the card, named with its order, does what a tap on it does.
        list.parts = [this, orderAt, index](qsizetype row, const QRectF& area) {
            const DriverOrder& order = orderAt(row);
            const DriverOrderCard& card = cardFor(order, cardWidthIn(qRound(area.width())));
            const bool starts = options_.isDriverView && !order.isDelivering();
            const QString subject = "#" + order.number();
            const QAbstractItemView* view = lists_.at(index);
            // The button that the arrows picked, where the focus is: as it is painted.
            const bool onCard = view->hasFocus() && view->currentIndex().row() == row && selectedId_ == order.id;
            PaintedParts parts;
            for (const CardButton button : card.buttons()) {
                parts.push_back({.name = actingOn(nameOf(button, starts), subject)(),
                                 .area = card.buttonIn(cardIn(area), button),
                                 .focused = onCard && selected_ == button,
                                 .act = [this, order, button] { tapped(order, button); }});
            }
            return parts;
        };
        list.onKey = [this, orderAt, index](qsizetype row, const QKeyEvent& key) {
            return keyed(orderAt(row), key, lists_.at(index));
        };
    }
    const Node node = ItemList{std::move(list)}.named(
        (options_.placeholders ? "driverSkeletonColumn" : "driverColumn") + QString::number(index));
    lists_.push_back(static_cast<QAbstractItemView*>(node.widget()));
    return node;
}

DriverOrdersBoard::Cached& DriverOrdersBoard::cachedFor(const DriverOrder& order) const
{
    auto& cached = cards_[order.id];
    const LookKey look;
    if (cached && cached->order == order && cached->look == look)
        return *cached;
    if (cached && cached->started && cached->started->look == look && cached->started->order == order) {
        std::shared_ptr<Cached> started = std::move(cached->started);
        startedAhead_.removeOne(order.id);
        goneCards_.push_back(std::exchange(cached, std::move(started)));
        if (!cached->picture.isNull())
            keepPicture(order.id);
        releaseWhenIdle();
        return *cached;
    }
    auto next = std::make_shared<Cached>(Cached{.order = order, .look = look});
    // A change of stage leaves most of a card's texts as they were; a change of language or scale leaves none.
    if (cached && cached->look == look)
        next->replaced = std::move(cached->cards);
    cached = std::move(next);
    return *cached;
}

const DriverOrderCard& DriverOrdersBoard::cardFor(const DriverOrder& order, int width) const
{
    return cardOf(cachedFor(order), width);
}

const DriverOrderCard& DriverOrdersBoard::cardOf(Cached& cached, int width) const
{
    constexpr std::size_t widthsKept = 3;
    const DriverOrder& order = cached.order;
    if (cached.label.isEmpty())
        cached.label = describeCard(order, options_.isDriverView);
    auto& cards = cached.cards;
    const auto atWidth = [width](auto& laidOut) {
        return std::ranges::find(laidOut, width, &std::pair<int, std::unique_ptr<DriverOrderCard>>::first);
    };
    if (const auto found = atWidth(cards); found != cards.end())
        return *found->second;
    if (cards.size() == widthsKept)
        cards.erase(cards.begin());
    std::unique_ptr<DriverOrderCard> replaced;
    if (const auto before = atWidth(cached.replaced); before != cached.replaced.end()) {
        replaced = std::move(before->second);
        cached.replaced.erase(before);
    }
    cards.emplace_back(width, std::make_unique<DriverOrderCard>(order, options_.isDriverView, width, replaced.get()));
    return *cards.back().second;
}

void DriverOrdersBoard::paintCard(QPainter& painter, const QRectF& row, const DriverOrder& order,
                                  CardButton selected) const
{
    const QRectF area = cardIn(row);
    const int width = qRound(area.width());
    Cached& cached = cachedFor(order);
    const DriverOrderCard& card = cardOf(cached, width);
    const QPixmap& picture = pictureOf(cached, card, width, painter.device()->devicePixelRatioF());
    const QPointF corner{area.left() - reach, area.top() - reach};
    if (options_.placeholders) {
        painter.save();
        painter.setOpacity(0.5);
        painter.drawPixmap(corner, picture);
        painter.restore();
        return;
    }
    painter.drawPixmap(corner, picture);
    card.paintLive(painter, area, ageOf(order), selected);
    prepareAheadWhenIdle();
}

const QPixmap& DriverOrdersBoard::pictureOf(Cached& cached, const DriverOrderCard& card, int width, double ratio,
                                            bool shown) const
{
    const bool dark = AppColors::isDark();
    if (cached.picture.isNull() || cached.pictureWidth != width || cached.pictureRatio != ratio ||
        cached.pictureDark != dark) {
        QPixmap picture{QSize{qCeil((width + 2 * reach) * ratio), qCeil((card.height() + 2 * reach) * ratio)}};
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter onto{&picture};
        onto.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        card.paintStill(onto, QRectF{double(reach), double(reach), double(width), double(card.height())});
        onto.end();
        if (!cached.picture.isNull())
            gonePictures_.push_back(std::move(cached.picture));
        cached.picture = std::move(picture);
        cached.pictureWidth = width;
        cached.pictureRatio = ratio;
        cached.pictureDark = dark;
        if (shown)
            keepPicture(cached.order.id);
        releaseWhenIdle();
    }
    return cached.picture;
}

void DriverOrdersBoard::prepareAheadWhenIdle() const
{
    if (std::exchange(aheadDue_, true))
        return;
    whenLoopIdle([board = QPointer{const_cast<DriverOrdersBoard*>(this)}] {
        if (!board)
            return;
        board->aheadDue_ = false;
        board->prepareAhead();
    });
}

void DriverOrdersBoard::prepareAhead() const
{
    if (options_.placeholders || !window()->isVisible())
        return;
    const Look::Scope scope{builtUnder_};
    const Untracked untracked;
    const QList<DriverOrder>& orders = orders_.get();
    QStringList startable;
    // The cards that start below those in sight, within the height of the tallest of them: what slides up when a
    // card in sight leaves, or comes in with a short scroll. Of the cards in sight, those that a tap sends out for
    // delivery are also readied as they will read then: a tap comes only once the loop has rested.
    forEachListInSight([&](int column, QAbstractItemView& list, const QRect& seen) {
        const double ratio = list.viewport()->devicePixelRatioF();
        int reachBelow = 0;
        for (int row = 0; row < list.model()->rowCount(); ++row) {
            const QRect area = list.visualRect(list.model()->index(row, 0));
            if (area.bottom() < seen.top())
                continue;
            const qsizetype at = orderIndex(column, row);
            const bool inSight = area.top() <= seen.bottom();
            if (inSight)
                reachBelow = std::max(reachBelow, area.height());
            else if (area.top() > seen.bottom() + reachBelow)
                break;
            if (at >= orders.size())
                break;
            const int width = qRound(cardIn(QRectF{area}).width());
            Cached& cached = cachedFor(orders[at]);
            const DriverOrderCard& card = cardOf(cached, width);
            if (!inSight)
                pictureOf(cached, card, width, ratio);
            if (inSight && card.startsDelivery()) {
                prepareStart(cached, width, ratio);
                startable.append(cached.order.id);
            }
        }
    });
    // Only the cards in sight stay readied: the others would each hold a picture for a tap that cannot reach them.
    for (const QString& id : std::exchange(startedAhead_, startable)) {
        if (startable.contains(id))
            continue;
        if (const auto found = cards_.constFind(id); found != cards_.cend() && *found && (*found)->started)
            goneCards_.push_back(std::move((*found)->started));
    }
    releaseWhenIdle();
}

void DriverOrdersBoard::prepareStart(Cached& cached, int width, double ratio) const
{
    // As the repository marks the order while it tells the server.
    DriverOrder started = cached.order.copyWith(std::nullopt, QStringLiteral("delivering"));
    if (!cached.started || cached.started->look != cached.look || cached.started->order != started)
        cached.started = std::make_shared<Cached>(Cached{.order = std::move(started), .look = cached.look});
    Cached& ahead = *cached.started;
    pictureOf(ahead, cardOf(ahead, width), width, ratio, false);
}

void DriverOrdersBoard::releaseWhenIdle() const
{
    if ((goneCards_.empty() && gonePictures_.empty() && goneOrders_.empty()) || std::exchange(releaseDue_, true))
        return;
    QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
        [this] {
            releaseDue_ = false;
            goneCards_.clear();
            gonePictures_.clear();
            goneOrders_.clear();
        },
        Qt::SingleShotConnection);
}

void DriverOrdersBoard::keepPicture(const QString& id) const
{
    pictured_.removeAll(id);
    pictured_.append(id);
    qsizetype bytes = 0;
    // The latest first: once the budget is spent, the older pictures go.
    for (qsizetype at = pictured_.size() - 1; at >= 0; --at) {
        const auto found = cards_.constFind(pictured_[at]);
        if (found == cards_.cend() || !*found || (*found)->picture.isNull()) {
            pictured_.removeAt(at);
            continue;
        }
        QPixmap& picture = (*found)->picture;
        bytes += qsizetype{picture.width()} * picture.height() * 4;
        if (bytes > pictureBudget && pictured_[at] != id) {
            gonePictures_.push_back(std::exchange(picture, QPixmap{}));
            pictured_.removeAt(at);
        }
    }
}

qint64 DriverOrdersBoard::ageOf(const DriverOrder& order) const
{
    if (!options_.now)
        return 0;
    const Untracked untracked;
    return orderAgeSeconds(order.time, options_.now->get());
}

void DriverOrdersBoard::tapped(const DriverOrder& order, CardButton button)
{
    const CardActions& on = options_.actions;
    const auto call = [&order](const OrderHandler& handler) {
        if (handler)
            handler(order);
    };
    switch (button) {
    case CardButton::none: return;
    case CardButton::call: return call(on.onCall);
    case CardButton::navigate:
    case CardButton::getDirections: return call(on.onNavigate);
    case CardButton::viewOnMap: return call(on.onViewOnMap);
    case CardButton::details: return call(on.onDetails);
    case CardButton::primary: break;
    }
    call(options_.isDriverView && !order.isDelivering() ? on.onStartDelivering : on.onMarkDelivered);
}

bool DriverOrdersBoard::keyed(const DriverOrder& order, const QKeyEvent& key, QAbstractItemView* list)
{
    if (key.modifiers() != Qt::NoModifier || (key.key() != Qt::Key_Left && key.key() != Qt::Key_Right))
        return false;
    const QList<CardButton>& buttons = cardFor(order, cardWidthIn(list->viewport()->width())).buttons();
    if (buttons.isEmpty())
        return false;
    // Along the reading direction: in Arabic the next button lies to the left.
    const bool forward = (key.key() == Qt::Key_Right) != Look::current().isArabic();
    const CardButton current = selectedId_ == order.id ? selected_ : CardButton::none;
    qsizetype at = buttons.indexOf(current == CardButton::none ? CardButton::primary : current);
    if (current != CardButton::none)
        at = std::clamp<qsizetype>(at + (forward ? 1 : -1), 0, buttons.size() - 1);
    selectedId_ = order.id;
    selected_ = buttons.at(at);
    list->viewport()->update();
    accessibility::focusMovedWithin(list);
    return true;
}

void DriverOrdersBoard::repaintBadges() const
{
    forEachListInSight([this](int column, QAbstractItemView& list, const QRect& seen) {
        for (QModelIndex row = list.indexAt(seen.topLeft()); row.isValid(); row = row.siblingAtRow(row.row() + 1)) {
            const QRect area = list.visualRect(row);
            if (area.top() > seen.bottom())
                break;
            const qsizetype at = orderIndex(column, row.row());
            if (at >= orders_.get().size())
                break;
            const QRectF badge = cardFor(orders_.get()[at], cardWidthIn(area.width())).badgeIn(cardIn(QRectF{area}));
            if (!badge.isEmpty())
                list.viewport()->update(badge.toAlignedRect().adjusted(-1, -1, 1, 1));
        }
    });
}

void DriverOrdersBoard::forEachListInSight(
    const std::function<void(int column, QAbstractItemView& list, const QRect& seen)>& visit) const
{
    for (std::size_t index = 0; index < lists_.size(); ++index) {
        QAbstractItemView* list = lists_[index];
        if (!list->isVisible())
            continue;
        // Under a dialog's veil the cards still show.
        const QRect seen = partInSight(*list->viewport());
        if (!seen.isEmpty())
            visit(static_cast<int>(index), *list, seen);
    }
}

std::optional<std::pair<QAbstractItemView*, QRect>> DriverOrdersBoard::rowOf(const QString& orderId) const
{
    const QList<DriverOrder>& orders = orders_.get();
    const auto found = std::ranges::find(orders, orderId, &DriverOrder::id);
    if (found == orders.end())
        return std::nullopt;
    const qsizetype at = found - orders.begin();
    const int columns = options_.isDriverView ? 1 : columns_.get();
    QAbstractItemView* list = lists_.at(at % columns);
    return std::pair{list, list->visualRect(list->model()->index(static_cast<int>(at / columns), 0))};
}

std::optional<std::pair<QAbstractItemView*, QRect>> DriverOrdersBoard::buttonOf(const QString& orderId,
                                                                                CardButton button) const
{
    const auto row = rowOf(orderId);
    if (!row)
        return std::nullopt;
    const DriverOrder& order = *std::ranges::find(orders_.get(), orderId, &DriverOrder::id);
    const QRectF shown = cardFor(order, cardWidthIn(row->second.width())).buttonIn(cardIn(QRectF{row->second}), button);
    if (shown.isEmpty())
        return std::nullopt;
    return std::pair{row->first, shown.toAlignedRect()};
}

std::optional<std::pair<QAbstractItemView*, QRect>> DriverOrdersBoard::badgeOf(const QString& orderId) const
{
    const auto row = rowOf(orderId);
    if (!row)
        return std::nullopt;
    const DriverOrder& order = *std::ranges::find(orders_.get(), orderId, &DriverOrder::id);
    const QRectF shown = cardFor(order, cardWidthIn(row->second.width())).badgeIn(cardIn(QRectF{row->second}));
    if (shown.isEmpty())
        return std::nullopt;
    return std::pair{row->first, shown.toAlignedRect()};
}

} // namespace vantrel::driver
