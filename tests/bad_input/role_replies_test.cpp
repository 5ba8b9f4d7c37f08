/*
 * Sends damaged answers to the kitchen, delivery and report screens and to two table calls, and
 * checks that failures leave boards, reports and saved files as they were. Steps set a scope or
 * refresh a board, remember what is shown, make the call and compare. Orders are placed on the
 * back office directly, often with a status and progress that the step needs, and are then found
 * again as the last entry of the server's lists, so nothing else may be placed in between. The
 * driver's rows need the driver signed in first, and the report rows depend on the order of the
 * report catalog.
 */
#include "bad_input/bad_replies.h"
#include "features/driver/domain/driver_repository.h"
#include "features/kitchen/domain/kitchen_repository.h"
#include "features/reports/domain/report_catalog.h"
#include "features/reports/domain/reports_repository.h"
#include "features/tables/domain/table_coupon_check.h"
#include "support/sign_in.h"

#include <QFile>

namespace vantrel::test {
namespace {

using namespace std::chrono_literals;

kitchen::KitchenRepository& kitchenBoard()
{
    return sl.get<kitchen::KitchenRepository>();
}

driver::DriverRepository& deliveries()
{
    return sl.get<driver::DriverRepository>();
}

reports::ReportsRepository& reportsOf()
{
    return sl.get<reports::ReportsRepository>();
}

// Returns a pointer into the list it is given, or null when no order has the id. The pointer holds
// as long as that list is unchanged, so callers copy the order before a call that may alter the
// board. Of several matches the first is taken.
template <typename Order>
const Order* findOn(const QList<Order>& board, const QString& id)
{
    const auto found = std::ranges::find(board, id, &Order::id);
    return found == board.end() ? nullptr : &*found;
}

// The kitchen

void bookSale(Day& day)
{
    day.office.call(sample::owner, "POST", "/dashboard/cashier/make-order", sample::cashSale());
}

Json placeAcceptedOrder(Day& day, const std::string& deliveryType = "receiving")
{
    return day.office.placeOnlineOrder({.deliveryType = deliveryType, .status = "accepted", .announce = false});
}

/// A till's sale and an accepted online order, both waiting for the kitchen.
void fillKitchen(Day& day)
{
    bookSale(day);
    placeAcceptedOrder(day);
}

/// A failed read leaves the board as it was; any read leaves it with one card for each order.
void readBoard(bool chef)
{
    // Set before the board is copied, so that both copies belong to the same scope.
    kitchenBoard().setChefScope(chef);
    const QList<orders::OrderModel> before = kitchenBoard().orders();
    await(kitchenBoard().refresh());
    EXPECT_FALSE(kitchenBoard().isLoading());
    const QList<orders::OrderModel>& board = kitchenBoard().orders();
    // Without the chef's scope the board is read from two routes, the online orders and the
    // cashier's, so one may fail while the other still brings changes. That is why the comparison
    // is limited to the chef.
    if (answerFails() && chef)
        EXPECT_TRUE(board == before) << "a failed read changed the chef's board";
    // Looks each card's id up in the whole board: a count of 2 means that one order is shown
    // twice.
    for (const orders::OrderModel& order : board)
        EXPECT_EQ(std::ranges::count(board, order.id, &orders::OrderModel::id), 1);
}

/// A stage is taken only when the server took it; otherwise the card is back where it was.
void advanceOn(bool chef, const QString& id)
{
    kitchenBoard().setChefScope(chef);
    await(kitchenBoard().refresh());
    const orders::OrderModel* shown = findOn(kitchenBoard().orders(), id);
    // Leaves the function on failure, so the null pointer is not read below.
    ASSERT_TRUE(shown) << "the order is not on the board";
    // A copy and not a reference, because the stage change may replace the entry that shown points
    // to.
    const orders::OrderModel before = *shown;
    const bool taken = await(kitchenBoard().advance(before));
    EXPECT_FALSE(taken && answerFails()) << "a failure taken for a stage change";
    if (!taken) {
        // Looked up afresh, since the earlier pointer may no longer be valid after the call.
        const orders::OrderModel* back = findOn(kitchenBoard().orders(), id);
        ASSERT_TRUE(back) << "a refused stage change took the card off the board";
        EXPECT_EQ(back->progress, before.progress);
    }
}

void advanceTillOrder(Day& day, bool chef)
{
    advanceOn(chef, lastOrderId(day));
}

void advanceOnlineOrder(Day& day, bool chef)
{
    advanceOn(chef, lastOnlineOrderId(day));
}

/// A handed-over order of each kind, for the history.
void handOver(Day& day)
{
    fillKitchen(day);
    auto& state = day.office.state();
    // Written into the server's state directly. Both back() calls rely on fillKitchen having just
    // added one order to each list.
    state.orders.back()["progress"] = "received";
    state.onlineOrders.back()["progress"] = "received";
    state.onlineOrders.back()["status"] = "completed";
}

void readHistory(bool chef)
{
    kitchenBoard().setChefScope(chef);
    const QList<orders::OrderModel> board = kitchenBoard().orders();
    // The result is dropped, as the page may or may not be readable. The board beside it must not
    // change in either case.
    succeeds(kitchenBoard().fetchHistory(1));
    EXPECT_TRUE(kitchenBoard().orders() == board) << "reading the history changed the board";
}

TEST_F(BadReplies, OfTheKitchen)
{
    // Puts one order of each kind on the server for the board rows. The history rows place further
    // ones, already handed over, through their own preparation.
    fillKitchen(*this);
    run({
        {"GET /dashboard/orders/chef", [](Day&) { readBoard(true); }},
        {"GET /dashboard/orders", [](Day&) { readBoard(false); }},
        {"GET /dashboard/cashier/orders", [](Day&) { readBoard(false); }},
        {"GET /dashboard/orders/chef/history", [](Day&) { readHistory(true); }, handOver},
        {"GET /dashboard/orders", [](Day&) { readHistory(false); }, handOver},
    });
}

TEST_F(BadReplies, ToTheKitchensStages)
{
    // Scope and kind of order choose the route. The chef's changes go through one route for both
    // kinds; otherwise a till's sale goes through the cashier's orders and an online order through
    // the general ones.
    run({
        {"PUT /dashboard/orders/chef/*/update", [](Day& day) { advanceTillOrder(day, true); }, bookSale},
        {"PUT /dashboard/orders/chef/*/update", [](Day& day) { advanceOnlineOrder(day, true); },
         [](Day& day) { placeAcceptedOrder(day); }},
        {"PUT /dashboard/cashier/orders/*/update", [](Day& day) { advanceTillOrder(day, false); }, bookSale},
        {"PUT /dashboard/orders/*/update", [](Day& day) { advanceOnlineOrder(day, false); },
         [](Day& day) { placeAcceptedOrder(day); }},
    });
}

// Deliveries, as a manager watches them

/// An accepted delivery whose kitchen is done, or one already on its way.
void readyDelivery(Day& day, const std::string& progress = "finished")
{
    // The status follows from the progress: "delivered" gives "completed", while others such as
    // "finished" and "delivering" give "accepted".
    day.office.placeOnlineOrder(
        {.status = progress == "delivered" ? "completed" : "accepted", .progress = progress, .announce = false});
}

void readDeliveries(Day&)
{
    // Copied before the refresh, because a failing answer has to leave the same orders on the
    // board.
    const QList<driver::DriverOrder> before = deliveries().orders();
    await(deliveries().refresh());
    EXPECT_FALSE(deliveries().isLoading());
    if (answerFails())
        EXPECT_TRUE(deliveries().orders() == before) << "a failed read changed the board";
}

/// The last delivery as the server holds it: a write may have taken it off the board.
driver::DriverOrder lastDelivery(Day& day)
{
    await(deliveries().refresh());
    // Read from the server's state and not from the board, so there is an order to act on even if
    // the board does not show it.
    return driver::DriverOrder::fromJson(day.office.state().onlineOrders.back());
}

std::optional<QString> progressOnBoard(const QString& id)
{
    const driver::DriverOrder* shown = findOn(deliveries().orders(), id);
    // Absence becomes a text of its own, so two readings can be compared: missing before and after
    // is equal, while an order that vanished in between is a difference.
    return shown ? shown->progress : std::optional<QString>{"not on the board"};
}

void startDelivery(Day& day)
{
    const driver::DriverOrder order = lastDelivery(day);
    const auto before = progressOnBoard(order.id);
    const driver::LocationResult outcome = await(deliveries().startDelivering(order));
    // The flag tells of failure, so it is negated: a start that is not marked as failed counts as
    // taken, and that must not meet a failing answer.
    EXPECT_FALSE(!outcome.updateFailed && answerFails()) << "a failure taken for a delivery under way";
    if (outcome.updateFailed)
        EXPECT_EQ(progressOnBoard(order.id), before) << "a refused start changed the board";
}

void endDelivery(Day& day)
{
    const driver::DriverOrder order = lastDelivery(day);
    // Taken after lastDelivery has refreshed the board, so a difference found later comes from the
    // write and not from an old reading.
    const auto before = progressOnBoard(order.id);
    const bool delivered = await(deliveries().markDelivered(order));
    EXPECT_FALSE(delivered && answerFails()) << "a failure taken for a delivered order";
    if (!delivered)
        EXPECT_EQ(progressOnBoard(order.id), before) << "a refused delivery changed the board";
}

void readInvoice(Day& day)
{
    const driver::DriverOrder order = lastDelivery(day);
    const auto board = deliveries().orders();
    // The invoice itself is not looked at, whether it could be read or not.
    succeeds(deliveries().fetchInvoice(order));
    EXPECT_TRUE(deliveries().orders() == board) << "reading an invoice changed the board";
}

void readDeliveredPage(Day&)
{
    const auto before = deliveries().orders();
    succeeds(deliveries().fetchHistory(20, 1));
    EXPECT_TRUE(deliveries().orders() == before) << "reading the history changed the board";
}

TEST_F(BadReplies, OfTheDeliveries)
{
    // Serves the rows that read the board and the invoice. The rows that write place a fresh
    // delivery at the stage they start from: "finished" for a start, "delivering" for an end.
    readyDelivery(*this);
    run({
        {"GET /dashboard/orders", readDeliveries},
        {"GET /dashboard/orders/*/invoice", readInvoice},
        {"GET /dashboard/orders", readDeliveredPage, [](Day& day) { readyDelivery(day, "delivered"); }},
        {"PUT /dashboard/orders/*/update", startDelivery, [](Day& day) { readyDelivery(day); }},
        {"PUT /dashboard/orders/*/update", endDelivery, [](Day& day) { readyDelivery(day, "delivering"); }},
    });
}

/// A delivery given to the sample driver, whose kitchen is done or which is on its way.
void driversDelivery(Day& day, const std::string& progress = "finished")
{
    day.office.placeOnlineOrder({.status = progress == "delivered" ? "completed" : "accepted",
                                 .progress = progress,
                                 .assignedDriver = sample::driver,
                                 .announce = false});
}

/// The driver's own board, which only the driver's token reaches.
TEST_F(BadReplies, OfTheDriversOwnBoard)
{
    // Comes before the rows, so that their requests carry the driver's token and not the one of
    // the session before.
    signIn(sample::driver);
    driversDelivery(*this);
    // The empty preparations hold the third place in the row, because two more values follow it.
    run({
        {"GET /dashboard/orders/driver", readDeliveries, [](Day&) {}, 1, replyAsSent},
        {"GET /dashboard/orders/driver/*/invoice", readInvoice, [](Day&) {}, 1, replyAsSent},
        {"GET /dashboard/orders/driver/history", readDeliveredPage, [](Day& day) { driversDelivery(day, "delivered"); },
         1, replyAsSent},
        {"PUT /dashboard/orders/driver/*/update", startDelivery, [](Day& day) { driversDelivery(day); }, 1,
         replyAsSent},
        {"PUT /dashboard/orders/driver/*/update", endDelivery, [](Day& day) { driversDelivery(day, "delivering"); }, 1,
         replyAsSent},
    });
}

// Reports

reports::ReportRange today()
{
    return reports::ReportRange::forPeriod(reports::ReportPeriod::today);
}

/// A failed load keeps the report that was shown; whatever is read is drawn from figures that add up.
template <int index>
void loadReport(Day&)
{
    // The index is the report's place in the catalog, so the rows that pair a route with a number
    // depend on the catalog's order. A report inserted at the front would put every later number
    // beside the wrong route.
    const reports::ReportDef& report = reports::ReportCatalog::all()[index];
    const auto before = reportsOf().cached(report, today());
    const reports::ReportsSnapshot loaded = await(reportsOf().load(report, today(), true));
    // Either figures or an error, not both and not neither.
    EXPECT_NE(loaded.bulk.has_value(), loaded.error.has_value());
    EXPECT_FALSE(loaded.bulk && answerFails()) << "a failure taken for a report";
    // Asks the cache again after the load: a report shown earlier must still be there, and where
    // there was none, none may appear.
    if (loaded.error)
        EXPECT_TRUE(reportsOf().cached(report, today()) == before) << "a failed load lost the report";
    if (loaded.bulk && loaded.bulk->totals) {
        // The shares can be absent, and then nothing is checked.
        if (const auto shares = reports::FinancialSummary::from(*loaded.bulk->totals).paymentShares()) {
            for (const double share : {shares->online, shares->cash, shares->apps})
                EXPECT_THAT(share, testing::AllOf(testing::Ge(0), testing::Le(100)));
            // Range and sum are both needed: 60, 60 and -20 add up to 100 but fail the range,
            // while 50, 30 and 10 are in range but reach just 90. The small tolerance is for
            // rounding.
            EXPECT_NEAR(shares->online + shares->cash + shares->apps, 100, 1e-6);
        }
    }
}

void sellAndLoad(Day& day)
{
    bookSale(day);
    day.office.placeOnlineOrder({.paymentMethod = "applepay", .status = "accepted", .announce = false});
    // Loads the whole catalog once while the answers are still good, so that a failed load has an
    // earlier report to keep.
    for (const reports::ReportDef& report : reports::ReportCatalog::all())
        await(reportsOf().load(report, today(), true));
}

QByteArray contentOf(const std::optional<QString>& path)
{
    QFile file{path.value_or(QString{})};
    // Gives empty bytes when there is no path or the file cannot be opened, so a saved file that
    // has gone missing differs from its earlier content.
    return path && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
}

void unmarkedSales(Day& day)
{
    day.clock.advance(3min);
    // An empty list passes; a damaged record that gets into the list without an id does not.
    for (const reports::UnmarkedOrder& order : await(reportsOf().unmarkedToday()))
        EXPECT_FALSE(order.id.isEmpty());
}

TEST_F(BadReplies, OfTheReports)
{
    sellAndLoad(*this);
    run({
        {"GET /dashboard/reports/totals", loadReport<0>},
        {"GET /dashboard/reports/costs", loadReport<1>},
        {"GET /dashboard/reports/total-sales", loadReport<2>},
        {"GET /dashboard/reports/products-sales", loadReport<3>},
        {"GET /dashboard/reports/storage-quantities", loadReport<4>},
        {"GET /dashboard/reports/branches-sales", loadReport<5>},
        {"GET /dashboard/orders", unmarkedSales,
         [](Day& day) {
             day.office.placeOnlineOrder(
                 {.paymentMethod = "applepay", .status = "accepted", .minutesAgo = 30, .announce = false});
         }},
    });
}

/// A refusal, or a document, is no file: it saves nothing, and the file saved before under that name stays.
TEST_F(BadReplies, ToAReportsExport)
{
    const reports::ReportDef& report = reports::ReportCatalog::byId("financial");
    const auto kept = await(reportsOf().exportReport(reports::ReportExportFormat::pdf, today(), report)).path;
    const QByteArray file = contentOf(kept);
    // Stops the test without a real file. Otherwise two empty readings would compare as equal
    // below and prove nothing.
    ASSERT_TRUE(file.startsWith("%PDF"));

    const QString route = "GET /dashboard/reports/totals";
    const Json refusal{{"success", false}, {"error", "Refused"}};
    // The middle answer is a refusal under status 200, so a good status alone must not be enough
    // to save the body as a file.
    for (const Fault& answer : {Fault::error(400), jsonAnswer(200, json::toBytes(refusal)), Fault::error(503)}) {
        office.failAlways(route, answer);
        const reports::ReportExportResult saved =
            await(reportsOf().exportReport(reports::ReportExportFormat::pdf, today(), report));
        EXPECT_FALSE(saved.path) << "a refusal saved as the report's file";
        EXPECT_TRUE(saved.error);
        // Read from the disk again under the first path, which also catches a file that was
        // emptied or removed.
        EXPECT_EQ(contentOf(kept), file) << "a failed export replaced the saved file";
    }
    // Here the status is 200 and the body cannot be read as the refusal it was, so neither the
    // status nor the text gives the failure away. Whether an error is reported is left open.
    forEach(unreadableForms(refusal), [&](const QByteArray& body) {
        office.failAlways(route, jsonAnswer(200, body));
        EXPECT_FALSE(await(reportsOf().exportReport(reports::ReportExportFormat::pdf, today(), report)).path)
            << "a document that is no file saved as the report's file";
        EXPECT_EQ(contentOf(kept), file);
    });
}

// Tables

/// The server's own answer to a cancel, taken from a sale that is at no table.
Json cancelOfAnotherSale(BackOffice& office, const QString&)
{
    // A sale of its own is booked and cancelled to get a true answer. Cancelling the table's order
    // for it would leave the step with nothing to cancel.
    const Json sale = office.call(sample::owner, "POST", "/dashboard/cashier/make-order", sample::cashSale()).json();
    const QString id = json::required<QString>(json::at(sale, "order"), "_id");
    return shortened(office.call(sample::owner, "POST", "/dashboard/cashier/orders/" + id + "/cancel").json());
}

/// A whole bill is cancelled only as far as the server says so, and its table is freed only then.
void cancelWholeBill(Day&)
{
    const tables::CancelledOrders counts =
        await(tables().cancelAllOrdersOnTable(sample::groundFloor, sample::firstTable));
    // The bill holds the one order from bookRound, so the counts are 1 and 0 or 0 and 1. A sum of
    // 0 would mean an order that nobody reported on.
    EXPECT_EQ(counts.success + counts.failed, 1);
    EXPECT_FALSE(counts.success && answerFails()) << "a failure taken for a cancelled order";
}

TEST_F(BadReplies, ToTheCancelOfAWholeBill)
{
    // The last value replaces the usual source of the true answer with the cancel of a separate
    // sale.
    run({{"POST /dashboard/cashier/orders/*/cancel", cancelWholeBill, bookRound, 1, cancelOfAnotherSale}});
}

/// A table's payment checks the coupon on the device: a damaged one never makes the bill larger, nor free.
TEST_F(BadReplies, OfTheCouponsThatATableChecks)
{
    await(cart().fetchCoupons());
    const Json listed = realReplyTo(office, "GET /dashboard/coupons");
    for (const Json& coupon : json::list(listed, "coupons")) {
        const QString code = json::required<QString>(coupon, "code");
        // Names the coupon in the message of a failed check, since the same checks run for many
        // damaged forms.
        SCOPED_TRACE(code.toStdString());
        forEach(keyMutations(coupon), [&](const QByteArray& bytes) {
            const Json damaged = json::parse(bytes);
            // Leaves this one form and goes on with the next, as the check below takes coupons
            // that are objects.
            if (!damaged.is_object())
                return;
            // The code comes from the undamaged coupon, so a form whose own code was damaged may
            // simply not match.
            const tables::TableCouponCheck check = tables::checkTableCoupon({damaged}, code, 100);
            if (check.outcome == tables::TableCouponCheck::Outcome::applied) {
                // Measured against a bill of 100: a discount of 99 passes, 100 would make the bill
                // free, and -5 would raise it to 105.
                EXPECT_THAT(check.discount, testing::AllOf(testing::Ge(0), testing::Lt(100)));
            } else {
                // A coupon that is not applied must not carry a leftover discount, which a caller
                // might subtract without looking at the outcome.
                EXPECT_EQ(check.discount, 0);
            }
        });
    }
}

} // namespace
} // namespace vantrel::test
