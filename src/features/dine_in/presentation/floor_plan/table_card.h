#pragma once

#include "features/tables/domain/floors.h"
#include "shared/ui.h"

#include <QDateTime>

namespace vantrel::dine_in {

/// How long a table has been taken: "<1m", "45m", "2h 5m". Minutes are whole and never padded.
QString formatDuration(qint64 occupiedAt, const QDateTime& now);

/// One table of the floor plan: the desktop card, or a `PhoneTableTile` below the phone width. A tap opens the table;
/// its switch frees or takes it, and on a taken table its cancel control drops every unpaid order.
class TableCard : public View {
public:
    /// `shownAt` is the moment the plan was last drawn: elapsed times are counted to it.
    TableCard(Prop<tables::Table> table, Prop<QDateTime> shownAt);

private:
    Node desktopCard();
    Node phoneTile();

    bool isOccupied() const;
    bool hasOpenBill() const;
    std::optional<QString> elapsed() const;
    /// The floor on screen: the table carries no floor id of its own.
    QString floorId() const;
    /// The table's switch and cancel control wait while another table action runs.
    bool mayAct() const;

    void open();
    void toggleOccupancy();
    void cancelOrders();
    Action openSession(QString floorId, QString tableId, QString number, std::optional<QString> floorNumber);

    Prop<tables::Table> table_;
    Prop<QDateTime> shownAt_;
};

/// The phone form of a table card.
struct PhoneTableTile : Node {
    struct Options {
        Text number;
        Prop<int> chairs;
        Prop<bool> occupied;
        Prop<bool> hasOpenBill;
        Prop<std::optional<QString>> elapsed;
        /// The switch and the cancel control.
        Prop<bool> actionsEnabled = true;
        Callback onOpen;
        Callback onToggle;
        Callback onCancel;
    };
    explicit PhoneTableTile(Options options);

    /// Three columns while a cell is at least 100/0.85 wide, else two.
    static int columnsFor(double available, double spacing);
    /// Taller once any listed table is taken, for the taken tiles' extra line.
    static Length extent(bool anyOccupied);
};

} // namespace vantrel::dine_in
