/*
 * Carries an order from its creation through payment and booking to its end, when stock and money
 * go back. Orders are Json objects, and their fields hold the state between these steps: tenderFor
 * supplies "paid" and the amounts, bookOrder reads the amounts and sets "drawerId", and refund
 * acts on an order that has one. Money is added up in Halalas and stored in riyals. A table's bill
 * is the set of orders that share a "groupId".
 */
#include "back_office/rules/orders.h"

#include <algorithm>

namespace vantrel::back_office {
namespace {

// The ending matters beyond the text: addEntry moves the network balance for a cause that ends in
// "-network-order".
std::string causeOf(const Json& order, bool network)
{
    return std::string(isOnline(order) ? "menu" : "cashier") + (network ? "-network-order" : "-order");
}

void addOrderEntry(const Call& call, Drawer& drawer, const Json& order, const char* type, const std::string& cause,
                   Halalas amount)
{
    // An order paid in one way has nothing to book for the other, so a zero amount leaves no
    // entry.
    if (amount > 0) {
        addEntry(call, drawer,
                 {.type = type,
                  .cause = cause,
                  .amount = riyals(amount),
                  .userId = call.user->id,
                  .orderId = field(order, "orderId").dump()});
    }
}

/// The money leaves the drawer of whoever hands it back.
void refund(const Call& call, const Json& order)
{
    Drawer* drawer = call.state.openDrawerOf(call.user->id, branchIdOf(order));
    // An empty drawerId means that the payment was never booked, so there is nothing to take out.
    // Nothing is written either when the caller has no open drawer in the order's branch.
    if (!drawer || textAt(order, "drawerId").empty())
        return;
    // bookOrder has already withdrawn the change: of 100 paid with 15 given back, 85 is left to
    // return.
    const Halalas cash = halalasAt(order, "cashPaid") - halalasAt(order, "remainingCash");
    addOrderEntry(call, *drawer, order, "withdrawal", causeOf(order, false), cash);
    addOrderEntry(call, *drawer, order, "withdrawal", causeOf(order, true), halalasAt(order, "networkPaid"));
}

} // namespace

// The order is built but not added to state.orders; its id and number are used up all the same.
Json newOrder(State& state, const Json& branch, Json lines, Halalas total, std::int64_t time)
{
    const bool taxed = chargesVat(state, branch);
    // The tax is whatever the rounded net leaves, so subtotal and taxesAmount add up to the total:
    // 100.00 splits into 86.96 and 13.04.
    const Halalas net = taxed ? withoutVat(total) : total;
    const Json branchData{
        {"_id", field(branch, "_id")}, {"nameAR", field(branch, "nameAR")}, {"nameEN", field(branch, "nameEN")}};
    return {{"_id", state.newId("order")},
            {"orderId", state.nextOrderNumber++},
            {"restaurantId", field(state.restaurant, "id")},
            {"branch", branchData},
            {"time", time},
            {"status", "accepted"},
            {"progress", nullptr},
            {"paid", false},
            {"items", std::move(lines)},
            {"subtotal", riyals(net)},
            {"hasTaxes", taxed},
            {"taxesAmount", riyals(total - net)},
            {"localTaxes", taxed ? Json("15%") : Json()},
            {"total", riyals(total)}};
}

Json tenderFor(const State& state, const Json& paymentData, Halalas total)
{
    const std::string type = textAt(paymentData, "type");
    // Neither kind records cash or card amounts, so there is nothing to book in a drawer. A
    // delivery platform's order counts as paid at once.
    if (type == "pay-later" || isDeliveryPlatform(state, type))
        return {{"paymentType", type}, {"paid", type != "pay-later"}};
    if (type != "cash" && type != "card" && type != "cash-card")
        throw Refusal{422, "This payment method is not offered.", "طريقة الدفع هذه غير متاحة."};

    // An amount that the payment type does not use is ignored, not refused.
    const Halalas cash = type == "card" ? 0 : halalasAt(paymentData, "cashPaid");
    const Halalas card = type == "cash" ? 0 : halalasAt(paymentData, "networkPaid");
    // A till does not round its total, so it may be one halala off.
    if (cash < 0 || card < 0 || cash + card < total - 1)
        throw Refusal{422, "The amount paid is less than the total.", "المبلغ المدفوع أقل من إجمالي الطلب."};
    Json tender{{"paymentType", type}, {"paid", true}};
    if (type != "card") {
        tender["cashPaid"] = riyals(cash);
        // Change comes out of the cash and cannot exceed it. For a total of 100, 50 in cash and 60
        // by card give 10 back, but 20 in cash and 130 by card give 20, not 50. The lower bound
        // turns the missing halala allowed above into no change.
        tender["remainingCash"] = riyals(std::clamp<Halalas>(cash + card - total, 0, cash));
    }
    if (type != "cash")
        tender["networkPaid"] = riyals(card);
    return tender;
}

std::string signedQr(const State& state, std::int64_t time, Halalas total, Halalas vat)
{
    // The order matters, as the fields get the tags 1 to 5 from it. Cutting the texts at 127 bytes
    // lets their length fit the single byte written before the value, even where char is signed.
    const QByteArray fields[] = {
        QByteArray::fromStdString(textAt(state.restaurant, "nameAR")).left(127),
        QByteArray::fromStdString(textAt(state.restaurant, "taxNumber")).left(127),
        QDateTime::fromSecsSinceEpoch(time).toUTC().toString(Qt::ISODate).toUtf8(),
        QByteArray::number(riyals(total), 'f', 2),
        QByteArray::number(riyals(vat), 'f', 2),
    };
    QByteArray payload;
    char tag = 1;
    for (const QByteArray& value : fields)
        payload.append(tag++).append(static_cast<char>(value.size())).append(value);
    return payload.toBase64().toStdString();
}

std::string branchIdOf(const Json& order)
{
    return textAt(field(order, "branch"), "_id");
}

bool isOnline(const Json& order)
{
    // An order without an "orderType" counts as online too.
    return textAt(order, "orderType") != "cashier-order";
}

bool isLive(const Json& order)
{
    const std::string status = textAt(order, "status");
    return status != "cancelled" && status != "rejected" && status != "returned";
}

Json& orderInPath(const Call& call, bool online)
{
    Json& order = call.state.order(call.ids.at(0));
    if (isOnline(order) != online)
        throw Refusal{404, "The order was not found.", "الطلب غير موجود."};
    return order;
}

void endOrder(const Call& call, Json& order, const std::string& status)
{
    // Keeps stock and money from being given back twice for one order.
    if (!isLive(order))
        throw Refusal{422, "This order has ended.", "هذا الطلب منتهٍ ولا يمكن تغييره."};
    returnStock(call.state, field(order, "items"), branchIdOf(order));
    refund(call, order);
    order["status"] = status;
    order["cancellable"] = false;
    // Comes after the fields are set, so that the messages carry the new status.
    announceChange(call, order);
}

void announceChange(const Call& call, const Json& order)
{
    call.announce({{"messageType", "order-update"},
                   {"_id", field(order, "_id")},
                   {"status", field(order, "status")},
                   {"progress", field(order, "progress")}});
    // The kitchen board reads the whole order.
    call.announce({{"order", order}});
}

std::vector<Json*> roundsOf(State& state, const std::string& billId, bool includeEnded)
{
    std::vector<Json*> rounds;
    for (Json& order : state.orders) {
        // An order outside a bill has no groupId and reads as empty, so without the first test an
        // empty billId would match all such orders.
        if (!billId.empty() && textAt(order, "groupId") == billId && (includeEnded || isLive(order)))
            rounds.push_back(&order);
    }
    return rounds;
}

Halalas totalOf(const std::vector<Json*>& rounds)
{
    Halalas total = 0;
    for (const Json* round : rounds)
        total += halalasAt(*round, "total");
    return total;
}

void bookOrder(const Call& call, Drawer& drawer, Json& order)
{
    // Cash goes in as it was handed over and the change goes out again: 100 paid with 15 back
    // moves the balance by 85.
    addOrderEntry(call, drawer, order, "deposit", causeOf(order, false), halalasAt(order, "cashPaid"));
    addOrderEntry(call, drawer, order, "withdrawal", "remaining", halalasAt(order, "remainingCash"));
    addOrderEntry(call, drawer, order, "deposit", causeOf(order, true), halalasAt(order, "networkPaid"));
    // From here on awaitsDrawer turns the order down, so it is not booked a second time.
    order["drawerId"] = drawer.id;
}

void bookInOwnDrawer(const Call& call, Json& order)
{
    Drawer* drawer = call.state.openDrawerOf(call.user->id, branchIdOf(order));
    if (drawer && awaitsDrawer(order))
        bookOrder(call, *drawer, order);
}

bool awaitsDrawer(const Json& order)
{
    return flagAt(order, "paid") && isLive(order) && textAt(order, "drawerId").empty() &&
           halalasAt(order, "cashPaid") + halalasAt(order, "networkPaid") > 0;
}

void addEntry(const Call& call, Drawer& drawer, LedgerEntry entry)
{
    entry.id = call.state.newId("entry");
    entry.time = call.now;
    // A "drawer-state" entry is kept in the ledger but moves no balance.
    if (entry.cause != "drawer-state") {
        double& balance = entry.cause.ends_with("-network-order") ? drawer.networkBalance : drawer.balance;
        // The balances are doubles in riyals, so the sum is made in whole halalas to keep
        // fractions from drifting. Any type other than "deposit" is subtracted.
        balance = riyals(halalas(balance) + (entry.type == "deposit" ? 1 : -1) * halalas(entry.amount));
    }
    drawer.ledger.push_back(std::move(entry));
}

} // namespace vantrel::back_office
