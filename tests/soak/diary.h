#pragma once

#include <QList>
#include <QMap>
#include <QString>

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

/// What the cashier did, and what the screen said to it.
struct Diary {
    QList<Cart> carts;
    /// From the number on the list of parked orders to the place in `carts`.
    QMap<int, qsizetype> parked;
    QList<Movement> movements;
    /// How often each thing happened.
    QMap<QString, int> counts;
};

} // namespace vantrel::soak
