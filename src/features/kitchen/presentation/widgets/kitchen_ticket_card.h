#pragma once

#include "core/theme/app_decor.h"
#include "features/orders/domain/order_model.h"
#include "shared/kit/icons.h"
#include "shared/kit/text_layout.h"

#include <QRectF>

#include <optional>
#include <vector>

class QPainter;

namespace vantrel::kitchen {

/// How long an order has waited, against the board's thresholds.
enum class Urgency { onTime, warning, late };

/// `late` from `red` seconds on, else `warning` from `amber` on.
Urgency urgencyOf(qint64 elapsedSeconds, int amberSeconds, int redSeconds);
/// "4:07", "59:59", "1:00:00": always in ASCII digits, left to right.
QString waitingTimeText(qint64 elapsedSeconds);

/// One order on the kitchen board, meant to be read across a kitchen: its number, its wait, its lines and one large
/// button that moves it on. It is laid out once for a width and painted by the lane's list, so a second that passes
/// repaints only what the clock changes and builds nothing.
class KitchenTicketCard {
public:
    struct Inputs {
        orders::OrderModel order;
        /// Its position on the whole board, oldest first; 0 for none.
        int boardNumber = 0;
        bool showBranch = false;
        /// Without it the card has no button.
        bool hasAction = false;
        /// As tall as its content; otherwise `cellHeight` high, with its content scrolling above the button.
        bool fitContent = true;
        int cellHeight = 0;

        bool operator==(const Inputs&) const = default;
    };

    /// Narrower than this, every size takes its compact step.
    static constexpr Length compactBelow = 260_w;

    /// Laid out at `width`, for the current look and language.
    KitchenTicketCard(Inputs inputs, int width);

    const Inputs& inputs() const { return inputs_; }
    int width() const { return width_; }
    /// The language it was laid out in.
    const QString& language() const { return language_; }
    int height() const { return height_; }
    bool isCompact() const { return compact_; }

    /// The button's place, in the card's own coordinates and the window's direction; empty without one.
    QRectF button() const;
    /// How far the content of a card in a fixed cell can scroll; 0 when it fits.
    double overflow() const;
    /// Of the content above the button, in the card's own coordinates.
    QRectF contentArea() const;

    /// Where the timer stands when the card is at `place`, its content moved up by `scrolled`: all that a second
    /// that passes repaints, unless the urgency changes.
    QRectF timerArea(const QRectF& place, double scrolled = 0) const;

    /// Into `place`; its content moved up by `scrolled` in a fixed cell. Only what meets `dirty` is painted, when
    /// it is given.
    void paint(QPainter& painter, const QRectF& place, qint64 elapsedSeconds, Urgency urgency, double scrolled = 0,
               const QRectF& dirty = {}) const;
    /// `paint` in two halves, for a card kept as a picture: all that stays while the clock runs, without the shadow
    /// around the card; and the clock with what lies over it, the fade of a cut content, painted over that.
    void paintStill(QPainter& painter, const QRectF& place, Urgency urgency, double scrolled = 0,
                    const QRectF& dirty = {}) const;
    void paintClock(QPainter& painter, const QRectF& place, qint64 elapsedSeconds, Urgency urgency,
                    double scrolled = 0) const;
    /// `paintClock` in its two halves: the clock alone, and the fade and the mark of a cut content over it.
    void paintTime(QPainter& painter, const QRectF& place, qint64 elapsedSeconds, Urgency urgency,
                   double scrolled = 0) const;
    void paintCut(QPainter& painter, const QRectF& place, double scrolled = 0) const;
    /// The look of the card's surface, its shadow included.
    static Decoration surfaceOf(Urgency urgency);

    /// What a screen reader says of the card: all that it shows but the clock.
    static QString spoken(const Inputs& inputs, const QString& language);
    /// What its button says and what it acts on, such as "Start preparing #102", for a reader; empty without one.
    QString buttonName() const;
    /// What a reader hears of the control that shows the rest of a long order, such as "More #102".
    QString moreName() const;

private:
    /// A box, a text or an icon, placed left to right in the card; painted mirrored in Arabic.
    struct Piece {
        QRectF area;
        std::optional<Decoration> box;
        std::optional<TextBlock> text;
        Color ink;
        Icons icon = Icons::none;
        Length iconSize;
        /// A delivery platform's logo.
        QString logoOf;
        /// Of a piece that keeps its place left to right inside this area, which is mirrored as a whole.
        std::optional<QRectF> leftToRightIn;
    };

    double layHeadline(double top);
    double layChips(double top);
    double layLine(double top, const orders::OrderItemModel& item);
    double layNote(double top, double start, double room, Icons icon, const QString& text, const TextStyle& style,
                   bool bordered);
    void add(Piece piece);
    void paintPiece(QPainter& painter, const Piece& piece, const QRectF& card, QPointF offset,
                    const QRectF& dirty) const;
    void paintTimer(QPainter& painter, const QRectF& card, QPointF offset, qint64 elapsedSeconds,
                    Urgency urgency) const;
    void paintButton(QPainter& painter, const QRectF& card) const;

    Inputs inputs_;
    QString language_;
    int width_;
    bool compact_;
    double padding_;
    double gap_;
    int height_ = 0;
    /// Where the content ends, before the button.
    double contentBottom_ = 0;
    std::vector<Piece> pieces_;
    /// The timer's slot: the pill stands at its end and grows toward its start.
    QRectF timer_;
    QRectF button_;
    /// The clock's text as last painted, laid out: a paint within the same second shapes nothing.
    mutable std::optional<TextBlock> clock_;
};

} // namespace vantrel::kitchen
