/*
 * Checks the back office's rules on prices, stock, points, drawers, table bills and order stages.
 * Each test gets an office of its own, sends requests as the cashier through send(), read() and
 * sell(), and then looks at the reply, at office.state() or at both. Many tests send the same
 * request twice, because the second answer shows whether money or a stage could be counted again.
 * Expected sums follow from the sample prices, such as 115 for the grill platter and 14 for a
 * hummus.
 */
#include "back_office/back_office.h"

#include <gtest/gtest.h>

#include <set>

namespace vantrel::back_office {
namespace {

class Rules : public testing::Test {
protected:
    Reply send(const QString& method, const std::string& path, const Json& body = {})
    {
        return office.call(sample::cashier, method, "/dashboard/" + QString::fromStdString(path), body);
    }

    Json read(const std::string& path) { return send("GET", path).json(); }
    Reply sell(const Json& sale) { return send("POST", "cashier/make-order", sale); }

    // update() replaces whole top-level keys: "items" in the changes drops the platter, while "{}"
    // leaves the sale as it was.
    static Json platterWith(const char* changes)
    {
        Json sale = sample::cashSale(sample::grillPlatter);
        sale.update(Json::parse(changes));
        return sale;
    }

    BackOffice office;
};

TEST_F(Rules, PricesASale)
{
    // Each total can be traced from the platter's 115. The coupon takes 10 % off, 115 - 11.5 =
    // 103.5, and its code works in either case. The internal sale at the other branch comes to 5 %
    // more, 115 * 1.05 = 120.75. Two margheritas at 29 make 58.
    const std::pair<const char*, double> cases[] = {
        {"{}", 115},
        {R"({"coupon": "welcome10"})", 103.5},
        {R"({"usePoints": true, "customer": {"phone": "+966555550101"}})", 69},
        {R"({"type": "internal", "branch": "branch-corniche"})", 120.75},
        {R"({"items": [{"productId": "margherita", "quantity": 2}]})", 58},
        {R"({"items": [{"productId": "chicken-shawarma", "quantity": 1, "options": [[0]]}]})", 22},
        {R"({"items": [{"productId": "chicken-shawarma", "quantity": 1, "options": [[0]]}],
             "paymentData": {"type": "keeta"}, "coupon": "WELCOME10"})",
         27.2},
    };
    for (const auto& [changes, total] : cases)
        EXPECT_EQ(sell(platterWith(changes)).json()["order"]["total"], total) << changes;
    // Prices include the tax: 115 is 100 plus 15 % of it. The front order is the first sale of the
    // loop, since no other total there holds a tax of 15.
    EXPECT_EQ(office.state().orders.front()["taxesAmount"], 15);
}

TEST_F(Rules, RefusesASaleWithoutBookingAnything)
{
    // Each case changes one thing about a sale that would otherwise go through. The cash case is
    // just 1 short of the 115 due.
    for (
        const char* changes : {
            R"({"items": []})",
            R"({"items": [{"productId": "unknown", "quantity": 1}]})",
            R"({"items": [{"productId": "hummus", "quantity": 1, "addons": [0]}]})",
            R"({"items": [{"productId": "lamb-haneeth", "quantity": 1}, {"productId": "grilled-hamour", "quantity": 1}]})",
            R"({"paymentData": {"type": "cash", "cashPaid": 114}})",
            R"({"coupon": "SUMMER20"})",
            R"({"usePoints": true, "customer": {"phone": "+966501234567"}})",
        })
        EXPECT_EQ(sell(platterWith(changes)).status, 422) << changes;
    EXPECT_TRUE(office.state().orders.empty());
    // A sale that took its stock before being refused would show here as another count.
    EXPECT_EQ(office.state().product(sample::limitedStock)["quantity"], 8);
}

TEST_F(Rules, PointsAreSpentWithTheConfirmedCode)
{
    const Json customer{{"phone", sample::customerPhone}};
    const Json token = send("POST", "cashier/acquire-points-usage", customer).json()["token"];
    // The same token and code serve twice: the verify route confirms them, and the sale then
    // carries them as pointsAuth to prove it may spend the points. They take 115 - 92 = 23 off the
    // platter.
    const Json proof{{"token", token}, {"code", sample::oneTimeCode}};
    EXPECT_EQ(send("POST", "cashier/acquire-points-usage/verify", proof).json()["success"], true);

    Json sale = sample::cashSale(sample::grillPlatter);
    sale.update({{"usePoints", true}, {"pointsAuth", proof}, {"customer", customer}});
    EXPECT_EQ(sell(sale).json()["order"]["total"], 92);
    EXPECT_EQ(office.state().customer(sample::customerPhone).points, 18);
}

TEST_F(Rules, ATerminalSaleCountsOnceItIsConfirmed)
{
    // The drawer has to be open before the sale, so that there is one for the confirmed amount to
    // land in.
    const std::string drawerId = office.openDrawer();
    sell(platterWith(R"({"paymentData": {"type": "card", "networkPaid": 115}, "useNFCPayment": true})"));
    // The order is booked already, but its 115 is not counted until the terminal's answer is
    // confirmed.
    EXPECT_EQ(office.state().drawer(drawerId).networkBalance, 0);

    const std::string confirm = "cashier/orders/" + textAt(office.state().orders.at(0), "_id") + "/confirm";
    EXPECT_EQ(send("POST", confirm, {{"transactionId", "t1"}}).status, 200);
    // Repeating the confirmation with the same transaction is a conflict, and the balance below
    // stays at 115 instead of growing to 230.
    EXPECT_EQ(send("POST", confirm, {{"transactionId", "t1"}}).status, 409);
    EXPECT_EQ(office.state().drawer(drawerId).networkBalance, 115);
}

TEST_F(Rules, ATableBillIsPaidOnceAndReachesTheDrawer)
{
    const std::string table = "floors/floor-1/tables/table-1-1";
    const std::string drawerId = office.openDrawer();
    sell(sample::tableRound());
    sell(sample::tableRound(sample::hummus));
    Json bill = read(table + "/current-orders")["table"];
    EXPECT_EQ(bill["grandTotal"], 57.25);
    // A table with an open bill cannot be freed. The same request succeeds at the end, once the
    // bill is paid.
    EXPECT_EQ(send("PUT", table, {{"occupied", false}}).status, 400);

    const std::string pay = "cashier/grouped-orders/" + textAt(bill, "currentGroupId") + "/pay";
    // 50 in cash is enough only because of the coupon: 57.25 - 15 = 42.25. On top of the drawer's
    // opening 500 that gives the 542.25 expected below.
    const Json payment{{"paymentData", {{"type", "cash"}, {"cashPaid", 50}}}, {"coupon", sample::fixedCoupon}};
    EXPECT_EQ(send("POST", pay, payment).status, 200);
    EXPECT_EQ(send("POST", pay, payment).status, 422);
    EXPECT_EQ(office.state().drawer(drawerId).balance, 542.25);
    // The history shows the bill as one row that holds both rounds.
    EXPECT_EQ(read("cashier/orders")["orders"][0]["orders"].size(), 2U);
    EXPECT_EQ(send("PUT", table, {{"occupied", false}}).status, 200);
}

TEST_F(Rules, MoneyTakenWithoutADrawerWaitsToBeAttached)
{
    sell(sample::cashSale(sample::hummus, 1, 20));
    const Json online = office.placeOnlineOrder({.status = "accepted"});
    send("PUT", "orders/" + textAt(online, "_id") + "/update", {{"progress", "delivered"}});
    // Opened only after both orders brought in their money, so neither could be booked to a drawer
    // at the time.
    const std::string drawerId = office.openDrawer();
    EXPECT_EQ(read("cashier/cash-drawer/available-orders")["orders"].size(), 2U);

    const std::string transactions = "cashier/cash-drawer/" + drawerId + "/transactions";
    const Json attach{{"type", "orders"}, {"orders", {{{"id", "101"}}, {{"id", online["_id"]}}}}};
    EXPECT_EQ(send("POST", transactions, attach).status, 200);
    // An order that is attached already is refused, which keeps its money from being counted
    // twice.
    EXPECT_EQ(send("POST", transactions, attach).status, 422);
    // 514 is the opening 500 plus the 14 of the hummus.
    EXPECT_EQ(read("cashier/cash-drawer")["cashDrawer"]["balance"], 514 + numberAt(online, "total"));
}

TEST_F(Rules, TheSampleDayFillsEveryList)
{
    office.addSampleDay();

    // The length is above the 48 rows expected, so one page holds them all.
    const Json history = read("cashier/orders?length=100");
    EXPECT_EQ(history["pagination"]["totalItems"], 48);
    std::set<std::string> seen;
    for (const Json& row : history["orders"]) {
        // A row with "orders" is a table's bill. Its first order stands for it here, and the bill
        // itself is noted as paid or open by whether it has a payment type.
        const Json& order = row.contains("orders") ? row["orders"][0] : row;
        seen.insert(textAt(order, "orderSource") + "/" + textAt(order, "status") + "/" + textAt(order, "progress"));
        if (row.contains("orders"))
            seen.insert(std::string{"bill/"} + (row.contains("paymentType") ? "paid" : "open"));
    }
    // A kind that ends in a slash is an order without a progress text.
    for (const char* kind : {"cashier/accepted/preparing", "cashier/accepted/finished", "cashier/accepted/delivered",
                             "cashier/accepted/received", "cashier/returned/", "cashier/cancelled/",
                             "menu/accepted/delivered", "menu/rejected/", "bill/paid", "bill/open"})
        EXPECT_TRUE(seen.contains(kind)) << kind;
    EXPECT_EQ(read("orders")["meta"], Json({{"new", 2}, {"current", 2}, {"completed", 1}, {"cancelled", 1}}));
    EXPECT_TRUE(read("cashier/cash-drawer/available-orders")["orders"].empty());
    EXPECT_TRUE(office.state().drawers.at(0).closedAt);
}

TEST_F(Rules, TheSampleWeekSellsOnEachOfTheSevenDaysBeforeYesterday)
{
    const QDate today = office.now().date();
    office.addSampleDay();

    std::set<qint64> daysAgo;
    for (const Json& order : office.state().orders)
        daysAgo.insert(QDateTime::fromSecsSinceEpoch(qint64(numberAt(order, "time"))).date().daysTo(today));
    // Days count back from today, so 0 is today and 1 is yesterday. The set must match exactly: a
    // day without sales fails the test, and so does an order older than a week.
    EXPECT_EQ(daysAgo, (std::set<qint64>{0, 1, 2, 3, 4, 5, 6, 7}));
    // Making orders in the past must leave the office's own clock on today.
    EXPECT_EQ(office.now().date(), today);
}

TEST_F(Rules, TheCancelWindowClosesOnOldTillOrders)
{
    QDateTime time = office.now();
    // The office reads the clock through this function, and time is captured by reference, so the
    // later assignment moves the office's clock too.
    office.setNow([&time] { return time; });
    const Json old = sell(sample::cashSale()).json()["order"];
    const std::string path = "cashier/orders/" + textAt(old, "_id");
    // When the window is set to 5 minutes, the first order is 10 minutes old and the second has
    // just been made.
    time = time.addSecs(10 * 60);
    const Json fresh = sell(sample::cashSale()).json()["order"];

    office.call(sample::cashier, "POST", "/control/cancel-window", {{"minutes", 5}});
    EXPECT_EQ(read(path)["order"]["cancellable"], false);
    EXPECT_EQ(read("cashier/orders/" + textAt(fresh, "_id"))["order"]["cancellable"], true);
    // The update route has to enforce the window as well, not just show it in the cancellable
    // flag.
    EXPECT_EQ(send("PUT", path + "/update", {{"status", "returned"}}).status, 422);

    // A null takes the window away, and the same old order can be returned again.
    office.call(sample::cashier, "POST", "/control/cancel-window", {{"minutes", nullptr}});
    EXPECT_EQ(read(path)["order"]["cancellable"], true);
    EXPECT_EQ(send("PUT", path + "/update", {{"status", "returned"}}).status, 200);
}

TEST_F(Rules, AnOrderIsNotMovedToTheStageItHas)
{
    const std::string till = "cashier/orders/" + textAt(sell(sample::cashSale()).json()["order"], "_id") + "/update";
    EXPECT_EQ(send("PUT", till, {{"progress", "preparing"}}).status, 200);
    EXPECT_EQ(send("PUT", till, {{"progress", "preparing"}}).status, 422);

    const Json online = office.placeOnlineOrder({.status = "accepted"});
    const std::string path = "orders/" + textAt(online, "_id") + "/update";
    EXPECT_EQ(send("PUT", path, {{"progress", "finished"}}).status, 200);
    EXPECT_EQ(send("PUT", path, {{"progress", "finished"}}).status, 422);

    const Json listed = read("cashier/orders")["orders"];
    ASSERT_EQ(listed.size(), 2U);
    // The cashier's list mixes both kinds of order, told apart by their source.
    EXPECT_NE(listed[0]["orderSource"], listed[1]["orderSource"]);
}

TEST_F(Rules, TheSampleTablesShowEveryKindOfCard)
{
    office.addSampleTables();
    // Gives the whole reply rather than its body, because the table without a bill is checked by
    // its status.
    const auto bill = [&](const std::string& floor, const std::string& table) {
        return send("GET", "floors/" + floor + "/tables/" + table + "/current-orders");
    };
    const Json longStay = bill(sample::groundFloor, sample::longStayTable).json()["table"];
    EXPECT_EQ(longStay["orders"].size(), 3U);
    // Seated 2 hours and 5 minutes ago, which is 7500 seconds. The 2 seconds of play allow for the
    // clock running on between setup and check.
    EXPECT_NEAR(office.now().toSecsSinceEpoch() - longStay["occupiedAt"].get<std::int64_t>(), (2 * 60 + 5) * 60, 2);
    EXPECT_EQ(bill(sample::groundFloor, sample::phoneRoundTable).json()["table"]["customer"]["phone"],
              sample::customerPhone);
    EXPECT_EQ(bill(sample::upperFloor, sample::upperFloorTable).json()["table"]["orders"].size(), 1U);
    const Json emptied = bill(sample::groundFloor, sample::cancelledBillTable).json()["table"];
    ASSERT_EQ(emptied["orders"].size(), 1U);
    EXPECT_EQ(emptied["orders"][0]["status"], "cancelled");
    // Cancelling the only order does not close the bill: the table keeps its group id.
    EXPECT_TRUE(emptied["currentGroupId"].is_string());
    EXPECT_EQ(bill(sample::groundFloor, sample::seatedNoBillTable).status, 400);
    // The refusal above means that there is no bill, not that the table is free.
    EXPECT_TRUE(office.state().table(sample::seatedNoBillTable).occupied);
}

TEST_F(Rules, ACategoryCouponCountsOnlyItsCategoriesAndAnInactiveOneIsRefused)
{
    Json sale = sample::cashSale();
    sale["items"] =
        Json::parse(R"([{"productId": "hummus", "quantity": 2}, {"productId": "grill-platter", "quantity": 1}])");
    sale["coupon"] = sample::categoryCoupon;
    // Two hummus make 28, and 20 % of that is 5.6; the platter's 115 stays out of it.
    EXPECT_EQ(sell(sale).json()["order"]["couponDiscount"], 5.6) << "20 % of the two hummus alone";

    sale["items"] = Json::parse(R"([{"productId": "grill-platter", "quantity": 1}])");
    // With no item left from the coupon's categories the sale is refused, not sold at full price.
    EXPECT_EQ(sell(sale).status, 422);
    sale["coupon"] = sample::inactiveCoupon;
    EXPECT_EQ(sell(sale).status, 422);
    sale["coupon"] = sample::largeCoupon;
    sale["items"] = Json::parse(R"([{"productId": "water", "quantity": 1}])");
    EXPECT_EQ(sell(sale).json()["order"]["couponDiscount"], 2.0) << "never more than the order";
}

} // namespace
} // namespace vantrel::back_office
