/*
 * Finds orders on the driver board and taps the buttons on their cards. The cards are rows of item
 * views, so a button is a rectangle within a list and not a widget. Look-ups go through columns,
 * which gives the lists now visible, and board, which waits for the board to show.
 */
#include "support/driver_cards.h"

#include "features/driver/presentation/driver_orders_board.h"
#include "shared/kit/item_list.h"
#include "support/async.h"
#include "support/ui.h"

#include <QAbstractItemView>
#include <QScrollArea>

#include <gtest/gtest.h>

namespace vantrel::test::driverCards {
namespace {

driver::DriverOrdersBoard& board()
{
    return dynamic_cast<driver::DriverOrdersBoard&>(waitFor("driverBoard/driverCards"));
}

QList<QAbstractItemView*> columns()
{
    QList<QAbstractItemView*> shown;
    for (QAbstractItemView* list : board().findChildren<QAbstractItemView*>()) {
        if (list->isVisible())
            shown.append(list);
    }
    return shown;
}

} // namespace

// A failed assertion here ends this function but not the test that called it, which runs on.
void tap(const QString& orderId, driver::CardButton button)
{
    auto where = board().buttonOf(orderId, button);
    ASSERT_TRUE(where) << "no such button on the card of " << orderId.toStdString();
    QAbstractItemView* list = where->first;
    for (QWidget* around = list->parentWidget(); around; around = around->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(around)) {
            const QPoint middle = list->viewport()->mapTo(area->widget(), where->second.center());
            // The vertical margin is half the button plus 24 pixels: a button 40 high gets 44
            // either side of its middle, so it comes into view whole. Without an enclosing scroll
            // area nothing is scrolled.
            area->ensureVisible(middle.x(), middle.y(), 0, where->second.height() / 2 + 24);
            break;
        }
    }
    // Scrolling and pending layout can move the card, so the button is looked up again and the
    // first rectangle is not used for the tap.
    settle();
    where = board().buttonOf(orderId, button);
    ASSERT_TRUE(where);
    tapAt(*where->first->viewport(), where->second.center());
}

QString labelOf(const QString& orderId)
{
    for (QAbstractItemView* list : columns()) {
        const QAbstractItemModel* rows = list->model();
        for (int row = 0; row < rows->rowCount(); ++row) {
            const QModelIndex card = rows->index(row, 0);
            if (card.data(ItemList::idRole).toString() == orderId)
                return card.data(Qt::DisplayRole).toString();
        }
    }
    return {};
}

bool shows(const QString& orderId)
{
    // Checks for the board first, since labelOf would wait for one that is not there.
    return !find("driverBoard/driverCards") ? false : !labelOf(orderId).isEmpty();
}

QStringList ids()
{
    const QList<QAbstractItemView*> shown = columns();
    QStringList all;
    // Reads across the columns row by row: lists A, B, C and D, E give A, D, B, E, C. Shorter
    // columns are skipped, and the first row that no column has ends the loop.
    for (int row = 0;; ++row) {
        bool any = false;
        for (QAbstractItemView* list : shown) {
            if (row < list->model()->rowCount()) {
                all.append(list->model()->index(row, 0).data(ItemList::idRole).toString());
                any = true;
            }
        }
        if (!any)
            return all;
    }
}

} // namespace vantrel::test::driverCards
