/*
 * Books sales made at the till and carries them through confirmation, cancelling, progress and
 * return. makeOrder() has priceSale() check and price the whole request into a Sale, and only then
 * changes the state: stock, customer, table, invoice and drawer, and finally the list of orders.
 * The Sale points into the state, so it is meant for use within one call. The other handlers work
 * on a stored order that orderInPath() finds, and issueInvoice() is shared between booking and
 * confirmation.
 */
#include "back_office/routes/routes.h"
#include "back_office/rules/orders.h"

#include <algorithm>

namespace vantrel::back_office {
namespace {

// In halalas, so one point is earned for each full 5 riyals: a total of 2,750 earns 5 points.
constexpr Halalas spendPerPoint = 500;

/// A make-order request, checked and priced; nothing is booked yet.
struct Sale {
    Json* branch = nullptr;
    // Floor and table are either both set or both null once seat() has returned.
    Floor* floor = nullptr;
    Table* table = nullptr;
    // Null both when no customer was given and when the phone number is new; recordCustomer()
    // looks at the request again to tell the two apart.
    Customer* customer = nullptr;
    const Json* coupon = nullptr;
    bool taxed = false;
    // True for a pay-later order at a table, which goes on the table's open bill.
    bool joinsBill = false;
    PricedLines priced;
    Halalas couponDiscount = 0;
    Halalas pointsDiscount = 0;
    Halalas serviceFee = 0;
    Json tender;

    // Usable only once the discounts and the fee are set: 10,000 - 1,000 + 575 = 9,575.
    Halalas total() const { return priced.total - couponDiscount - pointsDiscount + serviceFee; }
    // Adds 15 % VAT, and the 50 rounds to the nearest halala: 333 gives 38,345 / 100, thus 383.
    // Without VAT the amount stays as it is.
    Halalas withVat(Halalas amount) const { return taxed ? (amount * 115 + 50) / 100 : amount; }
    Halalas net(Halalas amount) const { return taxed ? withoutVat(amount) : amount; }
};

void seat(const Call& call, Sale& sale)
{
    const Json& dineIn = field(call.body(), "dineIn");
    if (dineIn.is_null())
        return;
    sale.floor = &call.state.floor(textAt(dineIn, "floorId"));
    // The table is searched for on the named floor only, so a table id from another floor is
    // refused.
    const auto table = std::ranges::find(sale.floor->tables, textAt(dineIn, "tableId"), &Table::id);
    if (table == sale.floor->tables.end())
        throw Refusal{422, "The table is not on this floor.", "الطاولة ليست في هذا الطابق."};
    sale.table = &*table;
}

Customer* knownCustomer(const Call& call)
{
    const Json& customer = field(call.body(), "customer");
    if (customer.is_null())
        return nullptr;
    if (textAt(customer, "phone").empty())
        throw Refusal{422, "The customer's phone number is missing.", "رقم جوال العميل مطلوب."};
    // The phone number alone identifies a customer. A different name in the request neither
    // prevents the match nor replaces the stored name.
    const auto found = std::ranges::find(call.state.customers, textAt(customer, "phone"), &Customer::phone);
    return found == call.state.customers.end() ? nullptr : &*found;
}

// A customer who confirms with a code needs a verified grant for the same phone number, so a code
// confirmed for one customer cannot release another's points.
bool maySpendPoints(const Call& call, const Customer& customer)
{
    if (!customer.confirmsWithCode)
        return true;
    const auto grant = call.state.pointsGrants.find(textAt(field(call.body(), "pointsAuth"), "token"));
    return grant != call.state.pointsGrants.end() && grant->second.verified && grant->second.phone == customer.phone;
}

void discount(const Call& call, Sale& sale)
{
    if (const std::string code = textAt(call.body(), "coupon"); !code.empty()) {
        sale.coupon = &couponNamed(call.state, code);
        sale.couponDiscount = couponDiscount(call.state, *sale.coupon, sale.priced.lines);
    }
    if (!flagAt(call.body(), "usePoints"))
        return;
    if (sale.coupon)
        throw Refusal{422, "Points and a coupon cannot be combined.", "لا تُجمع النقاط مع كوبون في طلب واحد."};
    if (!sale.customer || !maySpendPoints(call, *sale.customer))
        throw Refusal{422, "The customer has not confirmed the use of points.", "لم يؤكد العميل استخدام نقاطه."};
    // The points' value is raised by VAT to be comparable with the priced total. The cap leaves
    // out the service fee, so points never pay for it: points worth 3,000 on lines of 2,000 take
    // off 2,000.
    sale.pointsDiscount = std::min(sale.priced.total, sale.withVat(pointsValue(sale.customer->points)));
}

// The steps build on each other: the discounts need the customer and the priced lines, and the
// tender needs the final total.
Sale priceSale(const Call& call)
{
    const Json& body = call.body();
    const std::string type = textAt(body, "type");
    if (type != "pickup" && type != "internal")
        throw Refusal{422, "The order type is not known.", "نوع الطلب غير معروف."};
    const std::string paymentType = textAt(field(body, "paymentData"), "type");
    const bool paysLater = paymentType == "pay-later";

    Sale sale;
    sale.branch = &call.branchOrOwn(textAt(body, "branch"));
    // Must be set before the service fee and the points are worked out, since withVat() reads it.
    sale.taxed = chargesVat(call.state, *sale.branch);
    sale.customer = knownCustomer(call);
    sale.priced = priceLines(call.state, field(body, "items"), paymentType);
    if (type == "internal") {
        seat(call, sale);
        // A pay-later order without a table has no bill to join.
        sale.joinsBill = paysLater && sale.table;
        sale.serviceFee = paysLater ? 0 : sale.withVat(halalasAt(*sale.branch, "internalServiceFees"));
    }
    // A table's coupon counts once, when its bill is paid.
    if (!sale.joinsBill && !isDeliveryPlatform(call.state, paymentType))
        discount(call, sale);
    sale.tender = tenderFor(call.state, field(body, "paymentData"), sale.total());
    return sale;
}

void recordCustomer(const Call& call, const Sale& sale, Json& order)
{
    const Json& given = field(call.body(), "customer");
    if (given.is_null())
        return;
    if (!sale.customer)
        call.state.customers.push_back({call.state.newId("customer"), textAt(given, "name"), textAt(given, "phone")});
    // A new customer has just been appended, so back() is that record. The append may move the
    // list, but sale.customer is null in this case and no pointer to it is left dangling.
    Customer& customer = sale.customer ? *sale.customer : call.state.customers.back();

    // The points to take off are worked out from the discount without VAT, which undoes the VAT
    // added in discount(). A capped discount therefore uses up fewer points.
    const int used = pointsFor(sale.net(sale.pointsDiscount));
    // Reads the order's paid flag, so the tender must have been merged into the order before.
    const int earned = flagAt(order, "paid") ? static_cast<int>(sale.total() / spendPerPoint) : 0;
    customer.points += earned - used;
    // The grant is removed with the order, so one confirmation serves for one order.
    call.state.pointsGrants.erase(textAt(field(call.body(), "pointsAuth"), "token"));
    order.update({{"customerId", customer.id},
                  {"customer", {{"name", customer.name}, {"phone", customer.phone}}},
                  {"earnedPoints", earned}});
    if (used > 0)
        order.update({{"hasPoints", true}, {"usedPoints", used}, {"pointsDiscount", riyals(sale.pointsDiscount)}});
}

void recordTable(const Call& call, const Sale& sale, Json& order)
{
    if (!sale.table)
        return;
    const Floor& floor = *sale.floor;
    Table& table = *sale.table;
    // Names and numbers are copied into the order, so it keeps showing them as they were at the
    // sale.
    order["dineIn"] = {
        {"floorId", floor.id},
        {"tableId", table.id},
        {"floor", {{"_id", floor.id}, {"number", floor.number}, {"nameAR", floor.nameAR}, {"nameEN", floor.nameEN}}},
        {"table", {{"_id", table.id}, {"number", table.number}}}};
    if (!sale.joinsBill)
        return;
    // The first order to join opens the bill; later ones find its id on the table and share it.
    if (table.billId.empty()) {
        table.billId = call.state.newId("bill");
        call.state.bills.push_back({table.billId, floor.id, table.id});
    }
    // The exchange returns the former value, so only the order that finds the table free sets the
    // time. Later orders keep the first one.
    if (!std::exchange(table.occupied, true))
        table.occupiedAt = call.now;
    order["groupId"] = table.billId;
}

void issueInvoice(const Call& call, Json& order)
{
    // The signed code needs a sale that is both paid and taxed. A sale still waiting for the card
    // terminal gets it when confirm() calls this again.
    if (flagAt(order, "paid") && flagAt(order, "hasTaxes")) {
        const std::string qr =
            signedQr(call.state, call.now, halalasAt(order, "total"), halalasAt(order, "taxesAmount"));
        order["invoice"] = {{"qrCodeData", qr}};
    }
    bookInOwnDrawer(call, order);
}

/// A key seen before is answered with the order booked under it, whatever the request holds now: the till that lost
/// the answer learns what was booked, and nothing is booked twice.
Reply makeOrder(Call& call)
{
    const std::string key = call.request.header("Idempotency-Key").toStdString();
    if (const auto earlier = call.state.orderIdByKey.find(key); earlier != call.state.orderIdByKey.end())
        return success({{"order", call.state.order(earlier->second)}});

    // A request refused during pricing leaves no trace, because stock, points and bills are
    // changed only after this line.
    const Sale sale = priceSale(call);
    takeStock(call.state, sale.priced.lines, textAt(*sale.branch, "_id"));

    Json order = newOrder(call.state, *sale.branch, sale.priced.lines, sale.total(), call.now);
    // Comes after newOrder(), so the tender's fields replace those of the same name.
    order.update(sale.tender);
    order.update({{"orderType", "cashier-order"},
                  {"orderSource", "cashier"},
                  {"type", field(call.body(), "type")},
                  {"notes", field(call.body(), "notes")},
                  {"createdBy", call.user->id},
                  {"cancellable", true},
                  {"idempotencyKey", key}});
    if (sale.coupon) {
        order.update({{"hasCoupon", true},
                      {"couponId", field(*sale.coupon, "_id")},
                      {"couponCode", field(*sale.coupon, "code")},
                      {"couponDiscount", riyals(sale.couponDiscount)}});
    }
    // The Sale holds the fee with VAT, while the order stores it without: 575 is recorded as 5
    // riyals.
    if (sale.serviceFee > 0)
        order["serviceFees"] = riyals(sale.net(sale.serviceFee));
    recordCustomer(call, sale, order);
    recordTable(call, sale, order);
    // A sale on the card terminal waits for its confirmation.
    if (flagAt(call.body(), "useNFCPayment"))
        order.update({{"status", "pending"}, {"paid", false}});
    issueInvoice(call, order);

    // Requests without a key are not remembered; otherwise the second of them would be answered
    // with the first one's order.
    if (!key.empty())
        call.state.orderIdByKey[key] = textAt(order, "_id");
    // The list receives a copy, so the order must be complete by now.
    call.state.orders.push_back(order);
    call.announce({{"order", order}});
    return success({{"order", order}}, 201);
}

Reply confirm(Call& call)
{
    Json& order = orderInPath(call, false);
    if (flagAt(order, "paid"))
        throw Refusal{409, "The order is already confirmed.", "الطلب مؤكد بالفعل."};
    if (textAt(order, "status") != "pending" || textAt(call.body(), "transactionId").empty())
        throw Refusal{422, "This order cannot be confirmed.", "لا يمكن تأكيد هذا الطلب."};
    order.update({{"status", "accepted"}, {"paid", true}, {"transactionId", field(call.body(), "transactionId")}});
    // Follows the update because the invoice depends on the paid flag that was just set.
    issueInvoice(call, order);
    announceChange(call, order);
    return success({{"order", order}});
}

Reply cancel(Call& call)
{
    Json& order = orderInPath(call, false);
    if (flagAt(order, "paid"))
        throw Refusal{422, "A paid order must be returned instead.", "الطلب المدفوع يُسترجع ولا يُلغى."};
    checkCancelWindow(call, order);
    endOrder(call, order, "cancelled");
    return success();
}

Reply update(Call& call)
{
    Json& order = orderInPath(call, false);
    const std::string progress = textAt(call.body(), "progress");
    // A return is tested first, so any progress sent along with it is ignored.
    if (textAt(call.body(), "status") == "returned") {
        checkCancelWindow(call, order);
        endOrder(call, order, "returned");
    } else if (!progress.empty() && progress == textAt(order, "progress")) {
        throw Refusal{422, "The order is at that stage already.", "الطلب في هذه المرحلة بالفعل."};
    } else if (!progress.empty() && isLive(order)) {
        order["progress"] = progress;
        announceChange(call, order);
    } else {
        throw Refusal{422, "The order cannot be changed in this way.", "لا يمكن إجراء هذا التغيير على الطلب."};
    }
    return success({{"order", asRead(call.state, order, call.now)}});
}

} // namespace

void addSaleRoutes(Router& router)
{
    router.add("POST /dashboard/cashier/make-order", Access::Selling, makeOrder);
    router.add("POST /dashboard/cashier/orders/*/confirm", Access::Selling, confirm);
    router.add("POST /dashboard/cashier/orders/*/cancel", Access::Selling, cancel);
    router.add("PUT /dashboard/cashier/orders/*/update", Access::Selling, update);
}

} // namespace vantrel::back_office
