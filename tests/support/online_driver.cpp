/*
 * Places online orders at the back office and steers their board in the window, returning from
 * each step on the board only once its loading has ended.
 */
#include "support/online_driver.h"

#include "core/network/web_socket_client.h"
#include "features/online_orders/domain/menu_orders_repository.h"
#include "runtime/service_locator.h"
#include "shared/navigation/navigator.h"
#include "shared/navigation/routes.h"
#include "support/async.h"
#include "support/ui.h"

namespace vantrel::test::online {
namespace {

void waitForOrders()
{
    // An idle board passes as well, so call this after the action that starts the loading.
    waitUntil([] { return !sl.get<online_orders::MenuOrdersRepository>().board().isLoading; }, "the online orders");
    settle();
}

} // namespace

QString place(back_office::BackOffice& office, const back_office::OnlineOrder& order)
{
    // An `orderId` of "7" gives the card name "order_7".
    return "order_" + *json::textOf(office.placeOnlineOrder(order).at("orderId"));
}

void openBoard()
{
    // The feed comes first, so the board opens on a live connection.
    waitUntil([] { return sl.get<WebSocketClient>().isConnected(); }, "the feed");
    rootNavigatorKey->pushNamed(Routes::menuOrders);
    waitForOrders();
}

void showTab(int index)
{
    tap("tab_" + QString::number(index));
    waitForOrders();
}

} // namespace vantrel::test::online
