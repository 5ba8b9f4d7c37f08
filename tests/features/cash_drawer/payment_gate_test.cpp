/*
 * Tests the check that runs before a payment and asks whether the user has an open drawer. The
 * gate is started while the office holds back the drawer's read, which makes it visible whether it
 * passes at once, falls back on a snapshot or waits. Moving the fake clock then brings each
 * deadline about.
 */
#include "core/network/api_client.h"
#include "features/cash_drawer/drawer_fixture.h"
#include "features/cash_drawer/presentation/cash_drawer_gate.h"
#include "support/journey.h"

namespace vantrel::cash_drawer {
namespace {

class PaymentGate : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        // The cashier's drawer exists before anyone signs in, so that the sign-in finds it. The
        // blind cashier gets none, and the refusal tests rely on that.
        office.openDrawer(sample::cashier);
        openWindow();
    }

    /// Signs in and lets the drawer reads that the sign-in started finish: a gate asked while one is in
    /// flight joins it, and would never reach the hanging server.
    void signInFully(const std::string& user)
    {
        signInAs(QString::fromStdString(user));
        await(sl.get<CashDrawerRepository>().loadActiveDrawer());
    }

    /// Asks the gate, and returns once the back office sits on the drawer's read.
    Task<bool> askWhileTheServerHangs(QWidget* context = &window())
    {
        // The fault has to be set before the gate starts, or the read would be answered at once.
        office.failAlways(route::read, Fault::hang());
        auto gate = ensureCashDrawerOpen(context);
        waitUntil([&] { return office.heldCount() > 0; }, "the drawer's read");
        // Remaining events run before the task is handed back, so isReady() tells reliably whether
        // the gate passed without the server.
        settle();
        return gate;
    }
};

TEST_F(PaymentGate, PassesAtOnceAfterALiveReadAndLaterOnTheUsersOwnSnapshot)
{
    signInFully(sample::cashier);
    // A live read that is 300 seconds old still lets the gate pass without waiting for the server.
    clock.setNow(now().addSecs(300));
    auto atOnce = askWhileTheServerHangs();
    ASSERT_TRUE(atOnce.isReady());
    EXPECT_TRUE(await(std::move(atOnce)));

    // At 301 seconds the gate waits for the server first. It gives up after exactly 4000 ms and
    // then accepts the user's own snapshot.
    clock.setNow(now().addSecs(1));
    auto later = askWhileTheServerHangs();
    clock.advance(3999ms);
    EXPECT_FALSE(later.isReady());
    clock.advance(1ms);
    EXPECT_TRUE(await(std::move(later)));
}

TEST_F(PaymentGate, RefusesOnAnotherUsersSnapshotAndSaysWhy)
{
    // This sign-in and sign-out leave the cashier's snapshot behind for the next user to come
    // upon.
    signInAs(sample::cashier);
    signOut();
    office.failAlways(route::read, Fault::error(503));
    signIn(sample::blindCashier);
    await(sl.get<CashDrawerRepository>().loadActiveDrawer());

    auto gate = askWhileTheServerHangs();
    // With no snapshot of this user to fall back on, the gate waits for the full read time-out.
    clock.advance(ApiClient::readTimeout);
    waitForText(said("shiftRequiredMessage"));
    // The gate answers only after the message has been closed, so the caller does not go on
    // beneath it.
    EXPECT_FALSE(gate.isReady());
    tapText(said("close"));
    EXPECT_FALSE(await(std::move(gate)));
}

TEST_F(PaymentGate, ShowsNothingOverAViewThatHasGone)
{
    signInFully(sample::blindCashier);
    auto view = std::make_unique<QWidget>(&window());
    auto gate = askWhileTheServerHangs(view.get());
    // The view dies while the read is pending, so the gate must notice this before it shows
    // anything on it.
    view.reset();

    // The faults are cleared before the release so that a further read is answered normally.
    office.clearFaults();
    office.release();
    EXPECT_FALSE(await(std::move(gate)));
    EXPECT_FALSE(shows(said("shiftRequiredMessage")));
}

TEST_F(PaymentGate, LetsAWaiterThroughWithoutADrawer)
{
    // Only the cashier has a drawer, so the waiter passes because of the role.
    signInAs(sample::waiter);
    EXPECT_TRUE(await(ensureCashDrawerOpen(&window())));
}

} // namespace
} // namespace vantrel::cash_drawer
