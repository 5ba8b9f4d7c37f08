#pragma once

#include "core/network/error_mapper.h"
#include "features/orders/domain/order_model.h"

#include <QSet>

namespace vantrel::online_orders {

enum class MenuOrdersTab { waiting, current, completed, cancelled };

/// What the board of online orders shows: one page of one tab, the newest order first.
struct MenuOrdersBoard {
    MenuOrdersTab tab = MenuOrdersTab::waiting;
    int page = 1;
    int totalPages = 1;
    QList<orders::OrderModel> orders;
    /// This page has had no answer yet.
    bool isLoading = false;
    /// The orders that wait for an answer, whichever tab is shown.
    int newCount = 0;
    BoardFeedStatus feedStatus = BoardFeedStatus::Live;
    /// The orders that a request is changing.
    QSet<QString> busyIds;

    bool operator==(const MenuOrdersBoard&) const = default;
};

MenuOrdersTab tabOf(const orders::OrderModel& order);
/// The stage that a current order goes to next; nothing for any other order.
std::optional<QString> nextStageOf(const orders::OrderModel& order);

/// Brings a tab's list up to date with one order: replaces it, takes it out when it has left the tab, and with
/// `mayAdd` puts it in when it has joined.
void placeOrder(QList<orders::OrderModel>& list, MenuOrdersTab tab, const orders::OrderModel& order,
                bool mayAdd = true);

} // namespace vantrel::online_orders
