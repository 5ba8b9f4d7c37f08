#pragma once

#include "features/tables/presentation/tables_bloc.h"
#include "shared/ui.h"

#include <QDateTime>

namespace vantrel::dine_in {

/// How long a table has been taken: "<1m", "45m", "2h 5m". Minutes are whole and never padded.
QString formatDuration(qint64 occupiedAt, const QDateTime& now);

/// What a card shows of a table. It is light to copy, as every binding of a card reads it.
struct TableFace {
    QString id;
    /// "?" when the server sent none.
    QString number;
    int chairs = 0;
    std::optional<qint64> occupiedAt;
    bool hasOpenBill = false;
    /// Taken on the server and not freed here, or holding a tab parked here.
    bool occupied = false;
    /// Since it was taken, counted to the moment the plan was drawn: nothing ticks on its own.
    std::optional<QString> elapsed;
    /// The switch and the cancel control wait while a table action runs.
    bool mayAct = true;

    static TableFace of(const tables::Table& table, const tables::TablesState& state, const QDateTime& now);
    bool operator==(const TableFace&) const = default;
};

/// Paints the pictures that desktop cards like `card` showing `faces` would keep, or, where the store has no room left,
/// shapes their texts, so that a filter or a floor that brings them into sight finds them ready. Painted away from the
/// window, it changes nothing on screen.
void prepareTableCards(const QList<TableFace>& faces, const QWidget& card);

/// Lets go of the pictures kept of the desktop cards: each card is painted afresh on its next paint.
void forgetTableCardPictures();

/// One table of the floor plan: the desktop card, or a `PhoneTableTile` below the phone width. A tap opens the table;
/// its switch frees or takes it, and on a taken table its cancel control drops every unpaid order.
class TableCard : public View {
public:
    explicit TableCard(Prop<TableFace> table);

    /// Shows the table it was last given, if it held it back while out of sight and has come into sight: call when
    /// the area around it scrolled or changed size.
    void catchUp();
    /// Shows the table it holds back, in sight or not: a screen reader that starts listening may read any card.
    void showHeldBack();

protected:
    bool event(QEvent* event) override;

private:
    /// Whether a new table is shown at once: while the card is in sight, before it has shown any, and while a screen
    /// reader may read it. A card out of sight keeps its name for the table it is given, and its parts for the last
    /// one shown, until it comes into sight: a floor switch then redraws only the cards on screen.
    bool showsAtOnce() const;
    void showTable(const TableFace& table);

    Node desktopCard();
    Node phoneTile();

    /// The floor on screen: the table carries no floor id of its own.
    QString floorId() const;
    bool mayAct() const { return mayAct_(); }

    void open();
    void toggleOccupancy();
    void cancelOrders();
    Action openSession(QString floorId, QString tableId, QString number, std::optional<QString> floorNumber);

    Prop<TableFace> table_;
    Var<QString> number_;
    Var<int> chairs_;
    Var<bool> occupied_;
    Var<bool> hasOpenBill_;
    Var<std::optional<QString>> elapsed_;
    Var<bool> mayAct_{true};
    bool shownAny_ = false;
    std::optional<TableFace> heldBack_;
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
