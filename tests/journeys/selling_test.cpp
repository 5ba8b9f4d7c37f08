/*
 * Runs one whole working day through the visible controls: sign in, open a drawer, sell, pay in
 * cash, print, close the drawer. The same steps run for three parameter sets that vary language,
 * window size and whether the server stops just before payment. Both printers are saved before the
 * window opens, so the sale finds them in place. What the office recorded is compared with what
 * was counted only at the end, after a sale made offline has had its chance to arrive.
 */
#include "support/cart_driver.h"
#include "support/checkout_driver.h"
#include "support/drawer_driver.h"
#include "support/journey.h"
#include "support/paper.h"
#include "support/pos_driver.h"
#include "support/printing.h"
#include "support/shell_driver.h"

namespace vantrel::test {
namespace {

struct Day {
    const char* name;
    const char* language;
    QSize window;
    const char* searchFor;
    bool serverStops = false;
};

class ACashiersDay : public Journey, public testing::WithParamInterface<Day> {};

TEST_P(ACashiersDay, FromSignInToAClosedDrawerByClicks)
{
    const Day& day = GetParam();
    SavedPrinter receipts{printer::PrinterRole::cashier};
    SavedPrinter kitchen{printer::PrinterRole::kitchen};
    setLanguage(day.language);
    openWindow(day.window);
    signInAs(sample::admin);
    drawer::open("494");
    waitForPage(Routes::pos);

    pos::addProduct(sample::grillPlatter);
    pos::search(day.searchFor);
    EXPECT_FALSE(pos::shownProducts().contains(sample::grillPlatter));
    pos::addProduct(sample::shawarma, {"option:0:0", "addon:0"});
    cart_panel::applyCoupon(sample::percentCoupon);
    // The total is checked before paying because the cash figures below rest on it.
    EXPECT_TRUE(cart_panel::total().startsWith("126.00"));

    if (day.serverStops)
        office.stop();
    cart_panel::pay();
    checkout::payCash(200);

    const PrintJob receipt = receipts.awaitJob();
    EXPECT_GT(receipt.drawerPulses, 0);
    EXPECT_EQ(readQrCodes(receipt.picture()).size(), 1);
    EXPECT_FALSE(inkBounds(kitchen.awaitJob().picture()).isNull());

    if (day.serverStops) {
        waitFor("unsyncedSales");
        EXPECT_EQ(textOf("unsyncedSales"), "1");
        // The badge counts one sale while the office has none, which proves the sale was kept on
        // the device and not sent before the stop.
        EXPECT_THAT(office.state().orders, testing::IsEmpty());
        office.start();
        clock.advance(10s); // The sale's notice has ended by then.
        waitUntilGone("toast");
        tap("unsyncedSales");
        waitUntilGone("unsyncedSales");
    }
    ASSERT_EQ(office.state().orders.size(), 1);
    // The drawer opened with 494 and gains the 126 of the sale, not the 200 handed over, since 74
    // goes back as change: 494 + 126 = 620.
    ASSERT_EVENTUALLY(textOf("drawerCash").startsWith("620.00"));

    navigation::goTo("settings");
    tap("openDrawer");
    // The count comes to 500 + 100 + 2 × 10 = 620, so the drawer closes without a difference.
    drawer::close({{"500.0", 1}, {"100.0", 1}, {"10.0", 2}});

    const back_office::Drawer& closed = office.state().drawers.at(0);
    EXPECT_TRUE(closed.closedAt);
    EXPECT_EQ(closed.balance, 620);
    EXPECT_EQ(closed.countedCash, 620);
    EXPECT_EQ(office.state().orders.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Selling, ACashiersDay,
                         testing::Values(Day{"OnADesktop", "en", desktopWindow, "shawarma"},
                                         Day{"InArabicOnAPhone", "ar", phoneWindow, "شاورما"},
                                         Day{"WithTheServerStopped", "en", desktopWindow, "shawarma", true}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace vantrel::test
