#pragma once

#include "features/dine_in/presentation/session/session_parts.h"
#include "features/dine_in/presentation/session/table_session_screen.h"
#include "shared/ui.h"

namespace vantrel::dine_in {

/// One open table: its bill, the menu, and the next round, which is sent to the bill as one more pay-later order.
/// From here the whole bill is paid or its orders cancelled.
class TableSessionScreen : public View {
public:
    explicit TableSessionScreen(TableSessionTarget target);

    /// The side panel's width on a window this wide.
    static int cartPanelWidth(int windowWidth);

private:
    Node body(bool wide);
    Node menuArea();

    Action addItemsToTable();
    Action payTable();
    Action cancelTable();
    void showOrders();
    void openCartSheet();

    const TableSessionTarget target_;
    tables::TablesRepository& tables_ = BlocScope::of<tables::TablesRepository>();
    /// Shared with the sheets, which may outlive the page for a moment.
    const RoundDraft draft_;
    SessionActions actions_;
};

} // namespace vantrel::dine_in
