#pragma once

#include "core/utils/text.h"

#include <QList>
#include <QString>

namespace vantrel::checkout {

/// What the cashier typed into the two amount fields.
struct Tender {
    QString cashText;
    QString cardText;

    double cash() const { return tryParseNumber(cashText).value_or(0); }
    double card() const { return tryParseNumber(cardText).value_or(0); }

    /// An empty cash field of a cash sale stands for the exact amount.
    bool isInsufficient(const QString& method, double total) const;
    /// Insufficient, and not merely because nothing is typed yet.
    bool fallsShort(const QString& method, double total) const;
};

/// The other half of a split payment, in whole halalas so that the halves add up to the total that is charged.
double restOf(double total, double paid);

/// Up to four round amounts above the total that a customer is likely to hand over.
QList<double> quickCashAmounts(double total);

} // namespace vantrel::checkout
