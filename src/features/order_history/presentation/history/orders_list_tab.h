#pragma once

#include "features/orders/domain/order_model.h"
#include "runtime/clock.h"
#include "shared/kit/node.h"
#include "shared/kit/view.h"

namespace vantrel::order_history {

/// The history on tablets and desktops: status chips, search, filters, the page of orders and the paging bar.
class OrdersListTab : public View {
public:
    OrdersListTab();

private:
    Node header();
    Node body();
    void searchChanged(const QString& text);
    void searchNow(const QString& text);

    Var<QString> search_;
    Timer searchTimer_;
};

/// The orders of the loaded page that belong to a table.
struct DineInOrdersTab : Node {
    DineInOrdersTab();
};

/// The history's orders: the table from 1024 wide, else a card for each.
Node ordersListView(Prop<QList<orders::OrderModel>> orders, Prop<bool> showBranch, Length topInset);

/// Shown above the list while the last fetch failed.
Node staleListStrip(bool phone);
/// "Showing 20 orders" and the page size.
Node ordersPageInfo();

bool historyShowsBranch();
bool cashierAppUsable();
bool mayManage();

} // namespace vantrel::order_history
