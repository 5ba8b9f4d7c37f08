#include "bad_input/bad_input_fixture.h"
#include "features/cash_drawer/domain/cash_drawer_repository.h"
#include "features/cash_drawer/presentation/cash_drawer_bloc.h"
#include "features/online_orders/domain/menu_orders_repository.h"
#include "shared/navigation/navigator.h"
#include "support/checkout_driver.h"
#include "support/journey.h"
#include "support/online_driver.h"
#include "support/pos_driver.h"
#include "support/printing.h"

#include <QWidget>

namespace vantrel::test {
namespace {

/// The readers let huge numbers through, so these must also be drawn and printed.
class BadInputOnScreen : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        office.openDrawer();
        openWindow();
        signInAs();
        waitForPage(Routes::pos);
    }
};

TEST_F(BadInputOnScreen, TheMenu)
{
    const QString route = "GET /dashboard/menu";
    pos::addProduct(sample::hummus);
    forEach(hugeNumbers(realReplyTo(office, route)), [&](const QByteArray& body) {
        office.failAlways(route, jsonAnswer(200, body));
        succeeds(sl.get<menu::MenuRepository>().fetchMenuSilently(sample::mainBranch));
        window().repaint();
    });
}

TEST_F(BadInputOnScreen, AnOnlineOrder)
{
    const QString route = "GET /dashboard/orders";
    office.placeOnlineOrder();
    online::openBoard();
    await(sl.get<online_orders::MenuOrdersRepository>().refresh());
    forEach(hugeNumbers(realReplyTo(office, route)), [&](const QByteArray& body) {
        office.failAlways(route, jsonAnswer(200, body));
        await(sl.get<online_orders::MenuOrdersRepository>().refresh());
        window().repaint();
    });
}

const cash_drawer::CashDrawerState& drawerShown()
{
    return sl.get<cash_drawer::CashDrawerBloc>().state();
}

TEST_F(BadInputOnScreen, TheDrawerAndItsLedger)
{
    auto& drawer = sl.get<cash_drawer::CashDrawerRepository>();
    await(drawer.addManualMovement({.amount = 50, .notes = "Change"}));
    rootNavigatorKey->pushNamed(Routes::cashDrawer);
    waitForText(said("drawerOpened"));
    for (const QString route :
         {"GET /dashboard/cashier/cash-drawer", "GET /dashboard/cashier/cash-drawer/transactions"}) {
        SCOPED_TRACE(route.toStdString());
        // The cashier's own drawer, which only the cashier's token reaches.
        forEach(hugeNumbers(replyAsSent(office, route)), [&](const QByteArray& body) {
            const int asked = office.count(route);
            office.failAlways(route, jsonAnswer(200, body));
            tap("refresh");
            waitUntil(
                [&] { return office.count(route) > asked && !drawerShown().isLoading && !drawerShown().ledgerLoading; },
                "the drawer and its ledger");
            settle();
            window().repaint();
        });
        office.clearFaults();
    }
}

TEST_F(BadInputOnScreen, AReceipt)
{
    const QString route = "POST /dashboard/cashier/make-order";
    const SavedPrinter receipts{printer::PrinterRole::cashier};
    pos::addProduct(sample::shawarma, {"option:0:0", "addon:0"});
    checkout::open();
    checkout::payCash();
    receipts.awaitJob();

    forEach(hugeNumbers(realReplyTo(office, route)), [&](const QByteArray& body) {
        office.failAlways(route, jsonAnswer(200, body));
        const auto printed = receipts.jobs().size();
        if (BadInputFixture::sellHummus().success)
            receipts.awaitJob(printed + 1);
    });
}

} // namespace
} // namespace vantrel::test
