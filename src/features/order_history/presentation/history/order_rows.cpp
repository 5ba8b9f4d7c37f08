/*
 * Lists orders as tiles or as a table whose rows are painted and not built from widgets. `orderAt`
 * gives the order to show, a look kept by id and width measures and paints it, and SpokenOrders
 * supplies its words. A tap opens the details and a long press reprints; in the table, a tap on
 * the status cell opens a menu instead, held by a temporary widget laid over the painted cell. The
 * ids of orders with a running status action are kept in one shared set, which is consulted before
 * that menu opens.
 */
#include "features/order_history/presentation/history/order_rows.h"

#include "features/order_history/presentation/history/painted_rows.h"

#include "core/auth/access.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/order_history/domain/answered_orders.h"
#include "features/order_history/presentation/actions/order_actions.h"
#include "features/order_history/presentation/details/order_details_screen.h"
#include "features/order_history/presentation/rows/order_row_labels.h"
#include "shared/kit/item_list.h"
#include "shared/ui.h"
#include "shared/widgets/scope_menu.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QScopeGuard>

namespace vantrel::order_history {
namespace {

using orders::OrderModel;

// Shares of the width left beside the fixed column, in the order of the header's titles. They add
// up to 80, so of 800 free units the first column gets 120 and the last 100.
constexpr std::array<int, 7> columnWeights{12, 13, 11, 12, 11, 11, 10};

Length viewColumnWidth()
{
    return 88_r;
}

/// Seven flexible columns and the fixed one of the "view" link.
Node gridRow(std::array<Node, 7> cells, const Node& action)
{
    const Group row = Row{}.spacing(16);
    for (std::size_t i = 0; i < cells.size(); ++i)
        row.add(cells[i].expanded(columnWeights[i]));
    // The fixed width holds for an empty cell too: the header and the skeleton pass a Gap here,
    // and their other columns still line up.
    row.add(action.width(viewColumnWidth()));
    return row;
}

// Checks first and waits afterwards: a running action, a missing permission or an empty list of
// actions each ends the coroutine before a menu appears.
Action changeStatusFromList(QWidget* anchor, OrderModel order)
{
    // The anchor stands over a painted cell only while its menu and its action run.
    const auto release = qScopeGuard([anchor = QPointer{anchor}] {
        if (anchor)
            anchor->deleteLater();
    });
    QSet<QString>& changing = ordersChanging();
    // An action for this order is still running, perhaps begun from another list, so the request
    // is dropped.
    if (changing.contains(order.id))
        co_return;
    const std::optional<UserEntity>& user = BlocScope::of<auth::AuthBloc>().state().user;
    if (user && !Access::canChangeOrderStatus(*user, order.orderSource == "menu")) {
        showNoPermissionToChangeStatus(anchor);
        co_return;
    }
    const QStringList actions = orderStatusActions(order);
    if (actions.isEmpty())
        co_return;
    QList<ScopeOption<QString>> options;
    for (const QString& action : actions)
        options.append({action, orderStatusActionLabel(order, action)});
    const auto picked = co_await showScopeMenu(anchor, options, order.progress.value_or(QString{}));
    if (!picked)
        co_return;
    // Locked from the choice on and not from the opening, so a menu closed without a choice leaves
    // nothing to undo.
    changing.insert(order.id);
    // Also when the list goes meanwhile and the action is cut short: the id must not stay locked.
    const auto unlock = qScopeGuard([id = order.id] { ordersChanging().remove(id); });
    // Awaited and not spawned: the guards above run when this coroutine ends, so the id stays
    // locked and the anchor is kept until the action is done. They run in reverse order, first the
    // unlock and then the anchor's removal.
    co_await handleOrderAction(QPointer<QWidget>{anchor}, order, picked->value);
}

} // namespace

// A function-local static, so all callers share one set for the life of the program.
QSet<QString>& ordersChanging()
{
    static QSet<QString> changing;
    return changing;
}

// The orders that the tiles and the table paint, describe or act on pass through here, so that a
// row and the screen it opens start from the same data. The result must keep the id, under which
// the looks are stored.
OrderModel shownOrder(const OrderModel& listed)
{
    return BlocScope::of<AnsweredOrders>().applied(listed);
}

// The printing outlives this call, so the context goes along as a QPointer, which turns null if
// the widget is destroyed.
void reprintOrder(QWidget* context, const OrderModel& order)
{
    spawn(printOrderReceipt(QPointer<QWidget>{context}, order));
}

void openStatusMenu(QWidget* view, const QRectF& cell, const OrderModel& order)
{
    // The menu needs a widget to stand at, and a painted cell has none. The view is the parent and
    // deletes it if the view goes first; otherwise changeStatusFromList disposes of it on each way
    // out.
    auto* anchor = new QWidget(view);
    anchor->setObjectName("statusCell");
    anchor->setAttribute(Qt::WA_TransparentForMouseEvents);
    // `cell` must be in the coordinates of `view`. Rounding goes outwards, so the whole cell is
    // covered: 10.4 to 50.2 becomes 10 to 51.
    anchor->setGeometry(cell.toAlignedRect());
    changeStatusFromList(anchor, order);
}

Node orderTiles(Prop<QList<OrderModel>> orders, Prop<bool> showBranch)
{
    // The closures need the list before it exists, so they share this holder, which is filled
    // after ItemList is built. The QPointer inside turns null when the list is destroyed.
    const auto list = std::make_shared<QPointer<QAbstractItemView>>();
    const auto looks = std::make_shared<RowLooks<TileLook>>();
    const auto spoken = std::make_shared<SpokenOrders>();
    const auto orderAt = [orders](qsizetype index) { return shownOrder(orders().at(index)); };
    // Measuring and painting ask with the same id and width and so share one look; the inner
    // function builds it when none is stored.
    const auto lookOf = [orders, orderAt, showBranch, looks, spoken](qsizetype index, double width) -> const TileLook& {
        return looks->of(orders().at(index).id, width, [&] {
            const OrderModel order = orderAt(index);
            return TileLook{order, spoken->wordsOf(order, showBranch()), showBranch(), width};
        });
    };
    const Node tiles =
        ItemList{{.label = tr("orders"),
                  .count = [orders] { return orders().size(); },
                  .describe =
                      [orderAt, showBranch, looks, spoken](qsizetype index) {
                          const OrderModel order = orderAt(index);
                          ItemList::Row row{order.id, spoken->of(order, showBranch())};
                          looks->describe(row.id, row.label);
                          return row;
                      },
                  .heightOf = [lookOf](qsizetype index, int width) { return lookOf(index, width).height(); },
                  .paint = [lookOf](QPainter& painter, const QRectF& area,
                                    qsizetype index) { lookOf(index, area.width()).paint(painter, area); },
                  .onTap = [list, orderAt](qsizetype index) { openOrderDetails(*list, orderAt(index)); },
                  .onLongPress = [list, orderAt](qsizetype index) { reprintOrder(*list, orderAt(index)); },
                  .fitsContent = true,
                  .radius = 16}}
            .named("orderTiles");
    *list = qobject_cast<QAbstractItemView*>(tiles.widget());
    return tiles;
}

Node ordersTableHeader()
{
    const auto head = [](const char* key) {
        return Label{tr(key),
                     {.role = TextRole::caption, .weight = 700, .color = AppColors::secondaryText, .maxLines = 1}};
    };
    // The titles follow the order of columnWeights, and the link column has none. The side padding
    // of 16 equals that of the skeleton row.
    return gridRow({head("orderNumber"), head("customer"), head("ordersColDateTime"), head("paymentMethodCol"),
                    head("ordersColOrderStatus"), head("ordersColInvoiceStatus"), head("total")},
                   Node{Gap{0}})
        .padding(16, 0)
        .height(44_r)
        .decorated({.fill = AppColors::subtleBg});
}

// The status cell is worked out from the row's present area and compared with the tap, so both
// must be in the coordinates of the list's viewport.
std::function<void(qsizetype index, QPointF at, const QRectF& area)> statusRowTap(StatusRows rows)
{
    return [rows = std::move(rows)](qsizetype index, QPointF at, const QRectF& area) {
        QAbstractItemView* list = *rows.list;
        const OrderModel order = rows.orderAt(index);
        // A row without a status cell opens the details wherever it is tapped.
        if (const std::optional<QRectF> cell = rows.statusCell(index, area); cell && cell->contains(at))
            openStatusMenu(list->viewport(), *cell, order);
        else
            openOrderDetails(list, order);
    };
}

// Offers the painted status cell as a named part with a role and an action, since no widget stands
// there to offer it. A row without the cell has no parts.
std::function<PaintedParts(qsizetype index, const QRectF& area)> statusRowParts(StatusRows rows)
{
    return [rows = std::move(rows)](qsizetype index, const QRectF& area) {
        const std::optional<QRectF> cell = rows.statusCell(index, area);
        if (!cell)
            return PaintedParts{};
        const OrderModel order = rows.orderAt(index);
        // The same as a tap on the cell.
        return PaintedParts{{.role = PartRole::menu,
                             .name = actingOn(tr("changeStatus"), orderNumberLabel(order))(),
                             .area = *cell,
                             .act = [list = *rows.list, cell = *cell, order] {
                                 // The action may come later than the description, when the list
                                 // has gone.
                                 if (list)
                                     openStatusMenu(list->viewport(), cell, order);
                             }}};
    };
}

// Alt+Down is the usual key for opening a drop-down. False leaves the key to the list, and true
// marks it as used.
std::function<bool(qsizetype index, const QKeyEvent& key)> statusRowKeys(StatusRows rows)
{
    return [rows = std::move(rows)](qsizetype index, const QKeyEvent& key) {
        if (key.key() != Qt::Key_Down || !(key.modifiers() & Qt::AltModifier))
            return false;
        QAbstractItemView* list = *rows.list;
        // A key press brings no area, so the view is asked for the row's rectangle; visualRect
        // answers in viewport coordinates, the ones the anchor is placed in.
        const std::optional<QRectF> cell =
            rows.statusCell(index, list->visualRect(list->model()->index(int(index), 0)));
        if (!cell)
            return false;
        openStatusMenu(list->viewport(), *cell, rows.orderAt(index));
        return true;
    };
}

// Works like orderTiles, except that onTapAt also gets the point of the tap, which tells the
// status cell from the rest of the row.
Node ordersTable(Prop<QList<OrderModel>> orders, Prop<bool> showBranch)
{
    const auto list = std::make_shared<QPointer<QAbstractItemView>>();
    const auto looks = std::make_shared<RowLooks<TableRowLook>>();
    const auto spoken = std::make_shared<SpokenOrders>();
    const auto orderAt = [orders](qsizetype index) { return shownOrder(orders().at(index)); };
    const auto lookOf = [orders, orderAt, showBranch, looks, spoken](qsizetype index,
                                                                     double width) -> const TableRowLook& {
        return looks->of(orders().at(index).id, width, [&] {
            const OrderModel order = orderAt(index);
            return TableRowLook{order, spoken->wordsOf(order, showBranch()), showBranch(), width};
        });
    };
    // One bundle for tap, part and key, so that all three find the same cell and the same order.
    // The cell comes from the look that also paints the row.
    const StatusRows statusRows{list, orderAt, [lookOf](qsizetype index, const QRectF& area) {
                                    return lookOf(index, area.width()).statusCell(area);
                                }};
    const Node table = ItemList{
        {.label = tr("orders"),
         .count = [orders] { return orders().size(); },
         .describe =
             [orderAt, showBranch, looks, spoken](qsizetype index) {
                 const OrderModel order = orderAt(index);
                 ItemList::Row row{order.id, spoken->of(order, showBranch())};
                 looks->describe(row.id, row.label);
                 return row;
             },
         .heightOf = [lookOf](qsizetype index, int width) { return lookOf(index, width).height(); },
         .paint = [lookOf](QPainter& painter, const QRectF& area,
                           qsizetype index) { lookOf(index, area.width()).paint(painter, area); },
         .onTapAt = statusRowTap(statusRows),
         .parts = statusRowParts(statusRows),
         .onKey = statusRowKeys(statusRows),
         .onLongPress = [list, orderAt](qsizetype index) { reprintOrder(*list, orderAt(index)); },
         .fitsContent = true,
         // Opaque, so that a new page repaints its rows alone and not the whole card beneath them.
         .background =
             [](QPainter& painter, const QRect& area) {
                 // Resolved on each paint, so the fill follows a change of theme.
                 painter.fillRect(area, AppColors::cardColor.resolve());
             }}}.named("orderRows");
    *list = qobject_cast<QAbstractItemView*>(table.widget());
    return table;
}

Node ordersTableSkeletonRow()
{
    std::array<Node, 7> cells;
    // Columns 0, 2, 4 and 6 end 8 short and the others 24, so the bars look like text of differing
    // length.
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = Shimmer{6}.height(14).padding({.end = Length(i % 2 == 0 ? 8 : 24)});
    return gridRow(cells, Node{Gap{0}}).padding(16, 0).height(60_r);
}

} // namespace vantrel::order_history
