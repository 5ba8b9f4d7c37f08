/*
 * Checks single answers whose meaning is laid down, and writes whose answer is lost after the
 * server has booked them. Both tests walk a table of rows, each with a route, an optional
 * preparation and functions that act and check. The first test replaces the server's answer
 * altogether, while the second lets the server act and damages only what comes back. The rows of a
 * table share one till and one server, so what a row leaves behind is there for the next.
 */
#include "bad_input/bad_replies.h"
#include "core/network/error_mapper.h"

namespace vantrel::test {
namespace {

/// An answer whose reading is documented, and what the till must make of it.
struct DocumentedAnswer {
    const char* route;
    int status;
    Json answer;
    void (*check)(Day&);
    void (*prepare)(Day&) = [](Day&) {};
};

QString activationToken(Day& day)
{
    // Without this the login would not ask for a code, and the std::get below would throw.
    day.office.state().user(sample::newcomer).activated = false;
    return std::get<auth::LoginNeedsOtp>(await(session().login(sample::newcomer, sample::password))).activateToken;
}

// Takes its strings by value, so the coroutine owns them for as long as it runs. It drops the
// result of the check, which leaves failureOf a plain task to wait for.
Task<> confirmCode(QString token, QString code)
{
    co_await session().verifyOtp(std::move(token), std::move(code));
}

// The message of the expected failure, or nothing if the task succeeded. An exception of another
// type passes through and fails the test.
template <typename Failure>
std::optional<QString> failureOf(Task<> task)
{
    try {
        await(std::move(task));
    } catch (const Failure& failure) {
        return failure.message();
    }
    return std::nullopt;
}

const DocumentedAnswer documentedAnswers[] = {
    {"POST /dashboard/cashier/cash-drawer",
     200,
     {{"success", true}},
     [](Day&) {
         EXPECT_FALSE(await(drawer().openDrawer(sample::mainBranch, 100)));
         // A success without a drawer in it is reported as a server error, although the answer's
         // status was 200.
         EXPECT_EQ(drawer().lastError(), ErrorMapper::cashDrawer(ApiException{"Cash drawer response is null", 500}));
     }},
    {"POST /dashboard/cashier/cash-drawer/*/close",
     422,
     {{"success", false}, {"error", "The drawer is already closed."}},
     [](Day& day) {
         holdOpenDrawer(day);
         // A refusal because the drawer is already closed counts as closed: the call succeeds and
         // the till lets go of the drawer.
         EXPECT_TRUE(await(drawer().closeActiveDrawer("", 480)));
         EXPECT_FALSE(drawer().hasActiveDrawer());
     }},
    {"POST /dashboard/users/activate",
     200,
     {{"success", true}, {"accessToken", 5}},
     [](Day& day) { EXPECT_FALSE(await(session().verifyOtp(activationToken(day), sample::oneTimeCode))); }},
    {"POST /dashboard/users/activate",
     200,
     {{"success", false}, {"error", "The code is not correct."}},
     [](Day& day) {
         // A refused code throws with the server's own text, unlike the unusable token in the row
         // above, which gives false.
         const auto refusal = failureOf<ApiException>(confirmCode(activationToken(day), "0000"));
         EXPECT_EQ(refusal, "The code is not correct.");
     }},
    {"POST /dashboard/apps/install",
     200,
     {{"success", true}, {"message", "  "}},
     [](Day&) { EXPECT_EQ(await(session().installApp("inventory", "en")), std::nullopt); }},
    {"POST /dashboard/apps/install",
     200,
     {{"success", "true"}, {"message", " Installed "}},
     [](Day&) {
         // The text "true" is not the JSON value true, so the install counts as refused. The
         // refusal carries the answer's message without its outer spaces: " Installed " becomes
         // "Installed".
         try {
             await(session().installApp("inventory", "en"));
             ADD_FAILURE() << "a success that is not JSON true was taken for one";
         } catch (const auth::AppInstallRefused& refusal) {
             EXPECT_EQ(refusal.message(), "Installed");
         }
     }},
    {"PUT /dashboard/orders/*/update",
     200,
     {{"success", false}, {"error", "Taken by another till"}},
     [](Day& day) {
         // A refused order is counted in the outcome and not thrown. Its text is worded as for
         // status 422, though the answer came with 200.
         const online_orders::AnswerOutcome outcome = await(online().acceptOrders({lastOnlineOrderId(day)}));
         EXPECT_EQ(outcome.failed, 1);
         EXPECT_EQ(outcome.error, ErrorMapper::friendlyWrite(ApiException{"Taken by another till", 422}));
     },
     placeOnlineOrder},
    {"POST /dashboard/cashier/orders/*/cancel",
     200,
     {{"success", false}},
     [](Day& day) { EXPECT_FALSE(await(history().cancelOrder(lastOrderId(day), false))); },
     bookRound},
};

TEST_F(BadReplies, GiveTheirDocumentedErrors)
{
    for (const DocumentedAnswer& documented : documentedAnswers) {
        SCOPED_TRACE(documented.route + (" " + documented.answer.dump()));
        // Runs before the fault is set, so the scene is built from the server's real answers.
        documented.prepare(*this);
        office.failAlways(documented.route, Fault::answer(documented.status, documented.answer));
        documented.check(*this);
        // Two rows can share a route, and failAlways would go on answering for the earlier one.
        office.clearFaults();
    }
}

/// A write that the server booked and whose answer was lost, which the cashier repeats as the screen says.
struct RepeatedWrite {
    const char* route;
    void (*write)(Day&);
    /// What the server holds afterwards.
    void (*expectBookedOnce)(Day&);
    void (*prepare)(Day&) = [](Day&) {};
};

// The last drawer in the list that the owner opened, found from the back because closed ones stay
// in it. The owner must have opened one, as the result of the search is used unchecked.
const back_office::Drawer& ownersDrawer(Day& day)
{
    const auto& drawers = day.office.state().drawers;
    const std::string owner = day.office.state().user(sample::owner).id;
    return *std::ranges::find(drawers | std::views::reverse, owner, &back_office::Drawer::openedBy);
}

// Counts the ledger's entries of one type; an empty order id counts them for all orders.
std::size_t entriesOf(const back_office::Drawer& drawer, const std::string& type, const std::string& orderId = {})
{
    return std::ranges::count_if(drawer.ledger, [&](const back_office::LedgerEntry& entry) {
        return entry.type == type && (orderId.empty() || entry.orderId == orderId);
    });
}

// The rows depend on their order: the close prepares nothing and acts on the drawer that the row
// before it left open.
const RepeatedWrite repeatedWrites[] = {
    {"POST /dashboard/cashier/cash-drawer", [](Day&) { await(drawer().openDrawer(sample::mainBranch, 100)); },
     [](Day& day) {
         const auto& drawers = day.office.state().drawers;
         // A drawer without a closing time is still open. A second one here would mean that the
         // repeated opening was booked again.
         EXPECT_EQ(std::ranges::count_if(drawers, [](const auto& open) { return !open.closedAt; }), 1);
         EXPECT_TRUE(drawer().hasActiveDrawer());
     }},
    {"POST /dashboard/cashier/cash-drawer/*/transactions",
     [](Day& day) { await(drawer().attachOrderById(lastOrderId(day), "cashier")); },
     [](Day& day) {
         // The ledger names an order by its number.
         const std::string number = day.office.state().orders.back().at("orderId").dump();
         EXPECT_EQ(entriesOf(ownersDrawer(day), "deposit", number), 1);
         EXPECT_FALSE(drawer().lastError());
     },
     bookUnassignedSale},
    {"POST /dashboard/cashier/cash-drawer/*/close", [](Day&) { await(drawer().closeActiveDrawer("", 480)); },
     [](Day& day) {
         EXPECT_EQ(entriesOf(ownersDrawer(day), "drawer-closed"), 1);
         EXPECT_FALSE(drawer().hasActiveDrawer());
     }},
};

TEST_F(BadReplies, ToAWriteThatTookEffectBookItOnceWhenItIsRepeated)
{
    for (const RepeatedWrite& repeated : repeatedWrites) {
        SCOPED_TRACE(repeated.route);
        repeated.prepare(*this);
        office.clearRequests();
        // Only the first write loses its answer: the server books it, then the reply breaks off
        // inside the word true. The second write gets the server's real reply.
        office.failOnce(repeated.route, jsonAnswer(200, R"({"success":tr)").afterCommit());
        repeated.write(*this);
        repeated.write(*this);
        // One request for each write. If the till had sent the first again by itself, the count
        // would be 3.
        EXPECT_EQ(office.count(repeated.route), 2);
        repeated.expectBookedOnce(*this);
    }
}

} // namespace
} // namespace vantrel::test
