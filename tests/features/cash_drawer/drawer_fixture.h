/*
 * Sets up a signed-in till with or without an open drawer, and gives the drawer tests shared route
 * names and access to both sides, the app and the simulated back office. The drawer is opened on
 * the server before the app signs in and loads it, so a test starts with the app and the server in
 * agreement and with an empty request log.
 */
#pragma once

#include "features/cash_drawer/presentation/cash_drawer_bloc.h"
#include "features/menu/domain/branch_repository.h"
#include "support/sign_in.h"
#include "support/till_fixture.h"

namespace vantrel::cash_drawer {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace route {
inline const QString read = "GET /dashboard/cashier/cash-drawer";
inline const QString open = "POST /dashboard/cashier/cash-drawer";
// The asterisk stands for the drawer id, so the route matches whichever drawer is open.
inline const QString write = "POST /dashboard/cashier/cash-drawer/*/transactions";
inline const QString close = "POST /dashboard/cashier/cash-drawer/*/close";
inline const QString ledger = "GET /dashboard/cashier/cash-drawer/transactions";
inline const QString orders = "GET /dashboard/cashier/cash-drawer/available-orders";
inline const QString list = "GET /dashboard/cashier/cash-drawer/list";
} // namespace route

class DrawerFixture : public TillFixture {
protected:
    static CashDrawerRepository& drawers() { return sl.get<CashDrawerRepository>(); }
    static CashDrawerBloc& bloc() { return sl.get<CashDrawerBloc>(); }

    /// Signed in at the main branch, with whatever drawer the back office has loaded and no request on record.
    void startWork(const std::string& user = sample::cashier)
    {
        signIn(user);
        await(sl.get<menu::BranchRepository>().fetchBranches(false));
        await(drawers().loadActiveDrawer({.branchId = sample::mainBranch}));
        office.clearRequests();
    }

    void startWithDrawer(double cash = 500, const std::string& user = sample::cashier)
    {
        // The id must be stored first, as serverDrawer() looks the drawer up by it.
        drawerId = QString::fromStdString(office.openDrawer(user, cash));
        startWork(user);
    }

    // Returns the server's own record. A change to it reaches the app with the next read and not
    // before.
    back_office::Drawer& serverDrawer() { return office.state().drawer(drawerId.toStdString()); }

    /// A cash sale by someone without a drawer; gives its number.
    QString sellWithoutDrawer()
    {
        office.call(sample::owner, "POST", "/dashboard/cashier/make-order", sample::cashSale());
        // Takes the newest order on the server, which is the sale just made.
        return *json::textOf(office.state().orders.back().at("orderId"));
    }

    void waitForHeld(int count = 1)
    {
        waitUntil([&] { return office.heldCount() == count; }, "a held request");
        // Lets the app finish its side once the request count is right.
        settle();
    }

    QString drawerId;
};

} // namespace vantrel::cash_drawer
