#pragma once

#include "features/cash_drawer/domain/cash_drawer_entities.h"
#include "features/shift/domain/shift_entities.h"
#include "runtime/task.h"

namespace vantrel::cash_drawer {

/// Prints a closed drawer's settlement. It needs no view, so it runs on when the screen that started it has gone.
class CashDrawerPrinter {
public:
    /// Whether at least one printer took the receipt. Never throws.
    static Task<bool> printSettlement(CashDrawerEntity drawer, bool isReprint = false);
    /// The drawer as the record that the receipt reads. `cashierName` stands in when the drawer names no opener.
    static shift::ShiftEntity toReceiptShift(const CashDrawerEntity& drawer, const std::optional<QString>& closeNotes,
                                             const std::optional<QString>& cashierName);
    static Task<std::optional<QString>> closeNotes(QString drawerId);
};

} // namespace vantrel::cash_drawer
