#pragma once

#include "features/orders/domain/order_model.h"
#include "shared/kit/accessibility.h"

#include <QPointer>
#include <QRectF>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>

class QAbstractItemView;
class QKeyEvent;
class QPointF;
class QWidget;

/// One order as the history's lists show it, and what a row can do without opening the order.
namespace vantrel::order_history {

/// The order as listed, with what the server answered about it since.
orders::OrderModel shownOrder(const orders::OrderModel& listed);

/// A tap opens the details; a long press or a right click reprints.
void reprintOrder(QWidget* context, const orders::OrderModel& order);

/// What a list of painted order rows needs to know of its row `index`: its order, and where its status cell lies
/// in `area`, the row's place in the list, if it has one.
struct StatusRows {
    std::shared_ptr<QPointer<QAbstractItemView>> list;
    std::function<orders::OrderModel(qsizetype index)> orderAt;
    std::function<std::optional<QRectF>(qsizetype index, const QRectF& area)> statusCell;
};

/// A tap at a point of a row: on its status cell the status menu, elsewhere the order's details.
std::function<void(qsizetype index, QPointF at, const QRectF& area)> statusRowTap(StatusRows rows);
/// The status cell of a row, for screen readers: its action opens the menu as a tap on it does.
std::function<PaintedParts(qsizetype index, const QRectF& area)> statusRowParts(StatusRows rows);
/// Alt and Down on a row open its status menu, as a tap on its status cell does; true when the key was used.
std::function<bool(qsizetype index, const QKeyEvent& key)> statusRowKeys(StatusRows rows);

/// Opens the order's status actions in a menu under `cell`, a painted part of `view` (in its coordinates), unless
/// a change of that order is still running.
void openStatusMenu(QWidget* view, const QRectF& cell, const orders::OrderModel& order);

/// A card for each order, on widths too narrow for the table. A tap opens the order, a long press reprints.
Node orderTiles(Prop<QList<orders::OrderModel>> orders, Prop<bool> showBranch);

/// The table's header and its rows; they share one grid. A tap on a row opens the order, one on its stage the
/// status menu, and a long press reprints.
Node ordersTableHeader();
Node ordersTable(Prop<QList<orders::OrderModel>> orders, Prop<bool> showBranch);
Node ordersTableSkeletonRow();

/// The ids whose status change, started from a list, is still running. Shared by every list.
QSet<QString>& ordersChanging();

} // namespace vantrel::order_history
