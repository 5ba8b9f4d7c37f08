#include "app/platform_layers.h"
#include "bad_input/bad_replies.h"
#include "core/events/app_event_bus.h"
#include "core/network/api_client.h"
#include "core/network/error_mapper.h"
#include "features/orders/domain/table_stores.h"
#include "features/sync/domain/sync_repository.h"

namespace vantrel::test {
namespace {

/// How often the till announced `Event` while `act` ran.
template <typename Event>
int announced(const std::function<void()>& act)
{
    int count = 0;
    const Subscription watch = sl.get<AppEventBus>().on<Event>().listen([&](const Event&) { ++count; });
    act();
    settle();
    return count;
}

QString lastOrderId(Day& day)
{
    return json::required<QString>(day.office.state().orders.back(), "_id");
}

QString lastOnlineOrderId(Day& day)
{
    return json::required<QString>(day.office.state().onlineOrders.back(), "_id");
}

// The drawer

/// The owner's drawer is open on the server, whatever the last close did there, and the till has read it.
void holdOpenDrawer(Day& day)
{
    auto& state = day.office.state();
    if (!state.openDrawerOf(state.user(sample::owner).id, sample::mainBranch))
        day.office.openDrawer(sample::owner);
    await(drawer().loadActiveDrawer({.branchId = sample::mainBranch}));
    ASSERT_TRUE(drawer().hasActiveDrawer());
}

void openDrawer(Day&)
{
    const auto before = drawer().activeDrawer();
    const bool opened = await(drawer().openDrawer(sample::mainBranch, 100));
    EXPECT_FALSE(opened && answerFails()) << "a failure taken for an open drawer";
    if (opened) {
        EXPECT_TRUE(drawer().hasActiveDrawer());
        EXPECT_FALSE(drawer().lastError());
    } else {
        EXPECT_TRUE(drawer().activeDrawer() == before) << "a failed open changed the drawer";
        EXPECT_TRUE(drawer().lastError()) << "a failed open without a reason";
    }
}

void expectClosedOrKept(bool closed, const QString& id)
{
    EXPECT_FALSE(closed && answerFails()) << "a failure taken for a close";
    if (closed) {
        EXPECT_FALSE(drawer().hasActiveDrawer());
        EXPECT_EQ(await(drawer().closeNotesFor(id)), "Counted");
    } else {
        EXPECT_TRUE(drawer().hasActiveDrawer()) << "a failed close lost the drawer";
        EXPECT_TRUE(drawer().lastError()) << "a failed close without a reason";
    }
}

void closeActiveDrawer(Day& day)
{
    holdOpenDrawer(day);
    const QString id = drawer().activeDrawer()->id;
    const auto closed = await(drawer().closeActiveDrawer("Counted", 480));
    if (closed) {
        EXPECT_EQ(closed->id, id);
        EXPECT_EQ(closed->closingBalance, 480);
    }
    expectClosedOrKept(closed.has_value(), id);
}

void closeDrawerById(Day& day)
{
    holdOpenDrawer(day);
    const QString id = drawer().activeDrawer()->id;
    expectClosedOrKept(await(drawer().closeDrawerById(id, "Counted", 480)), id);
}

/// A sale from before the drawer opened, which waits to be attached to it.
void bookUnassignedSale(Day& day)
{
    auto& state = day.office.state();
    if (const auto* open = state.openDrawerOf(state.user(sample::owner).id)) {
        day.office.call(sample::owner, "POST",
                        QString::fromStdString("/dashboard/cashier/cash-drawer/" + open->id + "/close"),
                        {{"balance", 0}});
    }
    day.office.call(sample::owner, "POST", "/dashboard/cashier/make-order", sample::cashSale());
    holdOpenDrawer(day);
}

void attachSale(Day& day)
{
    const bool attached = await(drawer().attachOrderById(lastOrderId(day), "cashier"));
    EXPECT_FALSE(attached && answerFails()) << "a failure taken for an attached order";
    EXPECT_NE(attached, drawer().lastError().has_value());
}

// The tills' orders

void bookSale(Day& day)
{
    day.office.call(sample::owner, "POST", "/dashboard/cashier/make-order", sample::cashSale());
}

void bookRound(Day& day)
{
    day.office.call(sample::owner, "POST", "/dashboard/cashier/make-order", sample::tableRound());
}

void bookPaidBill(Day& day)
{
    bookRound(day);
    const QString bill = json::required<QString>(day.office.state().orders.back(), "groupId");
    day.office.call(sample::owner, "POST", "/dashboard/cashier/grouped-orders/" + bill + "/pay",
                    {{"paymentData", {{"type", "cash"}, {"cashPaid", 500}}}});
    await(history().fetchOrders());
}

/// A record without an id reads with an empty one; either way the history stays as it was.
void readOrder(Day& day)
{
    const auto listed = history().history().orders;
    await(history().fetchOrderDetails(lastOrderId(day)));
    EXPECT_TRUE(history().history().orders == listed);
}

/// Cancels or returns the last order; a refund is announced at most once, and only for what the server ended.
void endOrder(Day& day, bool returned)
{
    const QString id = lastOrderId(day);
    std::optional<orders::OrderModel> ended;
    const int refunds = announced<OrderRefunded>([&] { ended = await(history().cancelOrder(id, returned)); });
    EXPECT_FALSE(ended && answerFails()) << "a failure taken for an ended order";
    EXPECT_LE(refunds, ended ? 1 : 0);
    if (ended) {
        EXPECT_EQ(ended->id, id);
        EXPECT_EQ(ended->status, returned ? "returned" : "cancelled");
    }
}

void returnBill(Day& day)
{
    const Json& round = day.office.state().orders.back();
    const orders::OrderModel order{.id = json::required<QString>(round, "_id"),
                                   .groupId = json::required<QString>(round, "groupId")};
    bool returned = false;
    const int refunds = announced<OrderRefunded>([&] { returned = succeeds(history().returnTableBill(order)); });
    EXPECT_FALSE(returned && answerFails()) << "a failure taken for a returned bill";
    EXPECT_EQ(refunds, returned ? 1 : 0);
    for (const orders::OrderModel& listed : history().history().orders) {
        if (listed.groupId == order.groupId && !returned)
            EXPECT_NE(listed.status, "returned") << "returned, though the server did not say so";
    }
}

void moveOrder(Day& day)
{
    const orders::OrderModel order{.id = lastOrderId(day)};
    EXPECT_FALSE(await(history().updateBillProgress(order, "ready")) && answerFails());
}

// Tables

void openFirstTable(Day&)
{
    await(tables().fetchFloors(sample::mainBranch));
    await(tables().openTableSession(sample::groundFloor, sample::firstTable));
}

/// The cached floors stand in for the server's until it answers.
void refreshBranchFloors(Day&)
{
    auto& branches = sl.get<menu::BranchRepository>();
    const QList<Json> cached = await(branches.loadCachedFloors(sample::mainBranch));
    succeeds(branches.fetchAndCacheFloors(sample::mainBranch));
    if (answerFails())
        EXPECT_TRUE(await(branches.loadCachedFloors(sample::mainBranch)) == cached) << "the cached floors were lost";
}

/// Any answer ends a free queued while the connection was down; only no answer keeps it.
void sendQueuedFree(Day&)
{
    auto& frees = sl.get<orders::PendingTableFrees>();
    frees.add(sample::groundFloor, sample::firstTable);
    await(tables().sendPendingFrees());
    EXPECT_TRUE(frees.all().isEmpty());
}

void occupyTable(Day& day)
{
    openFirstTable(day);
    const bool done =
        await(tables().setTableOccupied(sample::mainBranch, sample::groundFloor, true, sample::firstTable));
    EXPECT_FALSE(done && answerFails());
    if (done)
        EXPECT_FALSE(tables().actionError());
}

/// A round leaves the device once, whatever the answer.
void addRound(Day& day)
{
    openFirstTable(day);
    const auto round = await(tables().addItemsToCurrentTable({.branchId = sample::mainBranch,
                                                              .floorId = sample::groundFloor,
                                                              .items = sample::tableRound()["items"],
                                                              .notes = "",
                                                              .tableId = sample::firstTable}));
    EXPECT_FALSE(round && answerFails());
    if (round)
        EXPECT_FALSE(tables().actionError());
}

void removeRound(Day& day)
{
    openFirstTable(day);
    const bool removed = await(tables().removeOrderFromCurrentTable(lastOrderId(day)));
    EXPECT_FALSE(removed && answerFails());
    if (removed)
        EXPECT_FALSE(tables().actionError());
}

// The online menu's orders

void placePaidOnlineOrder(Day& day)
{
    day.office.placeOnlineOrder({.paymentMethod = "applepay", .announce = false});
    online().showPage(orders::MenuOrdersTab::waiting);
    await(online().refresh());
}

void placeOnlineOrder(Day& day)
{
    day.office.placeOnlineOrder({.announce = false});
    online().showPage(orders::MenuOrdersTab::waiting);
    await(online().refresh());
}

void placeAcceptedOnlineOrder(Day& day)
{
    const Json placed = day.office.placeOnlineOrder({.announce = false});
    day.office.call(sample::owner, "PUT", "/dashboard/orders/" + json::required<QString>(placed, "_id") + "/update",
                    {{"status", "accepted"}});
    online().showPage(orders::MenuOrdersTab::current);
    await(online().refresh());
}

/// A paid order is a sale once, when the server has accepted it.
void acceptOnline(Day& day)
{
    orders::AnswerOutcome outcome;
    const int sales =
        announced<OrderSaleRecorded>([&] { outcome = await(online().acceptOrders({lastOnlineOrderId(day)})); });
    EXPECT_EQ(outcome.done + outcome.failed, 1);
    EXPECT_EQ(outcome.failed, answerFails() ? 1 : outcome.failed);
    EXPECT_LE(sales, outcome.done);
    EXPECT_EQ(outcome.error.isEmpty(), outcome.failed == 0);
}

void rejectOnline(Day& day)
{
    orders::AnswerOutcome outcome;
    const int refunds =
        announced<OrderRefunded>([&] { outcome = await(online().rejectOrders({lastOnlineOrderId(day)})); });
    EXPECT_EQ(outcome.done + outcome.failed, 1);
    EXPECT_EQ(outcome.failed, answerFails() ? 1 : outcome.failed);
    EXPECT_LE(refunds, outcome.done);
}

void cancelOnline(Day& day)
{
    bool cancelled = false;
    const int refunds =
        announced<OrderRefunded>([&] { cancelled = await(online().cancelOrder(lastOnlineOrderId(day))); });
    EXPECT_FALSE(cancelled && answerFails());
    EXPECT_LE(refunds, cancelled ? 1 : 0);
}

void deliverOnline(Day& day)
{
    bool delivered = false;
    const int sales = announced<OrderSaleRecorded>(
        [&] { delivered = await(online().updateProgress(lastOnlineOrderId(day), "delivered")); });
    EXPECT_FALSE(delivered && answerFails());
    EXPECT_LE(sales, delivered ? 1 : 0);
}

void switchOnlinePayment(Day& day)
{
    const auto failure = await(online().changePaymentMethod(lastOnlineOrderId(day), "network"));
    EXPECT_TRUE(failure || !answerFails());
    if (failure)
        EXPECT_FALSE(failure->isEmpty());
}

void readOnlineOrder(Day& day)
{
    const orders::MenuOrdersBoard before = online().board();
    await(online().fetchOrderDetails(lastOnlineOrderId(day)));
    EXPECT_TRUE(online().board() == before);
}

// Sign-in and apps

/// The newcomer signs in and confirms the code. Whatever the answer, the till holds one session's token.
void activate(Day& day)
{
    day.office.state().user(sample::newcomer).activated = false;
    const auto signIn = await(session().login(sample::newcomer, sample::password));
    const auto* needsCode = std::get_if<auth::LoginNeedsOtp>(&signIn);
    ASSERT_TRUE(needsCode);

    auto& api = sl.get<ApiClient>();
    const auto before = api.authToken;
    bool confirmed = false;
    try {
        confirmed = await(session().verifyOtp(needsCode->activateToken, sample::oneTimeCode));
    } catch (const Error&) {
    }
    const auto inUse = api.authToken;
    EXPECT_FALSE(confirmed && answerFails());
    if (!confirmed)
        EXPECT_EQ(inUse, before) << "a code that was not confirmed changed the session";
    EXPECT_TRUE(await(session().loadSavedSession()).hasToken);
    EXPECT_EQ(api.authToken, inUse) << "the token in use is not the one kept";
}

void resendCode(Day&)
{
    const auto signIn = await(session().login(sample::newcomer, sample::password));
    if (const auto* needsCode = std::get_if<auth::LoginNeedsOtp>(&signIn))
        succeeds(session().resendOtp(needsCode->activateToken));
}

template <auto change>
void changeApp(Day&)
{
    try {
        const auto message = await((session().*change)("inventory", "en"));
        EXPECT_FALSE(answerFails()) << "a failure taken for a change of the apps";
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

    static inline int charges = 0;
};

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
    EXPECT_NE(outcome.success.has_value(), outcome.error.has_value());
    if (ApprovingTerminal::charges == charges)
        return;
    EXPECT_FALSE(answerFails()) << "a card was charged for an order that the server did not make";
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
    if (row != rows.end())
        EXPECT_TRUE(row->errorMessage) << "still queued, without a reason";
    else
        EXPECT_FALSE(answerFails()) << "a failed confirmation left the queue";
    await(queue.deletePendingOrder("confirm_replayed"));
}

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
    day.office.state().user(sample::newcomer).activated = false;
    return std::get<auth::LoginNeedsOtp>(await(session().login(sample::newcomer, sample::password))).activateToken;
}

Task<> confirmCode(QString token, QString code)
{
    co_await session().verifyOtp(std::move(token), std::move(code));
}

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
         EXPECT_EQ(drawer().lastError(), ErrorMapper::cashDrawer(ApiException{"Cash drawer response is null", 500}));
     }},
    {"POST /dashboard/cashier/cash-drawer/*/close",
     422,
     {{"success", false}, {"error", "The drawer is already closed."}},
     [](Day& day) {
         holdOpenDrawer(day);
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
         const orders::AnswerOutcome outcome = await(online().acceptOrders({lastOnlineOrderId(day)}));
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
        documented.prepare(*this);
        office.failAlways(documented.route, Fault::answer(documented.status, documented.answer));
        documented.check(*this);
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

const back_office::Drawer& ownersDrawer(Day& day)
{
    const auto& drawers = day.office.state().drawers;
    const std::string owner = day.office.state().user(sample::owner).id;
    return *std::ranges::find(drawers | std::views::reverse, owner, &back_office::Drawer::openedBy);
}

std::size_t entriesOf(const back_office::Drawer& drawer, const std::string& type, const std::string& orderId = {})
{
    return std::ranges::count_if(drawer.ledger, [&](const back_office::LedgerEntry& entry) {
        return entry.type == type && (orderId.empty() || entry.orderId == orderId);
    });
}

const RepeatedWrite repeatedWrites[] = {
    {"POST /dashboard/cashier/cash-drawer", [](Day&) { await(drawer().openDrawer(sample::mainBranch, 100)); },
     [](Day& day) {
         const auto& drawers = day.office.state().drawers;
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
        office.failOnce(repeated.route, jsonAnswer(200, R"({"success":tr)").afterCommit());
        repeated.write(*this);
        repeated.write(*this);
        EXPECT_EQ(office.count(repeated.route), 2);
        repeated.expectBookedOnce(*this);
    }
}

class BadRepliesToACardSale : public BadReplies {
protected:
    void adjustPlatform(PlatformLayers& platform) override { platform.cardTerminal.reset(new ApprovingTerminal); }
};

TEST_F(BadReplies, ToWhatIsWrittenToTheDrawer)
{
    run({
        // First, while the owner has no drawer open on the server.
        {"POST /dashboard/cashier/cash-drawer", openDrawer},
        {"POST /dashboard/cashier/cash-drawer/*/transactions", attachSale, bookUnassignedSale},
        {"POST /dashboard/cashier/cash-drawer/*/close", closeActiveDrawer, holdOpenDrawer},
        {"POST /dashboard/cashier/cash-drawer/*/close", closeDrawerById, holdOpenDrawer},
    });
}

TEST_F(BadReplies, ToWhatIsDoneWithAnOrder)
{
    run({
        {"GET /dashboard/cashier/orders/*", readOrder, bookSale},
        {"POST /dashboard/cashier/orders/*/cancel", [](Day& day) { endOrder(day, false); }, bookRound},
        {"PUT /dashboard/cashier/orders/*/update", [](Day& day) { endOrder(day, true); }, bookSale},
        {"PUT /dashboard/cashier/orders/*/update", moveOrder, bookRound},
        {"PUT /dashboard/cashier/grouped-orders/*/return", returnBill, bookPaidBill},
    });
}

TEST_F(BadReplies, ToWhatIsDoneAtATable)
{
    run({
        {"GET /dashboard/floors", refreshBranchFloors},
        {"PUT /dashboard/floors/*/tables/*", occupyTable},
        {"PUT /dashboard/floors/*/tables/*", sendQueuedFree},
        {"POST /dashboard/cashier/make-order", addRound},
        {"POST /dashboard/cashier/orders/*/cancel", removeRound, bookRound},
    });
}

TEST_F(BadReplies, ToTheAnswersToOnlineOrders)
{
    run({
        {"PUT /dashboard/orders/*/update", acceptOnline, placePaidOnlineOrder},
        {"PUT /dashboard/orders/*/update", rejectOnline, placePaidOnlineOrder},
        {"PUT /dashboard/orders/*/update", switchOnlinePayment, placeOnlineOrder},
    });
}

TEST_F(BadReplies, ToWhatIsDoneWithAnOnlineOrder)
{
    run({
        {"PUT /dashboard/orders/*/update", deliverOnline, placeAcceptedOnlineOrder},
        {"POST /dashboard/orders/*/cancel", cancelOnline, placePaidOnlineOrder},
        {"GET /dashboard/orders/*", readOnlineOrder, placeOnlineOrder},
    });
}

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
    run({
        {"POST /dashboard/cashier/orders/*/confirm", payOnTerminal},
        {"POST /dashboard/cashier/orders/*/confirm", replayConfirmation, bookCardSale},
    });
}

} // namespace
} // namespace vantrel::test
