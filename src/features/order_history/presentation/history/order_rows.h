#pragma once

#include "features/orders/domain/order_model.h"
#include "shared/kit/node.h"

#include <QSet>

class QWidget;

/// One order as the history's lists show it, and what a row can do without opening the order.
namespace vantrel::order_history {

/// The order as listed, with what the server answered about it since.
orders::OrderModel shownOrder(const orders::OrderModel& listed);

/// A tap opens the details; a long press or a right click reprints.
void reprintOrder(QWidget* context, const orders::OrderModel& order);

/// The branch's name in the window's language, after a store icon.
Node orderBranchName(Prop<orders::OrderModel> order, Length fontSize);

/// `child`, and when the order has status actions an arrow that opens them in a menu under the cell.
Node orderStatusCell(Prop<orders::OrderModel> order, const Node& child);

/// The pills of the status and of the stage.
Node orderStatusBadge(Prop<orders::OrderModel> order);
Node orderProgressBadge(Prop<orders::OrderModel> order);

/// The card of one order on widths too narrow for the table.
Node orderTile(Prop<orders::OrderModel> order, Prop<bool> showBranch);

/// The table's header and one row; they share one grid.
Node ordersTableHeader();
Node orderTableRow(Prop<orders::OrderModel> order, Prop<bool> showBranch);
Node ordersTableSkeletonRow();

/// The ids whose status change, started from a list, is still running. Shared by every list.
QSet<QString>& ordersChanging();

} // namespace vantrel::order_history
