/*
 * Plays a made-up history into a BackOffice by sending it requests while its clock is set to the
 * moment each should happen. The clocks given to setNow mostly read a local QDateTime by
 * reference, so advancing that variable dates the next request, and another clock must be set
 * before the variable goes out of scope. Counter sales mostly go through sell, which varies them
 * by turn. Online and driver orders are placed with an age in minutes instead, and some driver
 * orders are then edited directly in the state.
 */
#include "back_office/sample/day.h"

#include "back_office/rules/pricing.h"
#include "back_office/sample/restaurant.h"

namespace vantrel::back_office {
namespace {

/// The sample is made of ordinary requests, so a refused one is a fault of the sample itself.
Json orderOf(const Reply& reply)
{
    if (reply.status >= 300)
        throw std::logic_error("The sample day made a refused request: " + reply.body.toStdString());
    return reply.json().at("order");
}

// Makes one sale whose content follows from turn: the basket from turn % 5, the tender from turn %
// 4, and a customer phone when turn % 3 is 1. Turn 7 gives the third basket, the keeta tender and
// a phone. A combination comes back after 60 turns.
Json sell(BackOffice& office, std::size_t turn, const Json& extra = Json::object())
{
    Json sale = sample::cashSale();
    sale["items"] = sample::basket(turn);
    // The tenders need the amount before the order exists, so the basket is priced here. extra is
    // not merged yet: a caller that replaces the items must bring its own paymentData.
    const double total = riyals(priceLines(office.state(), sale["items"], "cash").total);
    // Cash is rounded up to a multiple of 50, so a total of 88 is paid with 100. The split tender
    // takes 20 in cash, so its basket must cost more than 20 for the card part to stay positive.
    const Json tenders[] = {{{"type", "cash"}, {"cashPaid", std::ceil(total / 50) * 50}},
                            {{"type", "card"}, {"networkPaid", total}},
                            {{"type", "cash-card"}, {"cashPaid", 20}, {"networkPaid", total - 20}},
                            {{"type", "keeta"}}};
    sale["paymentData"] = tenders[turn % std::size(tenders)];
    if (turn % 3 == 1)
        sale["customer"] = {{"phone", "+966555550102"}};
    // Merged last so that the caller wins. Top-level keys are replaced whole, so a customer given
    // here keeps no field of the earlier one.
    sale.update(extra);
    return orderOf(office.call(sample::cashier, "POST", "/dashboard/cashier/make-order", sale));
}

QString pathOf(const Json& order, const char* rest = "")
{
    return "/dashboard/cashier/orders/" + QString::fromStdString(textAt(order, "_id")) + rest;
}

/// Orders that show each thing the history can say about one: every stage, a return, a cancel, a coupon, notes,
/// the other branch and both kinds of table bill.
void addVariety(BackOffice& office, QDateTime& time)
{
    // The office's clock reads this same variable, so each step moves the clock itself by 23
    // minutes.
    const auto later = [&time] { time = time.addSecs(23 * 60); };
    for (const char* stage : {"preparing", "finished", "delivered", "received"}) {
        later();
        office.call(sample::cashier, "PUT", pathOf(sell(office, 0), "/update"), {{"progress", stage}});
    }
    later();
    office.call(sample::cashier, "PUT", pathOf(sell(office, 1), "/update"), {{"status", "returned"}});
    later();
    const Json waiting = sell(office, 1, {{"useNFCPayment", true}});
    office.call(sample::cashier, "POST", pathOf(waiting, "/cancel"));
    later();
    sell(office, 3,
         {{"items", sample::cashSale(sample::grillPlatter).at("items")},
          {"paymentData", {{"type", "card"}, {"networkPaid", 115}}},
          {"coupon", sample::fixedCoupon},
          {"customer", {{"phone", sample::trustedCustomerPhone}}}});
    later();
    sell(office, 4, {{"usePoints", true}, {"customer", {{"phone", sample::trustedCustomerPhone}}}});
    later();
    sell(office, 0, {{"notes", "بدون بصل، والصلصة على الجانب"}});
    later();
    // Sent as the owner and not through sell, which acts as the cashier: that user is tied to the
    // main branch, the owner to none.
    Json elsewhere = sample::cashSale(sample::shawarma, 2);
    elsewhere.update({{"branch", sample::secondBranch}, {"paymentData", {{"type", "keeta"}}}});
    office.call(sample::owner, "POST", "/dashboard/cashier/make-order", elsewhere);

    later();
    const Json paidRound = orderOf(office.call(sample::cashier, "POST", "/dashboard/cashier/make-order",
                                               sample::tableRound(sample::lambKebab, 2, "table-1-4")));
    // The pay route takes the groupId of the bill, not the _id of the order that opened it.
    const QString bill = QString::fromStdString(textAt(paidRound, "groupId"));
    office.call(sample::cashier, "POST", "/dashboard/cashier/grouped-orders/" + bill + "/pay",
                {{"paymentData", {{"type", "cash"}, {"cashPaid", 100}}}, {"usePoints", false}});
    later();
    office.call(sample::cashier, "POST", "/dashboard/cashier/make-order",
                sample::tableRound(sample::hummus, 3, "table-1-5"));
}

/// A few sales on each day of the week before, each day in a drawer of its own.
void addPastWeek(BackOffice& office)
{
    // One clock for the whole week: it reads a time that outlives every pass, and each day counts from today.
    const QDate today = office.now().date();
    QDateTime time;
    office.setNow([&time] { return time; });
    for (int daysAgo = 7; daysAgo >= 2; --daysAgo) {
        // Set before the drawer opens, so it opens at 12:30 of that day. The sales follow at
        // 13:21, 14:12 and 15:03.
        time = QDateTime(today.addDays(-daysAgo), QTime(12, 30));
        const std::string drawerId = office.openDrawer();
        for (std::size_t turn = 0; turn < 3; ++turn) {
            time = time.addSecs(51 * 60);
            // Adding daysAgo shifts the cycle from day to day: seven days ago uses turns 7, 8 and
            // 9, six days ago 6, 7 and 8.
            sell(office, turn + static_cast<std::size_t>(daysAgo));
        }
        // The balance is read after the day's last sale, so the declared amount matches what the
        // state holds for the drawer.
        office.call(sample::cashier, "POST",
                    "/dashboard/cashier/cash-drawer/" + QString::fromStdString(drawerId) + "/close",
                    {{"balance", office.state().drawer(drawerId).balance}});
    }
    // The clock in use reads time, which ends with this function, so one holding its own copy
    // takes over.
    const QDateTime end = time;
    office.setNow([end] { return end; });
}

// The date is counted from the office's clock, which must stand at today on entry. On return the
// clock still reads this function's local time, so the caller must set another before anything
// asks for the time.
void addYesterday(BackOffice& office)
{
    QDateTime time(office.now().date().addDays(-1), QTime(11, 0));
    office.setNow([&time] { return time; });
    const std::string drawerId = office.openDrawer();
    for (std::size_t turn = 0; turn < 14; ++turn) {
        time = time.addSecs(37 * 60);
        sell(office, turn);
    }
    addVariety(office, time);
    const QString drawerPath = "/dashboard/cashier/cash-drawer/" + QString::fromStdString(drawerId);
    office.call(sample::cashier, "POST", drawerPath + "/transactions",
                {{"type", "withdrawal"}, {"amount", 45}, {"notes", "شراء نعناع وليمون"}});
    // Read after the withdrawal and lowered by 2.5, so the drawer closes short: 300 would be
    // declared as 297.50.
    office.call(sample::cashier, "POST", drawerPath + "/close",
                {{"balance", office.state().drawer(drawerId).balance - 2.5}});
}

void moveOnlineOrder(BackOffice& office, const OnlineOrder& order, const Json& change)
{
    const QString id = QString::fromStdString(textAt(office.placeOnlineOrder(order), "_id"));
    office.call(sample::cashier, "PUT", "/dashboard/orders/" + id + "/update", change);
}

void addOnlineOrders(BackOffice& office)
{
    moveOnlineOrder(office, {.paymentMethod = "applepay", .status = "accepted", .minutesAgo = 95},
                    {{"progress", "delivered"}});
    moveOnlineOrder(office, {.minutesAgo = 70}, {{"status", "rejected"}});
    moveOnlineOrder(office, {.status = "accepted", .minutesAgo = 26}, {{"progress", "finished"}});
    moveOnlineOrder(office,
                    {.paymentMethod = "network", .deliveryType = "receiving", .status = "accepted", .minutesAgo = 18},
                    {{"progress", "preparing"}});
    office.placeOnlineOrder({.paymentMethod = "creditcard", .deliveryType = "receiving", .minutesAgo = 4});
    office.placeOnlineOrder({.notes = "الرجاء الاتصال عند الوصول", .minutesAgo = 1});
}

/// Places a delivery order that the kitchen has finished, for the sample driver, and returns it as stored.
Json& deliveryOrder(BackOffice& office, OnlineOrder order)
{
    // Overrides the caller's status; a different one has to be set on the returned record, as for
    // the cancelled order.
    order.status = "accepted";
    order.assignedDriver = sample::driver;
    if (order.progress.empty())
        order.progress = "finished";
    order.announce = false;
    office.placeOnlineOrder(order);
    // Relies on the new order being last in the list. Use the reference before placing another
    // order, since a growing list may move its elements.
    return office.state().onlineOrders.back();
}

void addDriverOrders(BackOffice& office)
{
    deliveryOrder(office, {.minutesAgo = 12});
    deliveryOrder(office, {.paymentMethod = "creditcard", .minutesAgo = 25})["paid"] = true;
    deliveryOrder(office, {.progress = "delivering", .minutesAgo = 41});
    Json& described = deliveryOrder(office, {.minutesAgo = 8});
    described["address"] = {{"description", "خلف مسجد الراجحي، البوابة الشرقية"}};
    deliveryOrder(office, {.paymentMethod = "network", .minutesAgo = 17})["address"] = {
        {"lat", 24.6921},
        {"lng", 46.6698},
        {"street", "طريق الملك فهد"},
        {"city", "الرياض"},
        {"buildingNumber", "4410"},
        {"floorNumber", "3"},
        {"apartmentNumber", "12"},
        {"additionalInfo", "الجرس لا يعمل، اتصل عند الوصول"}};
    deliveryOrder(office, {.minutesAgo = 33})["customer"] = {{"name", "ريم الشهري"}, {"phone", "501234567"}};
    const QDateTime now = office.now();
    // Orders take an age, not a time, so the moment is converted below: at 14:00 it is 870 minutes
    // ago.
    const QDateTime lateLastNight(now.date().addDays(-1), QTime(23, 30));
    deliveryOrder(office, {.minutesAgo = static_cast<int>(lateLastNight.secsTo(now) / 60)});
    deliveryOrder(office, {.deliveryType = "receiving", .minutesAgo = 5});
    deliveryOrder(office, {.minutesAgo = 20})["status"] = "cancelled";

    // Ages run from 1560 to 2594 minutes in steps of 47. The youngest is 26 hours old, so none
    // falls on today.
    for (int turn = 0; turn < 23; ++turn) {
        Json& delivered = deliveryOrder(office, {.paymentMethod = turn % 3 == 0 ? "creditcard" : "cash",
                                                 .progress = "delivered",
                                                 .minutesAgo = 60 * 26 + turn * 47});
        delivered["paid"] = true;
    }
}

Json roundAt(const char* floorId, const char* tableId, Json items)
{
    Json round = sample::tableRound();
    round["dineIn"] = {{"floorId", floorId}, {"tableId", tableId}};
    round["items"] = std::move(items);
    return round;
}

Json line(const char* productId, int quantity)
{
    return {{"productId", productId}, {"quantity", quantity}, {"options", Json::array()}, {"addons", Json::array()}};
}

} // namespace

void sample::addDriverDay(BackOffice& office)
{
    addDriverOrders(office);
}

void sample::addDay(BackOffice& office, const std::function<QDateTime()>& clock)
{
    const QDateTime today = office.now();
    office.setNow([today] { return today; });
    addPastWeek(office);
    // addPastWeek leaves the clock two days back; without this line addYesterday would land three
    // days ago.
    office.setNow([today] { return today; });
    addYesterday(office);
    office.setNow(clock);
    addOnlineOrders(office);
}

void sample::seatTables(BackOffice& office, const std::function<QDateTime()>& clock)
{
    const QDateTime end = office.now();
    // Starts 125 minutes ago; the later steps move forward to 10 minutes ago, so the requests
    // arrive in time order.
    QDateTime time = end.addSecs(-(2 * 60 + 5) * 60);
    office.setNow([&time] { return time; });
    const auto order = [&](const char* floorId, const char* tableId, Json items) {
        return office.call(sample::waiter, "POST", "/dashboard/cashier/make-order", roundAt(floorId, tableId, items))
            .json();
    };
    using namespace sample;
    order(groundFloor, longStayTable, Json::array({line("hummus", 2), line("fattoush", 1), line("laban", 3)}));
    time = end.addSecs(-80 * 60);
    order(groundFloor, longStayTable, Json::array({line("grill-platter", 1), line("lamb-kebab", 2)}));
    time = end.addSecs(-50 * 60);
    order(upperFloor, upperFloorTable, Json::array({line("chicken-kabsa", 2), line("orange-juice", 2)}));
    time = end.addSecs(-35 * 60);
    order(groundFloor, longStayTable, Json::array({line("kunafa", 2), line("saudi-coffee", 4)}));
    time = end.addSecs(-25 * 60);
    Json withPhone = roundAt(groundFloor, phoneRoundTable, Json::array({line("mutabbal", 1), line("kibbeh", 2)}));
    withPhone["customer"] = {{"phone", customerPhone}};
    office.call(waiter, "POST", "/dashboard/cashier/make-order", withPhone);
    time = end.addSecs(-15 * 60);
    const QString left = QString::fromStdString(
        textAt(field(order(groundFloor, cancelledBillTable, Json::array({line("falafel", 1)})), "order"), "_id"));
    office.call(waiter, "POST", "/dashboard/cashier/orders/" + left + "/cancel");
    time = end.addSecs(-10 * 60);
    office.call(waiter, "PUT", QString{"/dashboard/floors/%1/tables/%2"}.arg(groundFloor, seatedNoBillTable),
                {{"occupied", true}});
    // Needed before returning, as the clock in use reads the local time.
    office.setNow(clock);
}

} // namespace vantrel::back_office
