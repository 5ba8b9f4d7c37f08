#pragma once

#include "shared/kit/node.h"

namespace vantrel::selling {

/// Search, the branch and the till's tools; in two rows where one is too short.
class PosTopBar : public View {
public:
    /// `search` must outlive the bar.
    PosTopBar(Var<QString>& search, Callback onRefresh);

private:
    Node oneRow();
    Node twoRows();
    Node searchField();
    Node branchChip();
    Node drawerButton();
    Node saleTools();
    Node setUpTools();
    void sendUnsyncedSales();

    Var<QString>& search_;
    const Callback onRefresh_;
};

} // namespace vantrel::selling
