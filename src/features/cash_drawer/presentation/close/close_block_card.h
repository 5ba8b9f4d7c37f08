#pragma once

#include "features/cash_drawer/domain/drawer_close_blockers.h"
#include "shared/kit/node.h"

namespace vantrel::cash_drawer {

/// Lists what stops the close, each with its way out. A way out without an action is left off.
struct DrawerCloseBlockCard : Node {
    struct Options {
        DrawerCloseBlockers blockers;
        Prop<bool> checking;
        Prop<bool> syncing;
        Prop<bool> offline;
        Callback attachOrders;
        Callback syncNow;
        Callback openPendingOrders;
        Callback openTables;
        Callback recheck;
    };
    explicit DrawerCloseBlockCard(const Options& options);
};

/// The first four tables, and how many more there are.
QStringList tableNames(const QList<UnpaidTable>& tables);

} // namespace vantrel::cash_drawer
