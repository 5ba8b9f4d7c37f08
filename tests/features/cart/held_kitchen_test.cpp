/*
 * Parks carts and checks what reaches a virtual kitchen printer and what the held order records as
 * sent. Parking compares the cart with the counts in kitchenSent and prints the difference, so
 * those counts must survive a restart and must not rise for a ticket that is lost. The tests wait
 * for printer jobs or log lines before reading the counts, since printing goes on after the cart
 * is parked.
 */
#include "cart_fixture.h"

#include "core/settings/app_settings_repository.h"
#include "core/settings/settings_repository.h"
#include "features/cart/domain/held_kitchen_sender.h"
#include "features/cart/domain/kitchen_order.h"
#include "features/printer/data/printer_repository_impl.h"
#include "platform/preferences.h"
#include "support/printing.h"

#include <QFile>

namespace vantrel::cart {
namespace {

using namespace test;

// Adds a saved kitchen printer to the cart fixture, together with helpers that compare tickets and
// simulate a kill. The printer is created in SetUp() after the base class has started the app.
class HeldKitchenTest : public CartFixture {
protected:
    void SetUp() override
    {
        CartFixture::SetUp();
        kitchen.emplace(printer::PrinterRole::kitchen);
    }

    static CartItemEntity line(const QString& id, int quantity)
    {
        return {.product = product(id), .quantity = quantity};
    }
    // Reads the first held order, so at least one must be parked.
    static KitchenSent sentCounts() { return held().orders().first().kitchenSent; }

    /// Prints the ticket that is expected, and compares the two dot by dot.
    void expectTicket(qsizetype number, HeldKitchenTicketContent content)
    {
        // Takes up two job numbers: the app's ticket is `number` and the reference copy is `number
        // + 1`. The next ticket to check is therefore `number + 2`, which is why a test goes from
        // 1 to 3.
        const PrintJob printed = kitchen->awaitJob(number);
        content.number = 1;
        await(sl.get<printer::PrinterRepository>().printKitchenTicket({}, {}, "ar", heldKitchenOrder(content)));
        EXPECT_TRUE(printed.bytes == kitchen->awaitJob(number + 1).bytes);
    }

    /// Starts again from what is on disk at this moment, whatever a clean exit would still have written.
    void killAndStart()
    {
        // The copy has to be made before stop(), which may still write to the file. Putting it
        // back before start() makes the app read the state as it was at the kill.
        const QString path = folders().data + "/preferences.json";
        ASSERT_TRUE(QFile::copy(path, path + ".killed"));
        stop();
        ASSERT_TRUE(QFile::remove(path) && QFile::rename(path + ".killed", path));
        start();
        // The menu and the printer connection are restored by hand, because the tests go on to
        // recall orders and print right after the start.
        await(repository().fetchMenu({}));
        await(sl.get<printer::PrinterRepository>().connectSavedOnce());
    }

    std::optional<SavedPrinter> kitchen;
};

TEST_F(HeldKitchenTest, TheKitchenSeesEachUnitOnceAlsoAcrossAKill)
{
    add(sample::hummus, 2);
    add(sample::water);
    park();
    expectTicket(1, {.lines = {line(sample::hummus, 2), line(sample::water, 1)}, .orderType = "pickup"});

    killAndStart();
    parking().recall(held().orders().first());
    // Raising hummus from 2 to 3 must print 1, not 3, as two were already sent before the kill.
    // The new kebab is printed in full.
    cart().updateQuantity(0, 3);
    add(sample::lambKebab);
    EXPECT_EQ(park().number, 1);
    expectTicket(
        3, {.isAddition = true, .lines = {line(sample::hummus, 1), line(sample::lambKebab, 1)}, .orderType = "pickup"});

    killAndStart();
    ASSERT_EQ(held().orders().size(), 1);
    EXPECT_EQ(held().orders().first().itemCount, 5);
    parking().recall(held().orders().first());
    // Lowering hummus from 3 to 1 prints nothing, and the sent count stays at 3. The four jobs at
    // the end are the two real tickets and their two reference copies.
    cart().updateQuantity(0, 1);
    park();
    settle();
    EXPECT_EQ(sentCounts().values(), (QList{3, 1, 1}));
    EXPECT_FALSE(printerLogHas("HELD: kitchen ERROR"));
    EXPECT_EQ(kitchen->jobs().size(), 4);
}

TEST_F(HeldKitchenTest, ATabsTicketNamesItsTable)
{
    add(sample::hummus);
    cart().setOrderType("internal");
    cart().setDineIn("f", "t");
    // The first argument is the table number and the second the floor number, as the expected JSON
    // shows.
    parking().parkCart("5", "2");
    const Json dineIn =
        Json::parse(R"({"floorId": "f", "tableId": "t", "floor": {"number": "2"}, "table": {"number": "5"}})");
    expectTicket(1, {.dineIn = dineIn, .lines = cart().items(), .orderType = "internal"});
}

TEST_F(HeldKitchenTest, NothingIsSentWhereTheKitchenDisplayPrints)
{
    await(sl.get<AppSettingsRepository>().setKitchenPrintSource("kds"));
    add(sample::hummus);
    park();
    settle();
    EXPECT_TRUE(sentCounts().isEmpty());
}

TEST_F(HeldKitchenTest, AFailedTicketThatWillBeReplayedCountsAsSent)
{
    kitchen->setMode(VirtualPrinter::Mode::refuse);
    add(sample::hummus);
    park();
    // Moves the test clock through the printer's pauses until the failure is logged. The unit
    // counts as sent even so, because the replay will print it and a second ticket would repeat
    // it.
    skipPrinterPausesUntil(clock, [] { return printerLogHas("HELD #1: kitchen result=false"); });
    EXPECT_EQ(sentCounts().values(), QList{1});
}

TEST_F(HeldKitchenTest, ATicketThatFailedWithoutBeingQueuedDoesNotCountAsSent)
{
    struct CapturingNothing : printer::PrinterRepositoryImpl {
        using PrinterRepositoryImpl::PrinterRepositoryImpl;
        // Returns false without calling the base class, so nothing is left behind that could print
        // the ticket later.
        Task<bool> printKitchenTicket(QList<menu::CategoryModel>, KitchenPrinterSettings, QString, orders::OrderModel,
                                      bool) override
        {
            co_return false;
        }
    };
    add(sample::hummus);
    park();
    kitchen->awaitJob();

    CapturingNothing printers{sl.get<printer::PrinterDataSource>(), sl.get<Preferences>(),
                              sl.get<AppSettingsRepository>()};
    await(printers.loadSavedPrinters());
    QString notice;
    // Built by hand so that it prints through the failing repository above, while the orders and
    // settings are those of the running app. The callback keeps the message for the check that the
    // failure is reported.
    HeldKitchenSender sender{held(),
                             printers,
                             repository(),
                             sl.get<AppSettingsRepository>(),
                             sl.get<SettingsRepository>(),
                             [&](const QString& message) { notice = message; }};
    await(sender.sendHeldOrderToKitchen(held().orders().first(), {}));
    EXPECT_TRUE(sentCounts().isEmpty());
    EXPECT_FALSE(notice.isEmpty());
}

} // namespace
} // namespace vantrel::cart
