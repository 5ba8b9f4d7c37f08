#pragma once

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <optional>

namespace vantrel::soak {

/// One customer's order. Its tag goes into the order's notes, by which the audit finds it again.
struct Cart {
    QString tag;
    QStringList products;
    QString method;
    /// As on screen when it was last paid.
    double total = 0;
    bool shownAsSold = false;
    /// "order 17" from the server, or "offline 1004" from the till.
    QString receipt;
};

struct Movement {
    enum class Told { saved, refused, unknown };

    QString tag;
    Told told = Told::unknown;
};

/// One round of a table's bill as the waiter sent it. Its products differ from those of every other round of its visit.
struct Round {
    QStringList products;
    /// The screen cleared it, as it does once the round is booked.
    bool shownAsAdded = false;
    /// Its dishes as sent before under its key, when the waiter changed it after an error.
    QList<QStringList> sentBefore;
    /// The screen said that the bill holds one of those instead.
    bool toldSentBefore = false;
};

/// A party at a table, from the waiter seating it to the bill paid or the table freed. Its phone, typed with the first
/// round, finds its bill again.
struct Visit {
    enum class End { open, paid, freed };

    QString tableId;
    QString phone;
    QList<Round> rounds;
    End end = End::open;
    /// As the pay dialog showed it when the bill was paid.
    QString due;
    QString method;
    /// The till was killed in the instant the payment ended, and nobody has looked at the bill since.
    bool paymentCutShort = false;
    /// The bill was found paid after such a kill; the table is still to be freed.
    bool paidAsTheTillDied = false;
    /// An order was taken off the bill, or all of them were asked to go. A bill is not cancelled whole after a removal.
    bool orderRemoved = false;
    bool billCancelled = false;
};

/// An entry of a local shift as the manager typed it. Its amount tells it apart from every other entry of the day.
struct ShiftEntry {
    QString kind; ///< "in", "out" or "expense".
    double amount = 0;
    /// The dialog closed, as it does once the entry is stored.
    bool shownAsSaved = false;
};

/// A local shift as the manager opened it. Its opening cash tells it apart from every other shift of the day.
struct LocalShift {
    double openingCash = 0;
    bool shownAsOpen = false;
    QList<ShiftEntry> entries;
    /// What was counted when it was closed, once the manager confirmed the close.
    std::optional<double> counted;
    bool shownAsClosed = false;
};

/// An online order whose acceptance the server booked as the till was killed.
struct CutShortAcceptance {
    QString id;
    /// The counter's kitchen printer printed a ticket after the acceptance was asked for, before or after the kill.
    bool printed = false;
};

/// What the manager did at the order's details, in the shifts and in the reports.
struct ManagerDiary {
    /// How often the manager confirmed a refund or a cancel, by the order's id, and the orders whose screen said it
    /// was done.
    QMap<QString, int> endTaps;
    QSet<QString> shownAsEnded;
    int reprintTaps = 0;
    int reprintsShown = 0;
    /// Each close prints the shift's settlement on the manager's printer too.
    int closeTaps = 0;
    QList<LocalShift> shifts;
    int exportTaps = 0;
    int exportsOpened = 0;
};

/// What the staff did, and what their screens said to them.
struct Diary {
    QList<Cart> carts;
    /// From the number on the list of parked orders to the place in `carts`.
    QMap<int, qsizetype> parked;
    QList<Movement> movements;
    QList<Visit> visits;
    /// The ids of the orders that the waiter removed from a bill, once for each time.
    QStringList cancelled;
    /// The numbers of the online orders placed.
    QStringList online;
    /// How often the cashier tapped to accept each of them, and how many faults met an acceptance while it waited: each
    /// may rightly be followed by one more try.
    QMap<QString, int> acceptTaps;
    QMap<QString, int> acceptFaults;
    /// The online orders whose acceptance the server booked as the till was killed, by number.
    QMap<QString, CutShortAcceptance> acceptedAsTheTillDied;
    /// How often the driver tapped to start or to end each delivery: by the order's id and "delivering" or
    /// "delivered".
    QMap<std::pair<QString, QString>, int> deliveryTaps;
    /// How often the chef tapped each stage of an order: by its number and the stage that the tap asks for.
    QMap<std::pair<QString, QString>, int> bumps;
    ManagerDiary manager;
    /// How often each thing happened.
    QMap<QString, int> counts;
};

} // namespace vantrel::soak
