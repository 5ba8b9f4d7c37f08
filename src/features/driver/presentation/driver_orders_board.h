#pragma once

#include "features/driver/presentation/driver_order_card.h"
#include "shared/ui.h"

#include <QDateTime>

class QAbstractItemView;

namespace vantrel::driver {

/// What the board's host does with a card's actions; each is given the card's order.
struct CardActions {
    OrderHandler onStartDelivering;
    OrderHandler onMarkDelivered;
    OrderHandler onDetails;
    OrderHandler onCall;
    OrderHandler onNavigate;
    OrderHandler onViewOnMap;
};

/// The cards of a board on the kit's list: one column for a driver, up to four for managers, one per 280 pixels.
/// Only the cards in sight are painted, and the minute's tick repaints only their age badges. The arrow keys choose
/// among the focused card's buttons, and Enter or Space presses the chosen one, the next step unless another.
class DriverOrdersBoard : public View {
public:
    struct Options {
        std::function<QList<DriverOrder>()> orders;
        bool isDriverView = true;
        /// Only the age badges follow it.
        const Var<QDateTime>* now = nullptr;
        CardActions actions;
        /// Stand-ins while the first fetch runs: painted faded under a moving shine, never tapped.
        bool placeholders = false;
    };
    explicit DriverOrdersBoard(Options options);
    ~DriverOrdersBoard() override;

    /// Managers' columns at the board's width: one per 280 after the padding, from one to four.
    static int columnsAt(int width);

    /// Where the button of the order's card lies, in the viewport of the list that shows it; for tests.
    std::optional<std::pair<QAbstractItemView*, QRect>> buttonOf(const QString& orderId, CardButton button) const;
    /// Where the age badge of the order's card lies, the same way.
    std::optional<std::pair<QAbstractItemView*, QRect>> badgeOf(const QString& orderId) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Cached;

    Node column(int index);
    qsizetype orderIndex(int column, qsizetype row) const;
    /// What the board keeps of the order as it is now.
    Cached& cachedFor(const DriverOrder& order) const;
    const DriverOrderCard& cardFor(const DriverOrder& order, int width) const;
    const DriverOrderCard& cardOf(Cached& cached, int width) const;
    void paintCard(QPainter& painter, const QRectF& row, const DriverOrder& order, CardButton selected) const;
    /// The card's still parts at the width, pixel ratio and the theme now, painted again only when one changed. A
    /// picture of a card not `shown` yet counts for the budget once it is.
    const QPixmap& pictureOf(Cached& cached, const DriverOrderCard& card, int width, double ratio,
                             bool shown = true) const;
    /// Lays out and pictures the card as it reads once its delivery starts.
    void prepareStart(Cached& cached, int width, double ratio) const;
    /// Once the frame is out and nothing else waits, pictures the cards that a card leaving the sight brings into it,
    /// and readies the cards that a tap can send out for delivery as they will read then.
    void prepareAheadWhenIdle() const;
    void prepareAhead() const;
    /// Lets the memory of orders, cards and pictures that went go once nothing else waits, not in the touch that let
    /// them go.
    void releaseWhenIdle() const;
    /// Keeps the card's picture among the latest, and lets the oldest go past the budget.
    void keepPicture(const QString& id) const;
    void tapped(const DriverOrder& order, CardButton button);
    bool keyed(const DriverOrder& order, const QKeyEvent& key, QAbstractItemView* list);
    void repaintBadges() const;
    /// Each list with some of it in sight, with its column and what of its viewport is in sight.
    void
    forEachListInSight(const std::function<void(int column, QAbstractItemView& list, const QRect& seen)>& visit) const;
    qint64 ageOf(const DriverOrder& order) const;
    /// The list that shows the order's card, and the card's row in it.
    std::optional<std::pair<QAbstractItemView*, QRect>> rowOf(const QString& orderId) const;

    Options options_;
    Var<QList<DriverOrder>> orders_;
    Var<int> columns_{1};
    std::vector<QAbstractItemView*> lists_;
    mutable QHash<QString, std::shared_ptr<Cached>> cards_;
    /// The cards with a picture, the latest last.
    mutable QStringList pictured_;
    /// The cards readied as they read once started.
    mutable QStringList startedAhead_;
    /// What the board no longer shows, until the loop is idle.
    mutable std::vector<std::shared_ptr<Cached>> goneCards_;
    mutable std::vector<QPixmap> gonePictures_;
    mutable std::vector<QList<DriverOrder>> goneOrders_;
    mutable bool releaseDue_ = false;
    mutable bool aheadDue_ = false;
    Look& builtUnder_ = Look::current();
    /// The keyboard's choice among the buttons of one card.
    QString selectedId_;
    CardButton selected_ = CardButton::none;
};

} // namespace vantrel::driver
