/*
 * Checks what the till concludes from damaged answers during code sign-in, changes of the apps and
 * card payments. Each entry pairs a route with a function that performs the action, and the run
 * helper calls it while that route's answers are altered. The functions compare the till's state
 * before and after with answerFails(), so a failure must never pass for a success. For card sales
 * the fixture puts in a terminal that approves every charge, which leaves the server's answers as
 * the only thing that can go wrong.
 */
#include "app/platform_layers.h"
#include "bad_input/bad_replies.h"
#include "core/network/api_client.h"
#include "features/sync/domain/sync_repository.h"

namespace vantrel::test {
namespace {

// Sign-in and apps

/// The newcomer signs in and confirms the code. Whatever the answer, the till holds one session's token.
void activate(Day& day)
{
    // Runs again for each answer, and an earlier one may have confirmed the code. Without the
    // reset the login would no longer ask for it.
    day.office.state().user(sample::newcomer).activated = false;
    const auto signIn = await(session().login(sample::newcomer, sample::password));
    const auto* needsCode = std::get_if<auth::LoginNeedsOtp>(&signIn);
    ASSERT_TRUE(needsCode);

    auto& api = sl.get<ApiClient>();
    const auto before = api.authToken;
    bool confirmed = false;
    // An answer may be refused with an Error, which counts as not confirmed.
    try {
        confirmed = await(session().verifyOtp(needsCode->activateToken, sample::oneTimeCode));
    } catch (const Error&) {
    }
    // Kept before the saved session is loaded, since loading may set the token again and hide a
    // difference between the one in use and the one stored.
    const auto inUse = api.authToken;
    EXPECT_FALSE(confirmed && answerFails());
    if (!confirmed)
        EXPECT_EQ(inUse, before) << "a code that was not confirmed changed the session";
    EXPECT_TRUE(await(session().loadSavedSession()).hasToken);
    EXPECT_EQ(api.authToken, inUse) << "the token in use is not the one kept";
}

// Needs a user who is still asked for a code, so its entry has to run before the one that
// activates the newcomer.
void resendCode(Day&)
{
    const auto signIn = await(session().login(sample::newcomer, sample::password));
    if (const auto* needsCode = std::get_if<auth::LoginNeedsOtp>(&signIn))
        succeeds(session().resendOtp(needsCode->activateToken));
}

// Takes the repository method as a template argument, so installing and uninstalling share these
// checks and each still becomes a plain function for the list of routes.
template <auto change>
void changeApp(Day&)
{
    try {
        const auto message = await((session().*change)("inventory", "en"));
        EXPECT_FALSE(answerFails()) << "a failure taken for a change of the apps";
        // No message is fine, but one that is given must have text in it, because a blank one
        // would tell the user nothing.
        if (message)
            EXPECT_FALSE(message->trimmed().isEmpty());
    } catch (const auth::AppInstallRefused& refusal) {
        if (refusal.message())
            EXPECT_FALSE(refusal.message()->trimmed().isEmpty());
    } catch (const Error&) {
    }
}

// Card payments

/// Approves every charge at once.
struct ApprovingTerminal : CardTerminal {
    bool isReady() const override { return true; }

    Task<Json> purchase(qint64 /*halalas*/) override
    {
        ++charges;
        co_return Json{{"transactionStatus", "APPROVED"}, {"transactionId", "txn-1"}};
    }

    // Static, because the platform owns the terminal and the tests have no pointer to it. It is
    // never set back, so callers compare it with an earlier value.
    static inline int charges = 0;
};

// Loads the queue first, then counts only the rows whose id starts with confirm_, which leaves out
// whole sales that wait to be sent.
int queuedConfirmations()
{
    auto& queue = sl.get<sync::SyncRepository>();
    await(queue.loadPendingOrders());
    return static_cast<int>(std::ranges::count_if(
        queue.pendingOrders(), [](const sync::PendingOrderInfo& row) { return row.localId.startsWith("confirm_"); }));
}

/// The card was charged, so the cashier is told of a sale: confirmed, or with its confirmation queued.
void payOnTerminal(Day& day)
{
    const int queued = queuedConfirmations();
    const std::size_t booked = day.office.state().orders.size();
    const checkout::CheckoutState outcome = Day::sellHummus("nearpay");
    ASSERT_TRUE(outcome.success) << outcome.error.value_or("no error").toStdString();
    // A pending confirmation must add one row to the queue, from 0 to 1 for example, while a
    // confirmed sale leaves the count as it was.
    const bool pending = outcome.success->kind == checkout::CheckoutSuccessKind::confirmPending;
    EXPECT_TRUE(pending || !answerFails()) << "a failed confirmation taken for a confirmed sale";
    EXPECT_EQ(queuedConfirmations(), queued + (pending ? 1 : 0));
    EXPECT_EQ(day.office.state().orders.size(), booked + 1);
}

/// Whatever the server answered when the order was made, a card is charged only for an order that can be confirmed.
void payOnTerminalAfterAnyAnswer(Day& day)
{
    const int charges = ApprovingTerminal::charges;
    const checkout::CheckoutState outcome = Day::sellHummus("nearpay");
    // Exactly one of the two must be set: a sale that ends with both or with neither fails here.
    EXPECT_NE(outcome.success.has_value(), outcome.error.has_value());
    // Without a charge there is nothing more to prove, since the order may rightly have been
    // refused.
    if (ApprovingTerminal::charges == charges)
        return;
    EXPECT_FALSE(answerFails()) << "a card was charged for an order that the server did not make";
    // An empty id would leave two slashes together, as in /orders//confirm.
    for (const back_office::Request& request : day.office.requests())
        EXPECT_FALSE(request.path.contains("/orders//")) << "a card was charged for an order without an id";
}

/// An order that waits for its confirmation, and a queue that holds none.
void bookCardSale(Day& day)
{
    Json body = sample::cashSale();
    body["useNFCPayment"] = true;
    day.office.call(sample::owner, "POST", "/dashboard/cashier/make-order", body);

    auto& queue = sl.get<sync::SyncRepository>();
    await(queue.loadPendingOrders());
    // Walks over a copy, because deleting a row changes the queue's own list during the loop.
    for (const sync::PendingOrderInfo& row : QList{queue.pendingOrders()}) {
        if (row.localId.startsWith("confirm_"))
            await(queue.deletePendingOrder(row.localId));
    }
}

void replayConfirmation(Day& day)
{
    auto& queue = sl.get<sync::SyncRepository>();
    await(queue.enqueuePendingConfirmation({"confirm_replayed", lastOrderId(day), "101", "txn-1"}));
    await(queue.syncPendingOrders());
    const auto& rows = queue.pendingOrders();
    const auto row = std::ranges::find(rows, "confirm_replayed", &sync::PendingOrderInfo::localId);
    // A row that is still queued must say why, and a row that is gone must have had an answer that
    // does not count as a failure.
    if (row != rows.end())
        EXPECT_TRUE(row->errorMessage) << "still queued, without a reason";
    else
        EXPECT_FALSE(answerFails()) << "a failed confirmation left the queue";
    // The same id is queued again for the next answer, so the row may not stay behind.
    await(queue.deletePendingOrder("confirm_replayed"));
}

class BadRepliesToACardSale : public BadReplies {
protected:
    // Puts the approving terminal in place of the one the platform came with, and the platform's
    // pointer owns it from then on.
    void adjustPlatform(PlatformLayers& platform) override { platform.cardTerminal.reset(new ApprovingTerminal); }
};

TEST_F(BadReplies, ToTheCodeSignInAndTheApps)
{
    run({
        {"POST /dashboard/apps/install", changeApp<&auth::AuthRepository::installApp>},
        {"POST /dashboard/apps/uninstall", changeApp<&auth::AuthRepository::uninstallApp>},
        {.route = "POST /dashboard/users/activate/resend", .read = resendCode, .good = replyAsSent},
        // Last: a confirmed code leaves the till signed in as the newcomer.
        {.route = "POST /dashboard/users/activate", .read = activate, .good = replyAsSent},
    });
}

TEST_F(BadRepliesToACardSale, ThatMadeItsOrder)
{
    run({{"POST /dashboard/cashier/make-order", payOnTerminalAfterAnyAnswer}});
}

TEST_F(BadRepliesToACardSale, ToItsConfirmation)
{
    // One route is tested from two sides: the confirmation sent during the sale, and the one sent
    // later from the queue, which needs an order booked beforehand.
    run({
        {"POST /dashboard/cashier/orders/*/confirm", payOnTerminal},
        {"POST /dashboard/cashier/orders/*/confirm", replayConfirmation, bookCardSale},
    });
}

} // namespace
} // namespace vantrel::test
