/*
 * Serves the dining room and its bills over HTTP: which tables a branch has, whether they are
 * taken, and paying or returning a table's bill. addTableRoutes ties each handler to a path, and
 * the handlers find their floor, table or bill through call.ids and change it in place in
 * call.state. The orders of a bill are not read from the bill itself; roundsOf gathers them by its
 * id on each request. Paying detaches the bill from its table, and returning works on a bill that
 * has been paid.
 */
#include "back_office/routes/routes.h"
#include "back_office/rules/orders.h"

#include <algorithm>

namespace vantrel::back_office {
namespace {

// A free table has a null occupiedAt and one without a bill a null currentGroupId, rather than 0
// or an empty string.
Json tableData(const Table& table)
{
    return {{"_id", table.id},
            {"number", table.number},
            {"chairsCount", table.chairs},
            {"occupied", table.occupied},
            {"occupiedAt", table.occupied && table.occupiedAt > 0 ? Json(table.occupiedAt) : Json()},
            {"currentGroupId", table.billId.empty() ? Json() : Json(table.billId)}};
}

Json floorData(const Floor& floor)
{
    return {{"_id", floor.id}, {"number", floor.number}, {"nameAR", floor.nameAR}, {"nameEN", floor.nameEN}};
}

Reply listFloors(Call& call)
{
    const std::string branchId = textAt(call.branchOrOwn(call.param("branch")), "_id");
    Json floors = Json::array();
    for (const Floor& floor : call.state.floors) {
        if (floor.branchId != branchId)
            continue;
        Json data = floorData(floor);
        data["tables"] = Json::array();
        for (const Table& table : floor.tables)
            data["tables"].push_back(tableData(table));
        floors.push_back(data);
    }
    return success({{"floors", floors}});
}

// Looks only among the tables of the floor in the path, so a table id paired with the wrong floor
// is a 404. The reference points into call.state, which is how the changes of setOccupied last.
Table& tableInPath(const Call& call)
{
    std::vector<Table>& tables = call.state.floor(call.ids.at(0)).tables;
    const auto table = std::ranges::find(tables, call.ids.at(1), &Table::id);
    if (table == tables.end())
        throw Refusal{404, "The table was not found.", "الطاولة غير موجودة."};
    return *table;
}

Reply setOccupied(Call& call)
{
    Table& table = tableInPath(call);
    const bool occupied = call.body().at("occupied");
    if (!occupied) {
        // Ended rounds do not count, so a bill whose rounds were all cancelled does not hold the
        // table. A table without a bill passes too, since roundsOf finds nothing for an empty id.
        if (!roundsOf(call.state, table.billId).empty())
            return Reply::error(400, "TABLE_HAS_UNPAID_ORDERS");
        table.billId.clear();
    }
    // The time moves only when the state flips: marking an occupied table as occupied again keeps
    // its first occupiedAt.
    if (std::exchange(table.occupied, occupied) != occupied)
        table.occupiedAt = occupied ? call.now : 0;
    return success({{"table", tableData(table)}});
}

Reply currentOrders(Call& call)
{
    const Table& table = tableInPath(call);
    if (table.billId.empty())
        throw Refusal{400, "The table has no open bill.", "ليس على الطاولة حساب مفتوح."};
    Json data = tableData(table);
    data.update({{"floorId", call.ids.at(0)},
                 {"floor", floorData(call.state.floor(call.ids.at(0)))},
                 {"grandTotal", riyals(totalOf(roundsOf(call.state, table.billId)))}});
    // The list includes ended rounds, while grandTotal above counts the live ones: a round of 40
    // and a cancelled one of 25 are both listed, but the total is 40. If several rounds name a
    // customer, the last one stands.
    for (const Json* round : roundsOf(call.state, table.billId, true)) {
        data["orders"].push_back(*round);
        if (round->contains("customer"))
            data["customer"] = field(*round, "customer");
    }
    return success({{"table", data}});
}

/// Its "grandTotal" is the sum before the coupon.
Json invoiceOf(const Call& call, const std::vector<Json*>& rounds, Halalas discount)
{
    const Halalas gross = totalOf(rounds);
    const Halalas due = gross - discount;
    // The first round decides for the whole bill whether VAT applies, so `rounds` must not be
    // empty.
    const bool taxed = flagAt(*rounds.front(), "hasTaxes");
    // VAT is taken on what is left after the coupon, while baseSubtotal comes from the sum before
    // it. With 115.00 gross and 11.50 off, 103.50 is due, the VAT in it is 13.50 and baseSubtotal
    // is 100.00.
    const Halalas vat = taxed ? due - withoutVat(due) : 0;
    Json invoice{{"hasTaxes", taxed},
                 {"taxMultiplier", vatMultiplier},
                 {"baseSubtotal", riyals(taxed ? withoutVat(gross) : gross)},
                 {"taxesAmount", riyals(vat)},
                 {"grandTotal", riyals(gross)},
                 {"couponDiscount", riyals(discount)},
                 {"pointsDiscount", 0.0},
                 {"qrCodeData", taxed ? signedQr(call.state, call.now, due, vat) : ""}};
    for (const Json* round : rounds) {
        for (const Json& line : field(*round, "items"))
            invoice["items"].push_back(line);
    }
    return invoice;
}

// The refusals come before the first write, so a refused payment leaves the bill, its rounds and
// the table as they were.
Reply payBill(Call& call)
{
    Bill& bill = call.state.bill(call.ids.at(0));
    const std::vector<Json*> rounds = roundsOf(call.state, bill.id);
    if (!bill.payment.is_null())
        throw Refusal{422, "This bill is already paid.", "هذا الحساب مدفوع بالفعل."};
    if (rounds.empty())
        throw Refusal{422, "The bill has no orders.", "ليس في الحساب طلبات."};

    const std::string code = textAt(call.body(), "coupon");
    Json lines = Json::array();
    for (const Json* round : rounds) {
        for (const Json& line : field(*round, "items"))
            lines.push_back(line);
    }
    const Halalas discount = code.empty() ? 0 : couponDiscount(call.state, couponNamed(call.state, code), lines);
    // The tender has to cover the total after the coupon. A "pay-later" tender comes back unpaid
    // and is refused below.
    const Json tender = tenderFor(call.state, field(call.body(), "paymentData"), totalOf(rounds) - discount);
    if (!flagAt(tender, "paid"))
        throw Refusal{422, "Choose how the bill is paid.", "اختر طريقة دفع الحساب."};

    const Json invoice = invoiceOf(call, rounds, discount);
    // A payment that is not null marks the bill as paid, both for the check above and for
    // returnBill.
    bill.payment = tender;
    bill.payment.update({{"paymentTypes", Json::array({field(tender, "paymentType")})},
                         {"couponCode", code},
                         {"couponDiscount", riyals(discount)},
                         {"zatcaQrData", field(invoice, "qrCodeData")}});
    for (Json* round : rounds)
        round->update({{"paid", true}, {"paymentType", field(tender, "paymentType")}});
    // The first round carries the money of the whole bill.
    rounds.front()->update(tender);
    // Has to follow both updates, because awaitsDrawer looks for "paid" and for the amounts that
    // the tender has just put on this round.
    bookInOwnDrawer(call, *rounds.front());
    // The table stays occupied; it only stops pointing to the bill, so setOccupied can free it.
    call.state.table(bill.tableId).billId.clear();
    return success({{"invoice", invoice}});
}

Reply returnBill(Call& call)
{
    const Bill& bill = call.state.bill(call.ids.at(0));
    const std::vector<Json*> rounds = roundsOf(call.state, bill.id);
    if (bill.payment.is_null() || rounds.empty())
        throw Refusal{422, "This bill cannot be returned.", "لا يمكن استرجاع هذا الحساب."};
    // All rounds are checked before the first one is ended, so a round past the window does not
    // leave the bill half returned.
    for (const Json* round : rounds)
        checkCancelWindow(call, *round);
    // Ended rounds are no longer live, so a second return of the same bill finds none and is
    // refused.
    for (Json* round : rounds)
        endOrder(call, *round, "returned");
    return success();
}

} // namespace

// The stars in a path fill call.ids from left to right: the floor is entry 0 and the table entry
// 1, or the bill is entry 0.
void addTableRoutes(Router& router)
{
    router.add("GET /dashboard/floors", Access::SignedIn, listFloors);
    router.add("PUT /dashboard/floors/*/tables/*", Access::SignedIn, setOccupied);
    router.add("GET /dashboard/floors/*/tables/*/current-orders", Access::SignedIn, currentOrders);
    router.add("POST /dashboard/cashier/grouped-orders/*/pay", Access::Selling, payBill);
    router.add("PUT /dashboard/cashier/grouped-orders/*/return", Access::Selling, returnBill);
}

} // namespace vantrel::back_office
