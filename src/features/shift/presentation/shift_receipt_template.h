#pragma once

#include "features/printer/layouts/print_block.h"
#include "features/shift/domain/shift_entities.h"

#include <QByteArray>

namespace vantrel::shift {

/// The printed end of a custody, be it a local shift or a server drawer: who held the till, and whether it balanced.
struct ShiftReceiptTemplate {
    ShiftEntity shift;
    QString restaurantName;
    /// Left off the paper when empty, like the logo.
    QString branchName;
    bool isArabic = true;
    QString currency;
    QByteArray logo;
    bool showSales = false;
    bool showCashMovements = false;
    bool showCardSales = false;
    /// Off for a blind count: neither the expected cash nor a verdict is printed.
    bool showExpected = true;
    bool showLogo = false;
    bool isReprint = false;

    printer::PrintBlock build() const;
};

/// A built-in printer takes one picture, so its receipt carries the logo itself.
struct ShiftReceiptTemplateSunmi {
    ShiftReceiptTemplate receipt;

    printer::PrintBlock build() const;
};

} // namespace vantrel::shift
