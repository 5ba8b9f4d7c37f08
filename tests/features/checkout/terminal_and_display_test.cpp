/*
 * Runs sales against the fixture's simulated back office with fake hardware attached: a card
 * terminal whose answers the test gives, and customer screens that keep the messages sent to them.
 * The device fixtures put their fakes in through adjustPlatform and keep raw pointers for
 * inspection. A test then compares what the terminal was asked to charge, what the office received
 * and what the screen was shown. Order matters in two places: a charge must have reached the
 * terminal before it is answered, and screen changes appear after the clock has been advanced.
 */
#include "sale_fixture.h"

#include "app/platform_layers.h"
#include "core/settings/app_settings_repository.h"
#include "features/checkout/domain/nearpay_logger.h"
#include "features/checkout/domain/nearpay_repository.h"
#include "features/customer_display/domain/customer_display_service.h"
#include "platform/preferences.h"

namespace vantrel::checkout {
namespace {

/// Hangs until the test answers.
struct ScriptedTerminal : CardTerminal {
    bool isReady() const override { return true; }

    Task<Json> purchase(qint64 halalas) override
    {
        // Recorded before any answer, so declined and cancelled attempts are listed too.
        charged.append(halalas);
        // A new Completer per charge. An answer given before purchase runs is lost, because this
        // line replaces the Completer that held it.
        answer = {};
        return asTask(answer.future());
    }

    // Amounts in halalas, a hundredth of a riyal: 115 SAR is 11500.
    QList<qint64> charged;
    Completer<Json> answer;
};

struct RecordingDisplay : SecondDisplay {
    QList<int> displays() override { return {0, 2}; }
    // Display 2 is the one that accepts a window; opening one on display 0 reports failure.
    bool showSecondaryWindow(int id, const QString&) override { return id == 2; }
    void transferData(const QString& text) override { messages.append(json::parse(text)); }

    QList<Json> messages;
};

class Devices : public SaleFixture {
protected:
    void adjustPlatform(PlatformLayers& platform) override
    {
        // The platform owns the fake from here on. The raw pointer is for looking inside and must
        // not be deleted.
        platform.cardTerminal.reset(terminal = new ScriptedTerminal);
        platform.secondDisplay.reset(display = new RecordingDisplay);
    }

    // Carries one submit through to its result. It waits for nearpayProcessing before answering,
    // since purchase swaps in a new Completer and an earlier answer would vanish. With cash given,
    // the terminal is asked for the remainder.
    CheckoutState charge(const Json& answer, const QString& cash = {})
    {
        submit(cash);
        waitUntil([] { return checkout().state().nearpayProcessing; }, "the charge");
        terminal->answer.complete(answer);
        return outcome();
    }

    // Lower case here and upper case in other tests: both spellings have to count as approval. It
    // has no rrn, which makes the reference optional.
    const Json approved = {{"transactionStatus", "approved"}, {"transactionId", "txn-1"}};
    // The star stands for the order's id, which the server assigns.
    const QString confirm = "POST /dashboard/cashier/orders/*/confirm";
    const QString cancel = "POST /dashboard/cashier/orders/*/cancel";
    ScriptedTerminal* terminal = nullptr;
    RecordingDisplay* display = nullptr;
};

TEST_F(Devices, AHangingChargeIgnoresPayAndADeclineReleasesTheOrderForANewOne)
{
    add(sample::grillPlatter);
    open("nearpay");
    submit();
    ASSERT_EVENTUALLY(checkout().state().nearpayProcessing);
    // Pressed while the first charge hangs. It must not start another one, which the count of
    // charges below proves.
    submit();
    terminal->answer.fail(CardTerminalException{"PURCHASE_CANCELED"});
    EXPECT_EQ(outcome().error, "تم إلغاء عملية الدفع");
    EXPECT_EQ(charge(Json::object({{"transactionStatus", "declined"}})).error, "الدفع مرفوض: declined");
    // Waited for, because the release of an order may reach the office after the outcome is shown.
    // Two are expected: one for the cancelled charge, one for the declined.
    ASSERT_EVENTUALLY(office.count(cancel) == 2);

    EXPECT_EQ(charge(approved).success.value().kind, CheckoutSuccessKind::normal);
    // Cancelled, declined, approved: three charges of 115 SAR. A fourth entry would mean that the
    // submit during the hanging charge got through.
    EXPECT_EQ(terminal->charged, QList<qint64>(3, 11500));
    // Cancelled orders stay in the office's list, so two released ones and the paid one make
    // three.
    EXPECT_EQ(office.state().orders.size(), 3U);
    EXPECT_EQ(office.lastRequest(confirm).body, R"({"transactionId":"txn-1"})");
}

TEST_F(Devices, AParkedOrderWhoseChargeWasDeclinedIsANewSaleAtItsNextRecall)
{
    add(sample::grillPlatter);
    // Parking and recalling at once ties the cart to a held order, so the declined charge happens
    // on a recalled sale.
    parking().recall(parking().parkCart());
    open("nearpay");
    EXPECT_TRUE(charge(Json::object({{"transactionStatus", "declined"}})).error);
    ASSERT_EVENTUALLY(office.count(cancel) == 1);

    // The decline leaves the held order in place, ready to be recalled a second time.
    parking().recall(held().orders().first());
    open("cash");
    EXPECT_TRUE(pay("115").success);
    // One order went with the declined charge and the cash sale made another. A single order would
    // mean that the cancelled one had been reused.
    EXPECT_EQ(office.state().orders.size(), 2U);
}

TEST_F(Devices, TheTerminalTakesTheRestOfASplitAndAFailedConfirmationIsQueued)
{
    add(sample::grillPlatter);
    open("cash-card");
    // The card is charged but the confirmation gets a 503. That must count as a sale with a
    // confirmation outstanding, since failing it would invite a second charge.
    office.failOnce(confirm, Fault::error(503));
    EXPECT_EQ(charge(approved, "15").success.value().kind, CheckoutSuccessKind::confirmPending);
    // 115 less 15 in cash leaves 100 SAR, or 10000 halalas.
    EXPECT_EQ(terminal->charged, QList<qint64>{10000});

    await(queue().syncPendingOrders());
    // The failed confirmation and its retry from the queue.
    EXPECT_EQ(office.count(confirm), 2);
    EXPECT_EQ(queue().unsyncedCount(), 0);
}

// Approval without an id leaves nothing to confirm with, though the customer may have paid. The
// message therefore tells the cashier not to repeat the payment, for a full charge and a split
// alike.
TEST_F(Devices, AChargeWithoutATransactionIdWarnsAgainstChargingAgain)
{
    for (const char* method : {"nearpay", "cash-card"}) {
        add(sample::grillPlatter);
        open(method);
        EXPECT_THAT(errorOf(charge(Json::object({{"transactionStatus", "APPROVED"}}))), HasSubstr("لا تُعِد الدفع"));
        cart().clearCart();
    }
    // The order is kept, because releasing it could lose track of money already taken.
    EXPECT_EQ(office.count(cancel), 0);
}

TEST_F(Devices, AnApprovedChargeCarriesItsReference)
{
    auto& repository = sl.get<NearpayRepository>();
    auto charging = repository.chargeNearpay(10, "T");
    // Answered without waiting, so chargeNearpay has to reach the terminal before it hands back
    // its task.
    terminal->answer.complete(
        Json{{"transactionStatus", "APPROVED"}, {"transactionId", "txn-9"}, {"rrn", "412345678901"}});
    const NearpayChargeResult result = await(std::move(charging));
    EXPECT_EQ(std::tuple(result.transactionId, result.rrn), std::tuple("txn-9", "412345678901"));

    charging = repository.chargeNearpay(10, "T");
    terminal->answer.complete(approved);
    EXPECT_EQ(await(std::move(charging)).rrn, std::nullopt);
}

TEST_F(Devices, NothingIsChargedWhenTheServersTotalDiffers)
{
    add(sample::hummus);
    // Changed after the cart took the item at 14, so the screen says 14.00 while the server's
    // order comes to 13.00.
    office.state().product(sample::hummus)["price"] = 13;
    open("nearpay");
    EXPECT_THAT(errorOf(pay()), HasSubstr("(13.00) لا يطابق الشاشة (14.00)"));
    EXPECT_THAT(terminal->charged, testing::IsEmpty());
    // The server had already made the order when the totals were compared, so it has to be
    // released.
    ASSERT_EVENTUALLY(office.count(cancel) == 1);
}

TEST_F(Devices, ThePaidViewShowsEachSalesOwnTotalAndHoldsTheCartBack)
{
    auto& service = sl.get<customer_display::CustomerDisplayService>();
    spawn(service.start());
    clock.advance(800ms);
    EXPECT_EQ(display->messages.last()["type"], "idle");
    // Stands in for the dialog, which is not open here. The returned subscription is kept in a
    // variable for the length of the test.
    const auto asTheDialogDoes = checkout().stream().listen([&](const CheckoutState& state) {
        if (state.success)
            service.notifyPaymentSuccess();
    });

    // The second sale is paid while the first one's paid view is still up, as the clock does not
    // move in between. Its total must be 2, not a leftover 115.
    for (const auto& [id, total] : {std::pair{sample::grillPlatter, 115}, {sample::water, 2}}) {
        add(id);
        open("card");
        pay();
        EXPECT_EQ(display->messages.last()["type"], "payment_success");
        EXPECT_EQ(display->messages.last()["total"], total);
    }
    add(sample::hummus, 2);
    // The paid view gives way after four seconds, and the cart filled meanwhile appears: two at 14
    // make 28.
    clock.advance(4s);
    EXPECT_EQ(display->messages.last()["lines"][0]["lineTotal"], 28);

    await(sl.get<AppSettingsRepository>().setLocale("en"));
    EXPECT_EQ(display->messages.last()["locale"], "en");
}

/// A customer screen that the test plugs in and pulls out.
struct PluggableDisplay : SecondDisplay {
    QList<int> displays() override { return plugged ? QList<int>{mainDisplay, 2} : QList<int>{mainDisplay}; }
    bool showSecondaryWindow(int id, const QString& route) override { return id == 2 && route == "customer_display"; }
    void transferData(const QString& text) override { messages.append(json::parse(text)); }

    void plug(bool in)
    {
        // Set before the signal goes out, so a listener that calls displays() at once sees the new
        // list.
        plugged = in;
        changes_.emit(in ? connected : disconnected);
    }

    bool plugged = false;
    QList<Json> messages;
};

class CustomerScreen : public SaleFixture {
protected:
    void adjustPlatform(PlatformLayers& platform) override
    {
        platform.secondDisplay.reset(display = new PluggableDisplay);
    }

    PluggableDisplay* display = nullptr;
};

TEST_F(CustomerScreen, OpensWhenPluggedInAndHoldsTheCartBackOnlyWhileThePaidViewShows)
{
    auto& service = sl.get<customer_display::CustomerDisplayService>();
    spawn(service.start());
    clock.advance(800ms);
    // With no screen attached this must not start a paid view, or the cart would be held back once
    // a screen is plugged in.
    service.notifyPaymentSuccess();
    add(sample::hummus);
    EXPECT_FALSE(service.isAttached());
    EXPECT_THAT(display->messages, testing::IsEmpty());

    display->plug(true);
    // One millisecond short of the 800 ms wait after plugging in; the next step completes it.
    clock.advance(799ms);
    EXPECT_THAT(display->messages, testing::IsEmpty());
    clock.advance(1ms);
    EXPECT_EQ(display->messages.last()["lines"][0]["id"], sample::hummus);
    await(sl.get<AppSettingsRepository>().setCdAccent("#112233"));
    EXPECT_EQ(display->messages.last()["accent"], "#112233");

    service.notifyPaymentSuccess();
    EXPECT_EQ(display->messages.last()["total"], 14);
    add(sample::water);
    EXPECT_EQ(display->messages.last()["type"], "payment_success");
    clock.advance(4s);
    EXPECT_EQ(display->messages.last()["lines"].size(), 2U);

    service.notifyPaymentSuccess();
    EXPECT_EQ(display->messages.last()["total"], 16);
    // Pulled out during a paid view. The view's end four seconds later must send nothing to the
    // missing screen, so the count stays as it was.
    const qsizetype sent = display->messages.size();
    display->plug(false);
    clock.advance(4s);
    EXPECT_EQ(display->messages.size(), sent);

    display->plug(true);
    clock.advance(800ms);
    // A screen that returns gets the current cart again without any change to it.
    EXPECT_EQ(display->messages.last()["lines"].size(), 2U);
    sl.get<auth::AuthBloc>().add(auth::AuthLogoutRequested{});
    settle();
    EXPECT_EQ(display->messages.last()["brand"]["nameEn"], nullptr);
}

TEST_F(SaleFixture, TheDesktopHasNoTerminalAndStillLogsOut)
{
    auto& terminal = sl.get<NearpayRepository>();
    EXPECT_FALSE(terminal.isReady());
    // 12.345 SAR is 1234.5 halalas and is rounded to 1235, as the log line shows. The missing
    // terminal comes back as an error message in the result, not as an exception.
    EXPECT_EQ(await(terminal.chargeNearpay(12.345, "T")).errorMessage, "فشل الدفع: No terminal connected");
    // The position depends on what else the charge logs, so a new log line on that path can move
    // it.
    EXPECT_EQ(NearpayLogger::instance().entries()[2].message, "T: NearPay start amount=1235 halala");

    await(sl.get<Preferences>().setString("nearpay_tid", "1"));
    await(terminal.fullLogout());
    EXPECT_FALSE(sl.get<Preferences>().contains("nearpay_tid"));
    QStringList steps;
    for (const auto& entry : NearpayLogger::instance().entries())
        steps.prepend(entry.message);
    // Extra entries and their order are ignored; these two steps have to be present.
    EXPECT_THAT(steps, testing::IsSupersetOf({QString{"SDK: logoutAll — no logged-in user found to release"},
                                              QString{"🔴 FULL LOGOUT: static state reset ✓"}}));
    EXPECT_EQ(terminal.status(), NearpayState{});
}

} // namespace
} // namespace vantrel::checkout
