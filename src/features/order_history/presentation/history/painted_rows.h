#pragma once

#include "features/orders/domain/order_model.h"

#include <QRectF>

#include <memory>
#include <optional>

class QPainter;

/// The history's rows as the kit's list paints them: laid out for a width, then painted into the row's area.
namespace vantrel::order_history {

/// One row of the history table, in the grid of its header.
class TableRowLook {
public:
    TableRowLook(const orders::OrderModel& order, bool showBranch, double width);
    ~TableRowLook();

    int height() const;
    void paint(QPainter& painter, const QRectF& area) const;
    /// Where the status menu opens on a tap, in the row's area; none for an order without status actions.
    std::optional<QRectF> statusCell(const QRectF& area) const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

/// One order of a phone's day card. Its place in the card rounds the card's first and last corners; the height
/// does not depend on it, so a row that stops being the last is not measured again.
class PhoneRowLook {
public:
    struct Place {
        bool first = false;
        bool last = false;

        bool operator==(const Place&) const = default;
    };
    PhoneRowLook(const orders::OrderModel& order, bool showBranch, Place place, double width);
    ~PhoneRowLook();

    int height() const;
    void paint(QPainter& painter, const QRectF& area) const;
    std::optional<QRectF> statusCell(const QRectF& area) const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

/// A day's header over its card: "today · 14 March" and the count of its orders.
class DayHeaderLook {
public:
    DayHeaderLook(const QString& title, const QString& count, bool firstDay, double width);
    ~DayHeaderLook();

    int height() const;
    void paint(QPainter& painter, const QRectF& area) const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

/// What a screen reader says of a row, which also names everything a row shows.
QString spokenOrder(const orders::OrderModel& order, bool showBranch);

} // namespace vantrel::order_history
