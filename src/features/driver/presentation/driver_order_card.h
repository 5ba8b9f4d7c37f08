#pragma once

#include "features/driver/domain/driver_order.h"

#include <QList>
#include <QPointF>
#include <QRectF>

#include <functional>
#include <memory>

class QPainter;

namespace vantrel::driver {

using OrderHandler = std::function<void(const DriverOrder&)>;

/// What a tap on a card can reach.
enum class CardButton { none, call, navigate, viewOnMap, getDirections, primary, details };

/// One delivery order laid out as a card at one width: who and where, what, how much to collect, how long ago, and
/// the next step. It is measured once under the current look and decides nothing: the board paints it, asks it
/// where a tap landed and hands every action to its host.
class DriverOrderCard {
public:
    /// A card that `replaced` showed the order before it changed gives up the texts that stay, laid out already.
    DriverOrderCard(const DriverOrder& order, bool isDriverView, int width, DriverOrderCard* replaced = nullptr);
    ~DriverOrderCard();
    DriverOrderCard(const DriverOrderCard&) = delete;
    DriverOrderCard& operator=(const DriverOrderCard&) = delete;

    /// How far its shadow reaches beyond the card's edges.
    static constexpr int shadowReach = 6;

    int height() const;
    /// Paints the card into `area`, as wide as it was laid out for. Only the age badge reads `ageSeconds`;
    /// `selected` is outlined as the keyboard's choice.
    void paint(QPainter& painter, const QRectF& area, qint64 ageSeconds, CardButton selected = CardButton::none) const;
    /// All but the age badge and the keyboard's choice, which change without the order: a picture can keep it.
    void paintStill(QPainter& painter, const QRectF& area) const;
    void paintLive(QPainter& painter, const QRectF& area, qint64 ageSeconds, CardButton selected) const;
    /// Where the age badge lies when the card is painted into `area`; empty without an age line.
    QRectF badgeIn(const QRectF& area) const;
    QRectF buttonIn(const QRectF& area, CardButton button) const;
    CardButton buttonAt(const QRectF& area, QPointF at) const;
    /// The buttons the card offers, in reading order.
    const QList<CardButton>& buttons() const;
    /// The primary button starts the delivery rather than hand the order over.
    bool startsDelivery() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

/// What a screen reader says of a card: the number, who and where, what, the stage, the amount and the next step.
QString describeCard(const DriverOrder& order, bool isDriverView);
/// The address's building, floor and apartment, and its extra directions on a second line.
QString addressDetails(const DriverAddress& address);
/// The count of items and up to three of their names.
QString itemsSummary(const DriverOrder& order, const QString& languageCode);
/// "sinceMinutes" or "sinceHours", filled.
QString ageText(qint64 seconds);

} // namespace vantrel::driver
