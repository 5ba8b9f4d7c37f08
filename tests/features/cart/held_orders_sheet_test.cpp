/*
 * Drives the held orders sheet through its window, by tapping named controls and reading their
 * texts, and checks the cart and the held orders behind it. Restoring puts an order into the cart
 * but keeps it in the list, and deleting that same order empties the cart too. While a payment is
 * being sent, both are refused for as long as they would change the cart.
 */
#include "features/cart/domain/cart_parking.h"
#include "features/cart/presentation/cart_bloc.h"
#include "features/cart/presentation/held_order_texts.h"
#include "features/cart/presentation/held_orders_sheet.h"
#include "features/printer/domain/printer_repository.h"
#include "platform/preferences.h"
#include "support/journey.h"
#include "support/printing.h"

namespace vantrel::cart {
namespace {

using namespace test;

TEST(HeldOrderTexts, TheAgeIsInItsLargestWholeUnit)
{
    // The limits are tested from both sides: 59 s is still "now" and 60 s is a minute, while a
    // second short of a day gives 23 hours, as units are cut and not rounded. A negative age, as
    // after a clock change, also reads "now".
    const std::tuple<Duration, const char*, const char*> cases[] = {
        {-5min, "now", "الآن"},
        {59s, "now", "الآن"},
        {60s, "1m ago", "منذ 1 د"},
        {60min, "1h ago", "منذ 1 س"},
        {24h - 1s, "23h ago", "منذ 23 س"},
        {24h, "1d ago", "منذ 1 ي"},
    };
    for (const auto& [age, english, arabic] : cases) {
        EXPECT_EQ(heldAgeText(age, "en"), english);
        EXPECT_EQ(heldAgeText(age, "ar"), arabic);
    }
}

// Opens the window and signs in before each test, since the sheet is shown on top of that window.
class HeldOrdersSheet : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        openWindow();
        signInAs();
    }

    static CartRepository& cart() { return sl.get<CartRepository>(); }
    static HeldOrdersRepository& held() { return sl.get<HeldOrdersRepository>(); }
    static void openSheet() { showHeldOrdersSheet(&window(), "SAR"); }

    // Adds one unit at 2.5 for each name, using the name as product id too, and leaves the cart
    // empty for the next call.
    static void park(const QStringList& names)
    {
        for (const QString& name : names)
            cart().addItem({.product = {.id = name, .nameEN = name, .price = 2.5}});
        sl.get<CartParking>().parkCart();
        cart().clearCart();
    }
};

TEST_F(HeldOrdersSheet, RestoresAndDeletes)
{
    park({"A", "B", "C", "D"});
    clock.advance(5min);
    park({"A", "B", "C"});
    openSheet();
    EXPECT_EQ(textOf("heldOrdersTitle"), "Held orders (2)");
    // Four units at 2.50 make 10.00. Three names are listed and the fourth becomes "+1"; the order
    // below has exactly three and gets no such ending.
    EXPECT_EQ(textOf("held:1"), "#1 طلب معلّق 4 items • 10.00 SAR • 5m ago A، B، C +1");
    EXPECT_TRUE(textOf("held:2").endsWith("now A، B، C"));

    tap("held:1");
    waitUntilGone("heldOrdersSheet");
    EXPECT_EQ(cart().itemCount(), 4);

    openSheet();
    // Cancelling must leave the order in place, otherwise the second tap would not find its
    // button.
    tap("deleteHeld:2");
    tap("dialogCancel");
    tap("deleteHeld:2");
    tap("dialogConfirm");
    EXPECT_EQ(textOf("heldOrdersTitle"), "Held orders (1)");
    EXPECT_EQ(cart().itemCount(), 4);

    // Order 1 is the one in the cart, so deleting it empties the cart, whereas deleting order 2
    // left all four units there.
    tap("deleteHeld:1");
    tap("dialogConfirm");
    waitForText(said("noHeldOrders"));
    EXPECT_EQ(cart().itemCount(), 0);
}

TEST_F(HeldOrdersSheet, TheCartIsLeftAloneWhileASaleIsBeingSent)
{
    park({"A"});
    park({"B", "C"});
    openSheet();
    tap("held:1");
    const auto recalled = held().recalledId();
    // Stands in for a sale on its way to the server: from here on the cart must not change.
    sl.get<CartBloc>().setPaymentLock([] { return true; });

    openSheet();
    // Restoring order 2 would replace the cart and deleting order 1 would empty it. Both are
    // refused at once, without a confirmation dialog.
    for (const char* control : {"held:2", "deleteHeld:1"}) {
        tap(control);
        EXPECT_EQ(toastText(), said("paymentStillSending"));
        EXPECT_FALSE(find("appDialog"));
    }
    // Order 2 is not in the cart, so it may still be deleted during the payment.
    tap("deleteHeld:2");
    tap("dialogConfirm");
    EXPECT_EQ(held().orders().size(), 1);
    EXPECT_EQ(held().recalledId(), recalled);
    EXPECT_EQ(cart().itemCount(), 1);
}

TEST_F(HeldOrdersSheet, AFailedTicketThatNoPrinterReplaysIsReportedAndSentAgainNextTime)
{
    const printer::PrinterDeviceModel unplugged{
        .id = "k", .name = "Kitchen", .type = printer::PrinterType::windows, .role = printer::PrinterRole::kitchen};
    // The printer is written straight into the preferences, so the repository has to load them
    // again before it knows of it.
    await(sl.get<Preferences>().setString("saved_printers", json::encode(Json::array({unplugged.toJson()}))));
    await(sl.get<printer::PrinterRepository>().loadSavedPrinters());

    park({"A"});
    skipPrinterPausesUntil(clock, [] { return !toastText().isEmpty(); });

    EXPECT_TRUE(toastText().contains("تذكرة المطبخ"));
    // With no count recorded, the next parking treats the unit as unsent and prints it.
    EXPECT_TRUE(held().orders().first().kitchenSent.isEmpty());
}

} // namespace
} // namespace vantrel::cart
