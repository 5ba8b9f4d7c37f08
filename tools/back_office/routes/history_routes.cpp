/*
 * Lists past till orders and answered online orders, as pages or as a spreadsheet. Both forms take
 * their orders from matchingOrders, which applies a Filter built from the request, and turn each
 * one into a row with rowOf. A table's bill can have several rounds stored as separate orders with
 * one groupId; it appears as a single row that holds them all.
 */
#include "back_office/routes/routes.h"
#include "back_office/rules/orders.h"
#include "back_office/server/spreadsheet.h"

#include <algorithm>
#include <functional>
#include <set>

namespace vantrel::back_office {
namespace {

QString stringAt(const Json& object, const char* key)
{
    return QString::fromStdString(textAt(object, key));
}

// In local time, so the day limits of Filter and the export follow the machine's time zone.
QDateTime timeOf(const Json& order)
{
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(numberAt(order, "time")));
}

// Holds the conditions of one request. An empty or unreadable condition lets every order through,
// and an order must meet all the others.
class Filter {
public:
    // Branches may come under either parameter name, and both lists are joined. The status
    // "refunded" is looked up as "returned", the word it is compared with in the orders.
    explicit Filter(const Request& request)
        : branches_(request.params("branch") + request.params("branches[]")),
          from_(QDate::fromString(request.param("startTime"), "dd/MM/yyyy")),
          to_(QDate::fromString(request.param("endTime"), "dd/MM/yyyy")),
          status_(request.param("status") == "refunded" ? "returned" : request.param("status")),
          paymentType_(request.param("paymentType")),
          number_(request.param("orderId")),
          phone_(request.param("customerPhone")),
          name_(request.param("customerName"))
    {}

    bool passes(const Json& order) const
    {
        const Json& customer = field(order, "customer");
        // Both dates are inclusive and compare whole days, so an end of 07/03/2025 keeps an order
        // from 23:59 that day. The order number must match in full, 104 does not find 1042, while
        // phone and name match on any part.
        return (branches_.isEmpty() || branches_.contains(QString::fromStdString(branchIdOf(order)))) &&
               (from_.isNull() || timeOf(order).date() >= from_) && (to_.isNull() || timeOf(order).date() <= to_) &&
               (status_.isEmpty() || stringAt(order, "status") == status_) &&
               (paymentType_.isEmpty() || stringAt(order, "paymentType") == paymentType_) &&
               (number_.isEmpty() || field(order, "orderId").dump() == number_.toStdString()) &&
               (phone_.isEmpty() || stringAt(customer, "phone").contains(phone_)) &&
               (name_.isEmpty() || stringAt(customer, "name").contains(name_, Qt::CaseInsensitive));
    }

private:
    QStringList branches_;
    QDate from_;
    QDate to_;
    QString status_;
    QString paymentType_;
    QString number_;
    QString phone_;
    QString name_;
};

/// An online order joins the history once it has been answered.
bool isAnswered(const Json& online)
{
    const std::string status = textAt(online, "status");
    return status != "new" && status != "pending";
}

/// Newest first, and a table's bill only once.
std::vector<const Json*> matchingOrders(const Call& call)
{
    const Filter filter(call.request);
    std::vector<const Json*> orders;
    std::set<std::string> bills;
    for (auto order = call.state.orders.rbegin(); order != call.state.orders.rend(); ++order) {
        const std::string billId = textAt(*order, "groupId");
        // The filter is asked first, so a round that fails it does not use up its bill. If only
        // round 1 of three passes, the bill is still listed, with round 1 standing for it.
        if (filter.passes(*order) && (billId.empty() || bills.insert(billId).second))
            orders.push_back(&*order);
    }
    for (auto order = call.state.onlineOrders.rbegin(); order != call.state.onlineOrders.rend(); ++order) {
        if (isAnswered(*order) && filter.passes(*order))
            orders.push_back(&*order);
    }
    // Merges the two lists by time. Both were walked backwards, so within one list equal times
    // leave the later stored order first.
    std::ranges::stable_sort(orders, std::greater{}, [](const Json* order) { return numberAt(*order, "time"); });
    return orders;
}

/// The order itself; or, for a table's round, the whole bill.
Json rowOf(State& state, const Json& order, std::int64_t now)
{
    const std::string billId = textAt(order, "groupId");
    if (billId.empty())
        return asRead(state, order, now);
    std::vector<Json*> rounds = roundsOf(state, billId);
    // The code below reads rounds.front(), which needs at least one round, so an empty result is
    // followed by a second lookup with the flag set.
    if (rounds.empty())
        rounds = roundsOf(state, billId, true);

    const Json& payment = state.bill(billId).payment;
    const Halalas total = totalOf(rounds);
    const bool taxed = flagAt(order, "hasTaxes");
    // The round totals include tax, so a taxed bill is divided by the multiplier to get its base.
    // The coupon comes off the grand total only: 230 with a coupon of 30 gives 230 before and 200
    // after.
    Json row{{"_id", billId},
             {"time", field(*rounds.front(), "time")},
             {"hasTaxes", taxed},
             {"taxMultiplier", vatMultiplier},
             {"baseSubtotal", taxed ? riyals(total) / vatMultiplier : riyals(total)},
             {"grandTotal", riyals(total - halalasAt(payment, "couponDiscount"))}};
    // Merged last, so a field of the payment replaces one of the same name above. Without a
    // payment object there is nothing to merge, and update would throw.
    if (payment.is_object())
        row.update(payment);
    for (const Json* round : rounds)
        row["orders"].push_back(asRead(state, *round, now));
    return row;
}

Reply exportOrders(Call& call)
{
    std::vector<Json> rows;
    // The headings must stay in the same order as the cells pushed in the loop.
    rows.push_back({"Order", "Time", "Branch", "Status", "Payment", "Customer", "Total"});
    for (const Json* order : matchingOrders(call)) {
        const Json row = rowOf(call.state, *order, call.now);
        // The last cell takes "grandTotal", which a bill's row has, and falls back to "total" for
        // a single order.
        rows.push_back({field(*order, "orderId"), timeOf(*order).toString("yyyy-MM-dd HH:mm").toStdString(),
                        textAt(field(*order, "branch"), "nameAR"), textAt(*order, "status"),
                        textAt(*order, "paymentType"), textAt(field(*order, "customer"), "name"),
                        numberAt(row, "grandTotal", numberAt(row, "total"))});
    }
    return {200,
            spreadsheetOf(rows),
            {{"Content-Type", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"}}};
}

Reply listOrders(Call& call)
{
    // The export has the same filter as the list but no paging: all matching orders go into the
    // sheet.
    if (call.param("export") == "xlsx")
        return exportOrders(call);
    const std::vector<const Json*> orders = matchingOrders(call);
    // A row is built only when pageOf asks for its position, which spares the work of rowOf for
    // the others.
    return success(pageOf(call.request, "orders", orders.size(),
                          [&](std::size_t i) { return rowOf(call.state, *orders[i], call.now); }));
}

} // namespace

void addHistoryRoutes(Router& router)
{
    router.add("GET /dashboard/cashier/orders", Access::Selling, listOrders);
    router.add("GET /dashboard/cashier/orders/*", Access::Selling,
               [](Call& call) { return success({{"order", asRead(call.state, orderInPath(call, false), call.now)}}); });
}

} // namespace vantrel::back_office
