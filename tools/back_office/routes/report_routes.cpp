/*
 * Answers the report requests under /dashboard/reports, as JSON or as a PDF. Each route pairs a
 * title with a builder, and report() runs the steps they share: check the user's right, read the
 * query into a Scope, let the builder compute one JSON answer, then send it in the wanted format.
 * The builders of sales figures start from salesOf(), which filters the till's and the online
 * menu's orders through the Scope, while the costs and storage reports read products and materials
 * directly. Sales are summed in Halalas and turned into riyals when the answer is put together.
 */
#include "back_office/routes/routes.h"
#include "back_office/rules/orders.h"
#include "back_office/server/report_pdf.h"

#include <algorithm>
#include <map>

namespace vantrel::back_office {
namespace {

// Either ground is enough: a manager role, or a custom permission entry for the "Reports" route.
// When permissionRoutes is null there is nothing to iterate over, so the role alone decides.
bool mayReadReports(const User& user)
{
    static const std::vector<std::string> managers{"owner", "superadmin", "branches-admin", "admin"};
    return std::ranges::find(managers, user.role) != managers.end() ||
           std::ranges::any_of(user.permissionRoutes,
                               [](const Json& route) { return textAt(route, "route") == "Reports"; });
}

// No time zone is given, so Qt yields local time. The days and hours by which the reports filter
// and group are therefore those of the machine this runs on.
QDateTime timeOf(const Json& order)
{
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(numberAt(order, "time")));
}

/// The branch's opening periods on that day, as [start, end) in Unix seconds.
std::vector<std::pair<std::int64_t, std::int64_t>> periodsOf(const Json& branch, QDate day)
{
    std::vector<std::pair<std::int64_t, std::int64_t>> periods;
    // Qt counts Monday as 1 up to Sunday as 7. The remainder turns Sunday into 0 and leaves 1 to 6
    // as they are, which is the numbering that "day" is compared with.
    const int weekday = day.dayOfWeek() % 7;
    for (const Json& workingDay : field(branch, "workingDays")) {
        // A day that is not an opening day adds no periods, so on such a day no shift number can
        // match an order.
        if (!flagAt(workingDay, "isOpeningDay") || field(workingDay, "day") != weekday)
            continue;
        for (const Json& period : field(workingDay, "timePeriods")) {
            const auto at = [&](const char* key) {
                // "H:mm" reads hours with or without a leading zero. The time is joined to the day
                // in local time, as in timeOf(), so the resulting seconds can be compared directly
                // with an order's time.
                return QDateTime(day, QTime::fromString(QString::fromStdString(textAt(period, key)), "H:mm"))
                    .toSecsSinceEpoch();
            };
            // The stored order must be kept, because a shift is named by its position in this
            // list: with periods from 9:00 to 14:00 and from 17:00 to 23:00, shift 1 is the
            // evening one.
            periods.emplace_back(at("start"), at("end"));
        }
    }
    return periods;
}

/// What a report request asks for.
class Scope {
public:
    // A date that is missing or not in dd/MM/yyyy form becomes a null QDate, which passes() takes
    // as no limit on that side. A bad combination of filters is refused here, before a builder
    // runs.
    explicit Scope(const Call& call)
        : from_(QDate::fromString(call.request.param("startTime"), "dd/MM/yyyy")),
          to_(QDate::fromString(call.request.param("endTime"), "dd/MM/yyyy"))
    {
        for (const QString& id : call.request.params("branches[]"))
            branches_.push_back(id.toStdString());
        for (const QString& shift : call.request.params("shifts[]"))
            shifts_.push_back(shift.toInt());
        // A shift number is a position in one branch's opening periods, so it means nothing for
        // several branches or when none is named.
        if (!shifts_.empty() && branches_.size() != 1)
            throw Refusal{422, "Filtering by shift needs exactly one branch.",
                          "تصفية الشِفت تحتاج إلى فرع واحد (branch) فقط."};
        // branch_ is set exactly when shifts_ is not empty, and passes() relies on this when it
        // dereferences the pointer. The record stays owned by the state; the Scope only refers to
        // it.
        if (!shifts_.empty())
            branch_ = &call.state.branch(branches_.front());
    }

    bool inBranch(const std::string& branchId) const
    {
        // An empty list means that no branch was asked for, so every branch matches.
        return branches_.empty() || std::ranges::find(branches_, branchId) != branches_.end();
    }

    // Checks the day, then the branch, then the shift. Both dates are inclusive: a range from
    // 01/03 to 02/03 still takes an order made at 23:59 on the second day.
    bool passes(const Json& order) const
    {
        const QDateTime time = timeOf(order);
        if ((!from_.isNull() && time.date() < from_) || (!to_.isNull() && time.date() > to_) ||
            !inBranch(branchIdOf(order)))
            return false;
        // This return must come before the periods are looked up, since branch_ is null when there
        // are no shifts.
        if (shifts_.empty())
            return true;
        // The periods are worked out for the order's own day, because opening hours may differ
        // from one weekday to the next.
        const auto periods = periodsOf(*branch_, time.date());
        const std::int64_t second = time.toSecsSinceEpoch();
        return std::ranges::any_of(shifts_, [&](int index) {
            // A number outside the day's periods matches nothing instead of reading past the list.
            // The end is exclusive, so an order at exactly 14:00 is not in a shift that ends at
            // 14:00 but is in one that starts then.
            return index >= 0 && index < std::ssize(periods) && second >= periods[index].first &&
                   second < periods[index].second;
        });
    }

    QDate from() const { return from_; }
    QDate to() const { return to_; }
    const std::vector<std::string>& branches() const { return branches_; }

private:
    QDate from_;
    QDate to_;
    std::vector<std::string> branches_;
    std::vector<int> shifts_;
    const Json* branch_ = nullptr;
};

// The pointer refers to an order inside the state's own lists, so a Sale may be used only as long
// as those lists are not changed.
struct Sale {
    const Json* order;
    bool online;
};

/// Paid orders of the scope, the tills' and the online menu's; returned ones when `returned`.
std::vector<Sale> salesOf(const Call& call, const Scope& scope, bool returned = false)
{
    std::vector<Sale> sales;
    const auto take = [&](const std::vector<Json>& orders, bool online) {
        for (const Json& order : orders) {
            // The two groups are asked for separately, so that returned orders can be summed apart
            // from the live ones. The paid flag is required in both cases.
            const bool isReturned = textAt(order, "status") == "returned";
            if (scope.passes(order) && flagAt(order, "paid") && (returned ? isReturned : isLive(order)))
                sales.push_back({&order, online});
        }
    };
    // Whether a sale is online follows from the list it is found in, not from a field of the
    // order.
    take(call.state.orders, false);
    take(call.state.onlineOrders, true);
    return sales;
}

// Reads the cost as the product stands now, so changing it also changes the reports of past days.
// A product that is no longer listed counts as costing 0.
double productCost(const State& state, const std::string& productId)
{
    for (const Json& product : state.products) {
        if (textAt(product, "_id") == productId)
            return numberAt(product, "cost");
    }
    return 0;
}

Halalas costOf(const State& state, const Json& order)
{
    Halalas cost = 0;
    // Each line is converted to Halalas by itself before it is added: a cost of 2.5 riyals and a
    // quantity of 3 give 750. A line without a quantity counts as one piece.
    for (const Json& line : field(order, "items"))
        cost += halalas(productCost(state, textAt(line, "productId")) * numberAt(line, "quantity", 1));
    return cost;
}

std::string platformName(const State& state, const std::string& key)
{
    for (const Json& app : field(state.restaurant, "deliveryApps")) {
        if (textAt(app, "key") == key)
            return textAt(app, "name");
    }
    // An empty result tells totals() to leave the name out of the platform's row.
    return {};
}

// One pass over the live sales fills the counters, and a second pass sums the returned ones. The
// returned amount is reported by itself and is not taken off the gross, which never contained it.
Json totals(const Call& call, const Scope& scope)
{
    Halalas menuOnline = 0, menuCash = 0, menuNetwork = 0, cashierOnline = 0, cashierCash = 0, cashier = 0;
    Halalas costs = 0, coupons = 0, taxes = 0, gross = 0, returned = 0;
    struct Platform {
        int orders = 0;
        Halalas subtotal = 0, taxes = 0, total = 0;
    };
    std::map<std::string, Platform> platforms;
    // Remembers in which order the platforms first appear, since the map would sort them by key.
    std::vector<std::string> platformOrder;

    for (const Sale& sale : salesOf(call, scope)) {
        const Json& order = *sale.order;
        const Halalas total = halalasAt(order, "total");
        gross += total;
        taxes += halalasAt(order, "taxesAmount");
        coupons += halalasAt(order, "couponDiscount");
        costs += costOf(call.state, order);
        if (sale.online) {
            // Any method other than "cash" and "network" is counted as paid online, including a
            // missing one.
            const std::string method = textAt(order, "paymentMethod");
            (method == "cash" ? menuCash : method == "network" ? menuNetwork : menuOnline) += total;
            // Skips the till's counters, so an online order never enters the cashier totals or the
            // delivery platforms.
            continue;
        }
        // Every till sale counts here whatever its payment type. One that is neither cash, card,
        // split nor a known platform appears only in this sum and in the general ones.
        cashier += total;
        const std::string type = textAt(order, "paymentType");
        if (type == "cash") {
            cashierCash += total;
        } else if (type == "card") {
            cashierOnline += total;
        } else if (type == "cash-card") {
            // The card part is capped at the total so that the cash part cannot become negative.
            // For a total of 5,000, a networkPaid of 3,000 leaves 2,000 in cash, and one of 6,000
            // counts as 5,000 by card and no cash.
            const Halalas card = std::min(halalasAt(order, "networkPaid"), total);
            cashierOnline += card;
            cashierCash += total - card;
        } else if (isDeliveryPlatform(call.state, type)) {
            // This must be asked before platforms[type] is used, because that access creates the
            // entry and the platform would never look new.
            if (!platforms.contains(type))
                platformOrder.push_back(type);
            Platform& platform = platforms[type];
            ++platform.orders;
            platform.subtotal += halalasAt(order, "subtotal");
            platform.taxes += halalasAt(order, "taxesAmount");
            platform.total += total;
        }
    }
    for (const Sale& sale : salesOf(call, scope, true))
        returned += halalasAt(*sale.order, "total");

    Json apps = Json::array();
    Halalas appsTotal = 0;
    for (const std::string& key : platformOrder) {
        const Platform& platform = platforms[key];
        Json row{{"app", key},
                 {"orders", platform.orders},
                 {"subtotal", riyals(platform.subtotal)},
                 {"taxes", riyals(platform.taxes)},
                 {"total", riyals(platform.total)}};
        if (const std::string name = platformName(call.state, key); !name.empty())
            row["name"] = name;
        apps.push_back(row);
        appsTotal += platform.total;
    }
    // The card fees of what customers paid on the online menu: 2.5 %.
    const Halalas fees = menuOnline / 40;
    // Net profit is the gross less costs, taxes and card fees: 11,500 - 4,000 - 1,500 - 50 = 5,950
    // when 2,000 of the gross was paid online on the menu. Coupon discounts are shown but not
    // subtracted. Delivery platform sales are part of cashierTotal, yet of neither onlineTotal nor
    // cashTotal.
    return {{"menuOnlineTotal", riyals(menuOnline)},
            {"menuCashTotal", riyals(menuCash)},
            {"menuNetworkTotal", riyals(menuNetwork)},
            {"cashierOnlineTotal", riyals(cashierOnline)},
            {"cashierCashTotal", riyals(cashierCash)},
            {"cashierTotal", riyals(cashier)},
            {"returnedTotal", riyals(returned)},
            {"onlineTotal", riyals(menuOnline + menuNetwork + cashierOnline)},
            {"cashTotal", riyals(menuCash + cashierCash)},
            {"costs", riyals(costs)},
            {"couponDiscount", riyals(coupons)},
            {"taxesAmount", riyals(taxes)},
            {"onlinePaymentFees", riyals(fees)},
            {"gross", riyals(gross)},
            {"netProfit", riyals(gross - costs - taxes - fees)},
            {"cashierDeliveryAppsTotal", riyals(appsTotal)},
            {"cashierDeliveryApps", apps}};
}

// Lists every product on the menu, whatever dates or branches were asked for. The unused Scope is
// there so that the function fits the Builder type.
Json costsReport(const Call& call, const Scope& /*scope*/)
{
    Json rows = Json::array();
    for (const Json& product : call.state.products) {
        rows.push_back({{"nameAR", field(product, "nameAR")},
                        {"nameEN", field(product, "nameEN")},
                        {"price", field(product, "price")},
                        {"productCost", numberAt(product, "cost")}});
    }
    return {{"analytics", rows}};
}

// Two missing dates also compare equal, so the null check is what keeps a report without dates on
// daily points.
Json totalSales(const Call& call, const Scope& scope)
{
    // One point per day; per hour when the range is one day.
    const bool hourly = scope.from() == scope.to() && !scope.from().isNull();
    // The map sorts its keys as text. Both key formats are padded with zeros, so this is also the
    // order in time.
    std::map<std::string, std::pair<Halalas, Halalas>> points;
    Halalas menu = 0, cashier = 0;
    for (const Sale& sale : salesOf(call, scope)) {
        const QDateTime time = timeOf(*sale.order);
        // The hour stands for all its minutes: 14:37 falls under "14:00". Days or hours without
        // sales get no key and thus no point.
        const std::string key = (hourly ? time.toString("HH:00") : time.toString("yyyy-MM-dd")).toStdString();
        const Halalas total = halalasAt(*sale.order, "total");
        (sale.online ? points[key].first : points[key].second) += total;
        (sale.online ? menu : cashier) += total;
    }
    Json analytics = Json::array();
    for (const auto& [key, sums] : points)
        analytics.push_back({{"key", key}, {"menuSales", riyals(sums.first)}, {"cashierSales", riyals(sums.second)}});
    return {{"menuSales", riyals(menu)}, {"cashierSales", riyals(cashier)}, {"analytics", analytics}};
}

// Adds up the order lines per product and per category, then matches the sums with the menu's
// records to build the rows.
Json productsSales(const Call& call, const Scope& scope)
{
    struct Sold {
        int quantity = 0;
        Halalas total = 0;
    };
    std::map<std::string, Sold> products;
    std::map<std::string, Sold> categories;
    for (const Sale& sale : salesOf(call, scope)) {
        for (const Json& line : field(*sale.order, "items")) {
            // Sums are kept by id and not by name, so renaming a product does not split its sales.
            const std::string id = textAt(line, "productId");
            const int quantity = static_cast<int>(numberAt(line, "quantity", 1));
            const Halalas total = halalasAt(line, "totalPriceWithTaxes");
            products[id].quantity += quantity;
            products[id].total += total;
            for (const Json& product : call.state.products) {
                if (textAt(product, "_id") == id) {
                    const Json& listed = field(product, "categories");
                    // Only the first listed category is credited, so a product in two categories
                    // is not counted twice in the category sums.
                    const std::string categoryId = listed.is_array() && !listed.empty() && listed[0].is_string()
                                                       ? listed[0].get<std::string>()
                                                       : std::string{};
                    Sold& category = categories[categoryId];
                    category.quantity += quantity;
                    category.total += total;
                }
            }
        }
    }
    const auto rowsOf = [](const std::vector<Json>& records, const std::map<std::string, Sold>& sold) {
        Json rows = Json::array();
        // Walks the records and not the sums, so rows follow the menu's order. Records without
        // sales are skipped, and sales whose record is gone get no row.
        for (const Json& record : records) {
            const auto found = sold.find(textAt(record, "_id"));
            if (found == sold.end())
                continue;
            rows.push_back({{"_id", field(record, "_id")},
                            {"nameAR", field(record, "nameAR")},
                            {"nameEN", field(record, "nameEN")},
                            {"soldQuantity", found->second.quantity},
                            {"totalSales", riyals(found->second.total)}});
        }
        return rows;
    };
    return {{"productsAnalytics", rowsOf(call.state.products, products)},
            {"categoriesAnalytics", rowsOf(call.state.categories, categories)}};
}

// Shows the stock as it is now. Of the Scope only the branches matter here; dates and shifts have
// no effect.
Json storageQuantities(const Call& call, const Scope& scope)
{
    Json rows = Json::array();
    for (const Json& material : call.state.materials) {
        Json branches = Json::array();
        for (const Json& stock : field(material, "stock")) {
            const std::string branchId = textAt(stock, "branchId");
            if (!scope.inBranch(branchId))
                continue;
            const Json& branch = call.state.branch(branchId);
            branches.push_back({{"nameAR", field(branch, "nameAR")},
                                {"nameEN", field(branch, "nameEN")},
                                {"quantity", field(stock, "quantity")}});
        }
        // A material that has no stock entry in the chosen branches is left out instead of
        // appearing with an empty list.
        if (branches.empty())
            continue;
        rows.push_back({{"_id", field(material, "_id")},
                        {"nameAR", field(material, "nameAR")},
                        {"nameEN", field(material, "nameEN")},
                        {"unitData", field(material, "unitData")},
                        {"branchesQuantity", branches}});
    }
    return {{"data", rows}};
}

Json branchesSales(const Call& call, const Scope& scope)
{
    // Taken once ahead of the loop, so the orders are filtered a single time and not again for
    // each branch.
    const std::vector<Sale> sales = salesOf(call, scope);
    Json rows = Json::array();
    for (const Json& branch : call.state.branches) {
        const std::string id = textAt(branch, "_id");
        if (!scope.inBranch(id))
            continue;
        Halalas total = 0;
        int count = 0;
        for (const Sale& sale : sales) {
            if (branchIdOf(*sale.order) == id) {
                total += halalasAt(*sale.order, "total");
                ++count;
            }
        }
        // A branch in scope without sales still gets its row, with zeros.
        rows.push_back({{"_id", id},
                        {"nameAR", field(branch, "nameAR")},
                        {"nameEN", field(branch, "nameEN")},
                        {"sales", riyals(total)},
                        {"count", count}});
    }
    return {{"data", rows}};
}

using Builder = Json (*)(const Call&, const Scope&);

// The right is checked first, so a user without it learns nothing about the filters. The export
// format is looked at after the answer is built, and both formats carry the same figures.
Reply report(Call& call, const char* title, Builder build)
{
    if (!mayReadReports(*call.user))
        throw Refusal{403, "You may not read the reports.", "لا تملك صلاحية عرض التقارير."};
    const Scope scope(call);
    const Json answer = build(call, scope);
    const std::string format = call.param("export");
    if (format.empty())
        return success(answer);
    if (format != "pdf")
        throw Refusal{422, "Reports are exported as pdf only.", "تُصدَّر التقارير بصيغة pdf فقط."};

    std::string branch = "All branches";
    if (scope.branches().size() == 1)
        branch = textAt(call.state.branch(scope.branches().front()), "nameEN");
    const QString period = scope.from().isNull()
                               ? QString{"—"}
                               : scope.from().toString("dd/MM/yyyy") + " – " + scope.to().toString("dd/MM/yyyy");
    return {
        200, reportPdf(title, period, QString::fromStdString(branch), answer), {{"Content-Type", "application/pdf"}}};
}

} // namespace

void addReportRoutes(Router& router)
{
    const std::pair<const char*, std::pair<const char*, Builder>> reports[]{
        {"/dashboard/reports/totals", {"Financial report", totals}},
        {"/dashboard/reports/costs", {"Costs", costsReport}},
        {"/dashboard/reports/total-sales", {"Total sales", totalSales}},
        {"/dashboard/reports/products-sales", {"Products sales", productsSales}},
        {"/dashboard/reports/storage-quantities", {"Storage quantities", storageQuantities}},
        {"/dashboard/reports/branches-sales", {"Branches sales", branchesSales}},
    };
    for (const auto& [path, made] : reports) {
        // Title and builder are captured by value because the table of reports ends with this
        // function, while the handler stays in the router. The title's pointer remains valid since
        // it refers to a string literal.
        router.add(QString{"GET "} + path, Access::SignedIn,
                   [title = made.first, build = made.second](Call& call) { return report(call, title, build); });
    }
}

} // namespace vantrel::back_office
