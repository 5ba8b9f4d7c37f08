#pragma once

#include "core/utils/async_action_guard.h"
#include "features/dine_in/presentation/session/session_parts.h"
#include "features/dine_in/presentation/session/table_session_screen.h"
#include "runtime/action.h"
#include "shared/kit/node.h"

namespace vantrel::dine_in {

/// The top bar of a table's screen: which table, its orders, a refresh of the bill and the cancel-orders entry.
struct TableSessionAppBar : Node {
    TableSessionAppBar(const TableSessionTarget& target, const SessionActions& actions);
};

/// Reads the table's bill again, one read at a time.
class SessionRefreshButton : public View {
public:
    SessionRefreshButton();

private:
    Action refresh();

    AsyncActionGuard guard_;
};

/// Below the menu on a phone: the table's total with cancel and pay, or what the bill is waiting for.
class SessionBottomInfoBar : public View {
public:
    SessionBottomInfoBar(RoundDraft draft, QString tableId, SessionActions actions);

private:
    Node totals();
    Node statusStrip();

    const RoundDraft draft_;
    const QString tableId_;
    const SessionActions actions_;
};

} // namespace vantrel::dine_in
