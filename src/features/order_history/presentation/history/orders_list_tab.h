#pragma once

#include "features/orders/domain/order_model.h"
#include "runtime/clock.h"
#include "shared/kit/node.h"
#include "shared/kit/view.h"

namespace vantrel::order_history {

/// The history's search field: a search starts 400 ms after the last key, or at once on submit; clearing the field
/// clears the search at once. Shared by the wide and the phone tabs.
class OrdersSearchInput {
public:
    OrdersSearchInput();

    Node field(Length height, Prop<Color> fill);
    void changed(const QString& text);
    void now(const QString& text);

private:
    Var<QString> text_;
    Timer timer_;
};

/// The history on tablets and desktops: status chips, search, filters, the page of orders and the paging bar.
class OrdersListTab : public View {
public:
    OrdersListTab();

private:
    Node header();
    Node body();

    OrdersSearchInput search_;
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
