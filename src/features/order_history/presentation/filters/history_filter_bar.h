#pragma once

#include "shared/kit/node.h"

namespace vantrel::order_history {

/// The date, payment and branch filters of the history; the wide form ends with the export button.
struct OrdersHistoryFilterBar : Node {
    explicit OrdersHistoryFilterBar(bool compact);
};

struct HistoryPaymentField : Node {
    explicit HistoryPaymentField(bool compact);
};

/// Only for a role that picks branches, in a restaurant of more than one.
struct HistoryBranchField : Node {
    explicit HistoryBranchField(bool compact);
};

/// Saves every order that the history's filters match as a spreadsheet, and opens it.
struct OrdersExportButton : Node {
    explicit OrdersExportButton(bool compact);
};

} // namespace vantrel::order_history
