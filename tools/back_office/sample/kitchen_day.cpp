/*
 * Fills the kitchen's lanes with counter and table orders of chosen ages. Orders from before today
 * are first marked as received in the state, then ringUp makes each new sale through the cashier
 * route and, where a stage is given, moves it on through the chef route. The office's clock reads
 * one local variable that ringUp sets, and the caller's clock is restored at the end.
 */
#include "back_office/sample/day.h"

#include "back_office/sample/restaurant.h"

namespace vantrel::back_office {
namespace {

/// Rings a sale up `minutesAgo` and moves it on to `progress` in the kitchen.
std::string ringUp(BackOffice& office, QDateTime& time, const QDateTime& today, int minutesAgo, Json sale,
                   const std::string& progress = {}, const std::string& user = sample::cashier)
{
    // Counted from the fixed today, not from the previous sale, so the calls can stand in any
    // order of age.
    time = today.addSecs(-60LL * minutesAgo);
    const Reply reply = office.call(user, "POST", "/dashboard/cashier/make-order", sale);
    if (reply.status != 201)
        throw std::logic_error("A kitchen sample sale was refused: " + reply.json().dump());
    const std::string id = reply.json().at("order").at("_id");
    if (!progress.empty()) {
        office.call(sample::chef, "PUT", "/dashboard/orders/chef/" + QString::fromStdString(id) + "/update",
                    {{"type", "cashier-order"}, {"progress", progress}});
    }
    return id;
}

Json line(const std::string& productId, int quantity, Json extra = Json::object())
{
    Json item{{"productId", productId}, {"quantity", quantity}};
    item.update(extra);
    return item;
}

} // namespace

void sample::addKitchenDay(BackOffice& office, const std::function<QDateTime()>& clock)
{
    const QDateTime today = office.now();
    // Runs before the new sales and edits the records directly. An order timed exactly at midnight
    // belongs to today and keeps its progress.
    for (Json& order : office.state().orders) {
        if (numberAt(order, "time") < today.date().startOfDay().toSecsSinceEpoch())
            order["progress"] = "received";
    }
    QDateTime time = today;
    office.setNow([&time] { return time; });

    // The new lane: on time, waiting, late.
    ringUp(office, time, today, 0, sample::cashSale(sample::grillPlatter, 1));
    Json round = sample::tableRound(sample::lambKebab, 2, "table-1-3");
    round["items"].push_back(line("fattoush", 1, {{"notes", "الصوص على الجانب"}}));
    round["notes"] = "ضيف يعاني من حساسية المكسرات";
    ringUp(office, time, today, 5, round);
    Json keeta = sample::cashSale(sample::shawarma, 1);
    keeta["paymentData"] = {{"type", "keeta"}};
    ringUp(office, time, today, 11, keeta);

    // The preparing lane.
    Json shawarma = sample::cashSale(sample::shawarma, 2);
    // Options hold one list of picks for each choice group, by position: here Saj from the bread
    // group and Hot from the heat group, with extra cheese as addon 0.
    shawarma["items"] = Json::array({line(sample::shawarma, 2, {{"options", {{0}, {1}}}, {"addons", {0}}}),
                                     line("lemon-mint", 2, {{"options", {{0}}}})});
    ringUp(office, time, today, 3, shawarma, "preparing");
    ringUp(office, time, today, 7, sample::tableRound(sample::hummus, 2, "table-1-2"), "preparing");
    ringUp(office, time, today, 6, sample::tableRound("kunafa", 1, "table-1-2"), "preparing");

    // The ready lane, and the orders handed over today.
    ringUp(office, time, today, 14, sample::cashSale("saudi-coffee", 2), "finished");
    ringUp(office, time, today, 40, sample::cashSale(sample::reducedPrice, 1), "received");
    ringUp(office, time, today, 55, sample::cashSale("fattoush", 1), "received");

    // The second branch's kitchen.
    Json corniche = sample::cashSale(sample::soldOutAtMain, 1);
    corniche["branch"] = sample::secondBranch;
    // This dish has 0 left at the main branch and 12 at the second, and the cashier belongs to the
    // main one, so the owner makes the sale.
    ringUp(office, time, today, 4, corniche, {}, sample::owner);

    office.setNow(clock);
}

} // namespace vantrel::back_office
