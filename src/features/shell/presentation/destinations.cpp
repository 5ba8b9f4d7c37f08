/*
 * Maps a destination to its route, label and button name through one switch, and decides from the
 * navigator's routes and the signed-in session whether it is offered. The access and badge checks
 * read bloc state on each call and keep nothing between calls.
 */
#include "features/shell/presentation/destinations.h"

#include "core/auth/access.h"
#include "core/auth/roles.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/online_orders/presentation/menu_orders_bloc.h"
#include "shared/ui.h"

namespace vantrel::shell {
namespace {

struct Entry {
    QString name;
    QString route;
    Text label;
};

Entry entryOf(Destination destination)
{
    switch (destination) {
    // Leaves for the return after the switch, which also answers a value outside the enumeration,
    // so there is an entry for any input.
    case Destination::pos: break;
    case Destination::tables: return {"tables", Routes::tables, tr("tables")};
    case Destination::orders: return {"orders", Routes::orders, tr("orders")};
    case Destination::menuOrders: return {"menuOrders", Routes::menuOrders, tr("menuOrders")};
    case Destination::reports: return {"reports", Routes::reports, tr("reportsTitle")};
    case Destination::kitchen: return {"kitchen", Routes::kitchen, tr("kitchen")};
    case Destination::delivery: return {"delivery", Routes::driver, tr("delivery")};
    case Destination::settings: return {"settings", Routes::appSettings, tr("settings")};
    }
    return {"pos", Routes::pos, tr("pos")};
}

} // namespace

QString routeOf(Destination destination)
{
    return entryOf(destination).route;
}

Text labelOf(Destination destination)
{
    return entryOf(destination).label;
}

QString controlNameOf(Destination destination)
{
    return "nav_" + entryOf(destination).name;
}

bool isOffered(Destination destination, const QWidget* context)
{
    // A missing route settles the matter before the session is looked at, whoever is signed in.
    if (!Navigator::of(context).hasRoute(routeOf(destination)))
        return false;
    const auth::AuthState& session = BlocScope::of<auth::AuthBloc>().state();
    if (destination == Destination::reports)
        return Access::canViewReports(session.user);
    // Delivery needs a role that can operate the drawer; the other destinations that get this far
    // are offered to everyone.
    return destination != Destination::delivery || Roles::canOperateDrawer(session.role());
}

int badgeCountOf(Destination destination)
{
    return destination == Destination::menuOrders ? BlocScope::of<online_orders::MenuOrdersBloc>().state().newCount : 0;
}

} // namespace vantrel::shell
