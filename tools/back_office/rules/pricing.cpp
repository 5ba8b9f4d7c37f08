/*
 * Turns the items of a request into priced order lines, and works out VAT, coupons, points and
 * stock. A request names products by id and choices by index, while the prices come from the
 * state. Sums run in whole Halalas, rounded where a percentage or the VAT factor comes in. The
 * lines from priceLines carry the "productId", "quantity" and "totalPriceWithTaxes" that
 * couponDiscount, takeStock and returnStock read later. Pricing leaves the stock alone, so a sale
 * has to call takeStock as well.
 */
#include "back_office/rules/pricing.h"

#include "back_office/server/router.h"

#include <algorithm>

namespace vantrel::back_office {
namespace {

constexpr int pointsPerStep = 20;
constexpr Halalas valuePerStep = 200;

// Null means that the key names no delivery platform, and the pricing functions take that as the
// restaurant's own menu. Otherwise the pointer leads into state.restaurant and must not outlive a
// change to its list.
const Json* platformOf(const State& state, const std::string& key)
{
    for (const Json& platform : field(state.restaurant, "deliveryApps")) {
        if (textAt(platform, "key") == key)
            return &platform;
    }
    return nullptr;
}

Halalas markedUp(Halalas price, const Json* platform)
{
    // The markup is a percentage, held as an integer with two decimals so that the rest is integer
    // arithmetic: 12.5 becomes 1250, and a price of 333 gives 374.625, rounded to 375. Without a
    // platform the price comes back unchanged.
    const std::int64_t hundredthsOfPercent = platform ? std::llround(numberAt(*platform, "markup") * 100) : 0;
    return (price * (10000 + hundredthsOfPercent) + 5000) / 10000;
}

Halalas basePrice(const Json& product, const Json* platform)
{
    // A reduced price replaces the normal one here, on the restaurant's own menu. The platform
    // branch below does not look at "lowPrice".
    if (!platform)
        return halalas(numberAt(product, "lowPrice", numberAt(product, "price")));
    const Json& prices = field(product, "deliveryAppPrices");
    // The platform's own price comes first, then the one for all platforms. If neither is above
    // zero, the normal price is marked up; a listed price gets no markup on top.
    const double listed = numberAt(field(prices, "apps"), textAt(*platform, "key").c_str(), numberAt(prices, "all"));
    return listed > 0 ? halalas(listed) : markedUp(halalasAt(product, "price"), platform);
}

Refusal badChoice(const Json& product)
{
    return {422, "The choices for " + textAt(product, "nameEN") + " are no longer on the menu.",
            "خيارات " + textAt(product, "nameAR") + " لم تعد في القائمة."};
}

/// The options or add-ons at these indexes, with their prices added to `unitPrice`.
Json picked(const Json& product, const Json& choices, const Json& indexes, const Json* platform, Halalas& unitPrice)
{
    Json chosen = Json::array();
    for (const Json& index : indexes) {
        // The integer test comes first, so that the comparisons work on numbers. A product without
        // choices has a size of 0, which refuses any index.
        if (!index.is_number_integer() || index < 0 || index >= choices.size())
            throw badChoice(product);
        const Json& choice = choices[index.get<std::size_t>()];
        // A choice that has no "quantity" counts as available.
        if (numberAt(choice, "quantity", 1) <= 0)
            throw badChoice(product);
        const Halalas price = markedUp(halalasAt(choice, "price"), platform);
        unitPrice += price;
        chosen.push_back(
            {{"nameAR", field(choice, "nameAR")}, {"nameEN", field(choice, "nameEN")}, {"price", riyals(price)}});
    }
    return chosen;
}

Json pickedOptions(const Json& product, const Json& picks, const Json* platform, Halalas& unitPrice)
{
    // `picks` runs parallel to the product's groups: [[0], [1, 2]] takes option 0 of the first
    // group and options 1 and 2 of the second. It may be shorter than the list of groups, and a
    // group with nothing picked is left out of the result.
    const Json& groups = field(product, "options");
    if (picks.size() > groups.size())
        throw badChoice(product);
    Json chosen = Json::array();
    for (std::size_t i = 0; i < picks.size(); ++i) {
        const Json& group = groups[i];
        const Json& limit = field(group, "limit");
        // A group without a numeric limit accepts any number of picks.
        if (limit.is_number() && limit < picks.at(i).size())
            throw badChoice(product);
        const Json options = picked(product, field(group, "options"), picks.at(i), platform, unitPrice);
        if (!options.empty()) {
            chosen.push_back(
                {{"nameAR", field(group, "nameAR")}, {"nameEN", field(group, "nameEN")}, {"options", options}});
        }
    }
    return chosen;
}

const Json& productOf(State& state, const Json& item)
{
    // An unknown id surfaces as out_of_range; turning it into a Refusal tells the customer that
    // the menu has changed.
    try {
        return state.product(textAt(item, "productId"));
    } catch (const std::out_of_range&) {
        throw Refusal{422, "One of the products is no longer on the menu.", "أحد الأصناف لم يعد في القائمة."};
    }
}

/// The number that counts the product's stock in this branch; null when it is unlimited.
Json* stockOf(Json& product, const std::string& branchId)
{
    // A number on the product itself wins over the list by branch. The test goes through field
    // because operator[] on a mutable Json would add a missing key.
    if (field(product, "quantity").is_number())
        return &product["quantity"];
    if (!field(product, "branchesQuantity").is_array())
        return nullptr;
    for (Json& entry : product["branchesQuantity"]) {
        if (textAt(entry, "branchId") == branchId && field(entry, "value").is_number())
            return &entry["value"];
    }
    return nullptr;
}

// `direction` is -1 to take and +1 to give back. There is no check for enough stock, so takeStock
// makes it beforehand. Lines of unlimited products change nothing.
void moveStock(State& state, const Json& lines, const std::string& branchId, int direction)
{
    for (const Json& line : lines) {
        // A returned product may have left the menu since.
        const auto product = std::ranges::find_if(
            state.products, [&](const Json& candidate) { return field(candidate, "_id") == field(line, "productId"); });
        if (Json* stock = product != state.products.end() ? stockOf(*product, branchId) : nullptr)
            *stock = stock->get<std::int64_t>() + direction * line.at("quantity").get<std::int64_t>();
    }
}

} // namespace

bool isSoldAt(const Json& product, const std::string& branchId)
{
    const Json& everywhere = field(product, "allBranchesAvailable");
    const Json& branches = field(product, "branches");
    // A product that does not say where it is sold is sold everywhere; otherwise its list must
    // name the branch.
    return everywhere.is_null() || everywhere == true ||
           std::find(branches.begin(), branches.end(), Json(branchId)) != branches.end();
}

bool isDeliveryPlatform(const State& state, const std::string& paymentType)
{
    return platformOf(state, paymentType) != nullptr;
}

bool chargesVat(const State& state, const Json& branch)
{
    const Json& enabled = field(state.restaurant, "taxEnabled");
    // An explicit "taxEnabled" decides; without one, having a tax number does.
    const bool registered = enabled.is_boolean() ? enabled == true : !textAt(state.restaurant, "taxNumber").empty();
    // A separate franchise charges VAT only if it has a tax number of its own.
    return registered && !(flagAt(branch, "separatedFranchise") && textAt(branch, "taxNumber").empty());
}

Halalas withoutVat(Halalas amount)
{
    // Rounds to the nearest halala: 1000 / 1.15 is 869.57 and gives 870, which leaves 130 as VAT.
    return std::llround(static_cast<double>(amount) / vatMultiplier);
}

PricedLines priceLines(State& state, const Json& items, const std::string& paymentType)
{
    if (!items.is_array() || items.empty())
        throw Refusal{422, "The order has no items.", "الطلب لا يحتوي على أصناف."};
    const Json* platform = platformOf(state, paymentType);
    PricedLines priced{Json::array()};
    for (const Json& item : items) {
        const Json& product = productOf(state, item);
        const Json& quantity = field(item, "quantity");
        // The upper bound also guarantees that the quantity fits the int it is read into below.
        if (!quantity.is_number_integer() || quantity < 1 || quantity > 100000)
            throw Refusal{422, "A quantity is out of range.", "إحدى الكميات غير صحيحة."};

        const Halalas base = basePrice(product, platform);
        // The two calls below add the price of the choices to unitPrice, while `base` stays
        // without them. For a product at 20.00 with an option of 2.00 and a quantity of 3, "price"
        // is 20.00, "finalPrice" 22.00 and the line's total 66.00.
        Halalas unitPrice = base;
        const Json options = pickedOptions(product, field(item, "options"), platform, unitPrice);
        const Json addons = picked(product, field(product, "addons"), field(item, "addons"), platform, unitPrice);
        const Halalas total = unitPrice * quantity.get<int>();
        priced.total += total;
        priced.lines.push_back({{"productId", field(product, "_id")},
                                {"nameAR", field(product, "nameAR")},
                                {"nameEN", field(product, "nameEN")},
                                {"quantity", quantity},
                                {"price", riyals(base)},
                                {"finalPrice", riyals(unitPrice)},
                                {"totalPriceWithTaxes", riyals(total)},
                                {"options", options},
                                {"addons", addons},
                                {"notes", field(item, "notes")}});
    }
    return priced;
}

const Json& couponNamed(const State& state, const std::string& code)
{
    const auto coupon = std::ranges::find_if(state.coupons, [&](const Json& candidate) {
        return qstricmp(textAt(candidate, "code").c_str(), code.c_str()) == 0;
    });
    if (coupon == state.coupons.end())
        throw Refusal{422, "There is no coupon with this code.", "لا يوجد كوبون بهذا الرمز."};
    if (!flagAt(*coupon, "active") || flagAt(*coupon, "expired") || flagAt(*coupon, "limitExceeded"))
        throw Refusal{422, "This coupon has expired.", "انتهت صلاحية هذا الكوبون."};
    return *coupon;
}

namespace {

bool inCategories(const State& state, const Json& line, const Json& categories)
{
    const auto product = std::ranges::find(state.products, field(line, "productId"),
                                           [](const Json& candidate) { return field(candidate, "_id"); });
    // A product that has left the menu has no categories to match, so its line does not count
    // towards a restricted coupon.
    if (product == state.products.end())
        return false;
    return std::ranges::any_of(field(*product, "categories"), [&](const Json& category) {
        return std::ranges::find(categories, category) != categories.end();
    });
}

} // namespace

Halalas couponDiscount(const State& state, const Json& coupon, const Json& lines)
{
    // `total` is the whole order and is held against the minimum; `counted` is the part that the
    // coupon covers and is what the discount is based on. If 30.00 of an order of 80.00 is in the
    // allowed categories, 20 % takes off 6.00.
    Halalas total = 0;
    Halalas counted = 0;
    const Json& categories = field(coupon, "allowedCategories");
    for (const Json& line : lines) {
        const Halalas amount = halalasAt(line, "totalPriceWithTaxes");
        total += amount;
        if (!categories.is_array() || categories.empty() || inCategories(state, line, categories))
            counted += amount;
    }
    if (counted == 0 && total > 0)
        throw Refusal{422, "This coupon does not apply to these items.", "لا ينطبق هذا الكوبون على هذه الأصناف."};
    if (total < halalasAt(coupon, "minimumOrderValue"))
        throw Refusal{422, "The order is below this coupon's minimum.", "قيمة الطلب أقل من الحد الأدنى لهذا الكوبون."};
    const bool percentage = textAt(coupon, "type") == "percentage";
    const Halalas discount = percentage ? std::llround(static_cast<double>(counted) * numberAt(coupon, "amount") / 100)
                                        : halalasAt(coupon, "amount");
    // The discount cannot exceed the lines it covers: 50.00 off an order of 14.00 takes off 14.00,
    // so the amount due does not fall below zero.
    return std::min(discount, counted);
}

Halalas pointsValue(int points)
{
    // Dividing first drops the points that do not fill a step: 45 points make two steps, worth 400
    // halalas.
    return points / pointsPerStep * valuePerStep;
}

int pointsFor(Halalas value)
{
    // Rounds up, the opposite of pointsValue, so that the points cover the whole value: 400
    // halalas need 40 points, and 401 need 60.
    return static_cast<int>((value + valuePerStep - 1) / valuePerStep) * pointsPerStep;
}

void takeStock(State& state, const Json& lines, const std::string& branchId)
{
    std::map<std::string, int> wanted;
    for (const Json& line : lines) {
        const std::string id = textAt(line, "productId");
        // Lines of the same product are added up before the test. With 5 in stock, two lines of 3
        // are refused at the second one, though either would fit alone.
        wanted[id] += line.at("quantity").get<int>();
        Json& product = state.product(id);
        const Json* stock = stockOf(product, branchId);
        if (!isSoldAt(product, branchId) || (stock && *stock < wanted[id]))
            throw Refusal{422, "There is not enough " + textAt(product, "nameEN") + " in stock.",
                          "الكمية المتوفرة من " + textAt(product, "nameAR") + " لا تكفي."};
    }
    // Runs once all lines have passed, so a refusal above leaves the stock untouched.
    moveStock(state, lines, branchId, -1);
}

void returnStock(State& state, const Json& lines, const std::string& branchId)
{
    moveStock(state, lines, branchId, +1);
}

} // namespace vantrel::back_office
