#pragma once

#include "features/orders/domain/order_model.h"

#include "core/theme/responsive.h"

#include <QHash>
#include <QRectF>

#include <memory>
#include <optional>

class QPainter;

/// The history's rows as the kit's list paints them: laid out for a width, then painted into the row's area.
namespace vantrel::order_history {

/// The words that an order's row shows and its spoken line says too, formatted once for both.
struct OrderWords {
    explicit OrderWords(const orders::OrderModel& order);

    QString number;
    std::optional<QString> customer;
    QString time;
    QString payment;
    QString total;
};

/// One row of the history table, in the grid of its header.
class TableRowLook {
public:
    TableRowLook(const orders::OrderModel& order, bool showBranch, double width);
    TableRowLook(const orders::OrderModel& order, const OrderWords& words, bool showBranch, double width);
    TableRowLook(TableRowLook&&) noexcept;
    ~TableRowLook();

    int height() const;
    void paint(QPainter& painter, const QRectF& area) const;
    /// Where the status menu opens on a tap, in the row's area; none for an order without status actions.
    std::optional<QRectF> statusCell(const QRectF& area) const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

/// The card of one order on widths too narrow for the table.
class TileLook {
public:
    TileLook(const orders::OrderModel& order, bool showBranch, double width);
    TileLook(const orders::OrderModel& order, const OrderWords& words, bool showBranch, double width);
    TileLook(TileLook&&) noexcept;
    ~TileLook();

    int height() const;
    void paint(QPainter& painter, const QRectF& area) const;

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
    PhoneRowLook(const orders::OrderModel& order, const OrderWords& words, bool showBranch, Place place, double width);
    PhoneRowLook(PhoneRowLook&&) noexcept;
    ~PhoneRowLook();

    int height() const;
    void paint(QPainter& painter, const QRectF& area) const;
    std::optional<QRectF> statusCell(const QRectF& area) const;
    /// In pixels, how far in from each side of its area a row, or a day's header, paints nothing.
    static int bareSides();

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

/// The looks of the rows, kept while a row shows the same at the same width and scale, so that measuring a row and
/// painting it, and painting it again, lay its texts out once. A row is kept for each width it is asked at: the page
/// measures the list at one width and paints it at another, and a single look per row was laid out twice each time.
template <typename Look>
class RowLooks {
public:
    /// What the row shows now, as its list describes it.
    void describe(const QString& id, const QString& shown) { shown_.insert(id, shown); }

    template <typename Make>
    const Look& of(const QString& id, double width, const Make& make)
    {
        const double scale = Length{100, Length::Unit::width}.px();
        const QString shown = shown_.value(id);
        const std::pair<QString, double> key{id, width};
        auto found = looks_.find(key);
        if (found == looks_.end() || found->shown != shown || found->scale != scale) {
            if (looks_.size() > keptLooks)
                looks_.clear();
            found = looks_.insert(key, {std::make_shared<const Look>(make()), shown, scale});
        }
        return *found->look;
    }

private:
    static constexpr qsizetype keptLooks = 800;

    struct Kept {
        std::shared_ptr<const Look> look;
        QString shown;
        double scale = 0;
    };
    QHash<QString, QString> shown_;
    QHash<std::pair<QString, double>, Kept> looks_;
};

/// What a screen reader says of a row, which also names everything a row shows.
QString spokenOrder(const orders::OrderModel& order, bool showBranch);

/// Each order's spoken line, kept while the order, the branch column and the language stay the same. A list describes
/// every row whenever it gains one, and composing a line costs far more than comparing its order.
class SpokenOrders {
public:
    const QString& of(const orders::OrderModel& order, bool showBranch);
    /// The words that the line was composed of, for the row's look: a row is described before it is measured.
    const OrderWords& wordsOf(const orders::OrderModel& order, bool showBranch);

private:
    static constexpr qsizetype keptLines = 5000;

    struct Kept {
        orders::OrderModel order;
        bool showBranch = false;
        QString language;
        OrderWords words;
        QString line;
    };
    const Kept& kept(const orders::OrderModel& order, bool showBranch);

    /// Held apart from the table, so that growing it moves no order.
    QHash<QString, std::shared_ptr<const Kept>> kept_;
};

} // namespace vantrel::order_history
