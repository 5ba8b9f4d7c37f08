/*
 * Gives a sample office a past to report on, by living through it rather than writing finished
 * records. Costs and raw materials go straight into the state, while each till sale is posted to
 * the cashier route as the owner would post it, with the office's clock moved back to the moment
 * of that sale. One running counter, `turn`, decides the dishes, payment, coupon and return, so
 * nothing is random. The caller's clock is put back before the two online orders are placed.
 */
#include "back_office/sample/weeks.h"

#include "back_office/rules/pricing.h"

namespace vantrel::back_office {
namespace {

using namespace sample;

// With four sale times and two branches this makes 21 * 2 * 4 = 168 sales, so `turn` runs from 0
// to 167.
constexpr int weeksOfSales = 3;
/// One in each shift of each branch, every day.
const QTime saleTimes[]{QTime{9, 40}, QTime{13, 15}, QTime{18, 5}, QTime{21, 30}};

void addCosts(State& state)
{
    // A dish costs 38 percent of its price: one sold at 50 riyals costs 19. The loop also reaches
    // the water, so its own cost has to be set afterwards or it would be overwritten.
    for (Json& product : state.products)
        product["cost"] = riyals(halalas(numberAt(product, "price")) * 38 / 100);
    // Sold at a loss.
    state.product(water)["cost"] = numberAt(state.product(water), "price") + 1;
}

Json material(const char* id, const char* nameAR, const char* nameEN, Json unit, Json stock)
{
    return {{"_id", id},
            {"nameAR", nameAR},
            {"nameEN", nameEN},
            {"unitData", std::move(unit)},
            {"stock", std::move(stock)}};
}

// Without `second` the other branch gets no entry at all, which is different from an entry with a
// quantity of 0.
Json stockOf(double main, std::optional<double> second = {})
{
    Json stock = Json::array({{{"branchId", mainBranch}, {"quantity", main}}});
    if (second)
        stock.push_back({{"branchId", secondBranch}, {"quantity", *second}});
    return stock;
}

void addMaterials(State& state)
{
    // The units come in three shapes: both labels, an Arabic label with a null English one beside
    // a name, and a name alone.
    const Json kilogram{{"labelAR", "كغ"}, {"labelEN", "kg"}};
    const Json litre{{"labelAR", "لتر"}, {"labelEN", "L"}};
    state.materials = {
        material("material-chicken", "دجاج طازج", "Fresh chicken", kilogram, stockOf(42.5, 18.25)),
        material("material-rice", "أرز بسمتي", "Basmati rice", kilogram, stockOf(60, 35)),
        material("material-oil", "زيت زيتون", "Olive oil", litre, stockOf(12)),
        material("material-bread", "خبز صاج", "Saj bread",
                 {{"labelAR", "ربطة"}, {"labelEN", nullptr}, {"name", "bundle"}}, stockOf(8, 3)),
        material("material-napkins", "مناديل", "Napkins", {{"name", "pack"}}, stockOf(140, 90)),
        material("material-tahini", "طحينة", "Tahini", kilogram, stockOf(2.5, 4)),
    };
}

/// Every dish of unlimited stock, so that the weeks do not empty the counted ones.
std::vector<std::string> dishes(const State& state)
{
    std::vector<std::string> ids;
    for (const Json& product : state.products) {
        const std::string id = textAt(product, "_id");
        if (id != limitedStock && id != soldOut && id != soldOutAtMain)
            ids.push_back(id);
    }
    return ids;
}

// Cash is rounded up to the next 50, so a total of 61 is paid with 100 and a total of 50 with
// exactly 50. The mixed payment takes 20 in cash and the rest by card.
Json tenderFor(int turn, double total)
{
    switch (turn % 5) {
    case 0: return {{"type", "cash"}, {"cashPaid", std::ceil(total / 50) * 50}};
    case 1: return {{"type", "card"}, {"networkPaid", total}};
    case 2: return {{"type", "cash-card"}, {"cashPaid", 20}, {"networkPaid", total - 20}};
    case 3: return {{"type", "keeta"}};
    default: return {{"type", "app_1"}};
    }
}

void addSales(BackOffice& office)
{
    const std::vector<std::string> ids = dishes(office.state());
    // Read before the clock is replaced, because `time` holds no valid date until the first sale
    // sets it.
    const QDate today = office.now().date();
    QDateTime time;
    // The office now reads a local variable of this function, so the caller must set another clock
    // as soon as this returns.
    office.setNow([&time] { return time; });
    int turn = 0;
    std::string returnedId;
    for (int day = weeksOfSales * 7; day >= 1; --day) {
        for (const char* branch : {mainBranch, secondBranch}) {
            for (const QTime& at : saleTimes) {
                // Shifts the sale by 0 to 6 minutes. Turn 17 falls on the third day, in the main
                // branch, at the second time: 19 days ago at 13:18.
                time = QDateTime{today.addDays(-day), at.addSecs(turn % 7 * 60)};
                Json sale = cashSale();
                sale["branch"] = branch;
                sale["items"] = Json::array();
                for (int line = 0; line < 1 + turn % 3; ++line) {
                    // Turn 5 has three lines, for dishes 15, 16 and 17 counted round the list, in
                    // quantities 1, 2 and 1. The list must hold at least one dish.
                    const std::string& id = ids[static_cast<std::size_t>(turn * 3 + line) % ids.size()];
                    sale["items"].push_back({{"productId", id},
                                             {"quantity", 1 + line % 2},
                                             {"options", Json::array()},
                                             {"addons", Json::array()}});
                }
                // Priced on the "keeta" list for the same turns in which `tenderFor` pays by it,
                // so that the payment fits the total.
                const double total =
                    riyals(priceLines(office.state(), sale["items"], turn % 5 == 3 ? "keeta" : "cash").total);
                sale["paymentData"] = tenderFor(turn, total);
                if (turn == 11)
                    sale["coupon"] = percentCoupon;
                const Reply reply = office.call(owner, "POST", "/dashboard/cashier/make-order", sale);
                if (turn == 17 && reply.status == 200)
                    returnedId = textAt(field(reply.json(), "order"), "_id");
                ++turn;
            }
        }
    }
    // The id stays empty if that sale was refused, and then nothing is returned. The clock still
    // stands at the last sale, yesterday at 21:36.
    if (!returnedId.empty()) {
        office.call(owner, "PUT", "/dashboard/cashier/orders/" + QString::fromStdString(returnedId) + "/update",
                    {{"status", "returned"}});
    }
}

} // namespace

void sample::addWeeks(BackOffice& office, const std::function<QDateTime()>& clock)
{
    addCosts(office.state());
    addMaterials(office.state());
    addSales(office);
    // Ends the use of the clock that `addSales` leaves behind, whose variable is already gone.
    office.setNow(clock);
    office.placeOnlineOrder({.paymentMethod = "creditcard", .status = "accepted", .minutesAgo = 50});
    office.placeOnlineOrder(
        {.paymentMethod = "applepay", .deliveryType = "receiving", .status = "accepted", .minutesAgo = 35});
}

} // namespace vantrel::back_office
