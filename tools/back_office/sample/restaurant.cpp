/*
 * Builds the State that the sample starts from: one restaurant with two branches, its users,
 * coupons, customers, floors and menu. It also supplies the bodies of sample requests, which other
 * sample code takes as templates and changes field by field. Records are written as JSON text
 * where they are fixed and put together in code where ids or addresses are computed. Ids tie the
 * parts together, so a branch, table or dish id changed in one place must be changed wherever it
 * is named.
 */
#include "back_office/sample/restaurant.h"

#include "back_office/sample.h"

namespace vantrel::back_office::sample {
namespace {

Json restaurantRecord(const std::string& baseUrl)
{
    Json record = Json::parse(R"({
        "id": "restaurant-1", "nameAR": "مطعم سعفة وجمر", "nameEN": "Frond & Ember", "published": true,
        "localTaxesValue": 15, "taxNumber": "300000000000003", "taxEnabled": true,
        "deliveryApps": [
            {"key": "hungerstation", "offered": true, "markup": 15},
            {"key": "keeta", "offered": true, "markup": 10},
            {"key": "jahez", "offered": true},
            {"key": "mrsool", "offered": false},
            {"key": "app_1", "name": "توصيل سعفة", "offered": true}
        ]})");
    // Added after parsing because the base address is known only at run time.
    record["logo"] = baseUrl + "/images/logo.png";
    return record;
}

std::vector<Json> apps()
{
    // The entries cover three cases: installed, available but not installed, and not available at
    // all.
    return Json::parse(R"([
        {"name": "cashier", "titleAR": "الكاشير", "titleEN": "Cashier", "installed": true, "available": true,
         "descriptionAR": "البيع في الفرع، والعهدة، وطباعة الفواتير.",
         "descriptionEN": "Sell at the counter, keep a cash drawer and print receipts."},
        {"name": "online-menu", "titleAR": "القائمة الإلكترونية", "titleEN": "Online menu", "installed": true,
         "available": true, "static": true, "descriptionAR": "يطلب عملاؤك من جوالاتهم وتصلك الطلبات فوراً.",
         "descriptionEN": "Guests order from their phones, and the orders reach you at once."},
        {"name": "loyalty", "titleAR": "نقاط الولاء", "titleEN": "Loyalty points", "installed": true,
         "available": true, "descriptionAR": "كافئ عملاءك بنقاط مع كل طلب.",
         "descriptionEN": "Reward your regulars with points on every order."},
        {"name": "inventory", "titleAR": "المخزون", "titleEN": "Inventory", "installed": false, "available": true,
         "descriptionAR": "تابع الكميات والتكاليف في كل فرع.",
         "descriptionEN": "Follow quantities and costs in every branch."},
        {"name": "reservations", "titleAR": "الحجوزات", "titleEN": "Reservations", "installed": false,
         "available": false, "descriptionAR": "استقبل حجوزات الطاولات مسبقاً.",
         "descriptionEN": "Take table bookings in advance."}])");
}

std::vector<Json> branches()
{
    std::vector<Json> records = Json::parse(R"([
        {"_id": "branch-olaya", "nameAR": "فرع العليا", "nameEN": "Olaya", "isMain": true, "availability": 0,
         "phone": "+966110000001", "street": "شارع العليا", "district": "حي العليا", "buildingNumber": "2140",
         "city": "الرياض", "country": "SA", "countryCode": "SA", "internalServiceFees": 0},
        {"_id": "branch-corniche", "nameAR": "فرع الكورنيش", "nameEN": "Corniche", "isMain": false, "availability": 0,
         "phone": "+966120000002", "street": "طريق الكورنيش", "district": "حي الشاطئ", "buildingNumber": "7315",
         "city": "جدة", "country": "SA", "countryCode": "SA", "internalServiceFees": 5}])");
    const Json periods = Json::parse(R"([{"start": "06:00", "end": "16:00"}, {"start": "16:00", "end": "23:59"}])");
    for (Json& branch : records) {
        // Both branches open on all seven days, numbered 0 to 6, in two periods that meet at
        // 16:00. workingDays is absent from the text above; the first push_back turns the null it
        // creates into an array.
        for (int day = 0; day < 7; ++day)
            branch["workingDays"].push_back({{"day", day}, {"isOpeningDay", true}, {"timePeriods", periods}});
    }
    return records;
}

std::vector<User> users()
{
    // The first four users carry no branch, while the others belong to the main one. That is why
    // sample orders for the second branch are sent as the owner.
    std::vector<User> all{
        {"user-owner", "owner", "عبدالله الناصر", owner, password},
        {"user-superadmin", "superadmin", "ريم العمري", superAdmin, password},
        {"user-branches", "branches-admin", "ماجد الزهراني", branchesAdmin, password},
        {"user-admin", "admin", "هند السالم", admin, password},
        {"user-cashier", "cashier", "سارة الحربي", cashier, password, mainBranch},
        {"user-blind", "cashier", "يوسف الغامدي", blindCashier, password, mainBranch},
        {"user-waiter", "waiter", "عمر الشامي", waiter, password, mainBranch},
        {"user-chef", "chef", "مروان حداد", chef, password, mainBranch},
        {"user-driver", "driver", "فيصل العنزي", driver, password, mainBranch},
        {"user-new", "cashier", "ليان المطيري", newcomer, password, mainBranch},
    };
    // Both flags are derived from the e-mail, so the two special cashiers have the same role as
    // the ordinary one and differ from it just here: one has blindCount set, the other is not
    // activated.
    for (User& user : all) {
        user.blindCount = user.email == blindCashier;
        user.activated = user.email != newcomer;
    }
    return all;
}

// The id is derived from the code, so codes must be unique. A coupon starts active and within its
// limit; the exceptions are set by the caller afterwards.
Json coupon(const std::string& code, const char* type, double amount, double minimum, bool expired = false)
{
    return {{"_id", "coupon-" + code},      {"code", code},   {"type", type},       {"amount", amount},
            {"minimumOrderValue", minimum}, {"active", true}, {"expired", expired}, {"limitExceeded", false}};
}

Floor floorWith(int id, const char* branchId, int number, const char* nameAR, const char* nameEN,
                std::initializer_list<int> chairs)
{
    Floor floor{"floor-" + std::to_string(id), branchId, number, nameAR, nameEN};
    for (const int count : chairs) {
        // Numbers start at 1 and follow the order of chairs, so the third count on floor 1 becomes
        // "table-1-3". Sample orders name tables by such ids, and inserting a count in the middle
        // would shift the ones behind it.
        const int table = static_cast<int>(floor.tables.size()) + 1;
        floor.tables.push_back({"table-" + std::to_string(id) + "-" + std::to_string(table), table, count});
    }
    return floor;
}

Json item(const std::string& productId, int quantity)
{
    return {{"productId", productId}, {"quantity", quantity}, {"options", Json::array()}, {"addons", Json::array()}};
}

} // namespace

// Puts the whole starting state together. A menuSize of 0 keeps the menu as written.
State restaurant(const std::string& baseUrl, int menuSize)
{
    State state;
    state.restaurant = restaurantRecord(baseUrl);
    state.apps = apps();
    state.branches = branches();
    state.users = users();
    // The order matters: the lines below reach the category coupon at position 4 and the inactive
    // one at position 5, so new coupons belong at the end.
    state.coupons = {coupon(percentCoupon, "percentage", 10, 0),  coupon(fixedCoupon, "fixed", 15, 50),
                     coupon("FAMILY25", "percentage", 25, 200),   coupon(expiredCoupon, "percentage", 20, 0, true),
                     coupon(categoryCoupon, "percentage", 20, 0), coupon(inactiveCoupon, "fixed", 5, 0),
                     coupon(largeCoupon, "fixed", 50, 0)};
    // These are section ids of the menu, so the coupon is tied to starters and salads.
    state.coupons[4]["allowedCategories"] = Json::array({"starters", "salads"});
    state.coupons[5]["active"] = false;
    // The third customer's phone is the one that ordinary sample sales attach, so that customer
    // gathers orders of their own.
    state.customers = {{"customer-noura", "نورة القحطاني", customerPhone, 200},
                       {"customer-khalid", "خالد العتيبي", trustedCustomerPhone, 400, false},
                       {"customer-maya", "Maya Haddad", "+966555550102", 60},
                       {"customer-saud", "سعود الدوسري", "+966555550103", 0}};
    // The first argument makes ids unique across the restaurant, while the third counts floors
    // within a branch: the terrace has id 3 but is floor number 1 of the second branch.
    state.floors = {floorWith(1, mainBranch, 1, "الصالة الرئيسية", "Main hall", {2, 2, 4, 4, 4, 4, 6, 6, 8, 4}),
                    floorWith(2, mainBranch, 2, "قسم العائلات", "Family section", {4, 6, 6, 8, 8, 10}),
                    floorWith(3, secondBranch, 1, "الشرفة البحرية", "Sea terrace", {2, 2, 4, 4, 4, 6, 6, 8})};
    addMenu(state, baseUrl, menuSize);
    return state;
}

Json basket(std::size_t turn)
{
    // Parsed once and kept. Options hold one list of picks per choice group and addons hold
    // positions: the burger with [[1]] and [0, 2] is a double with cheese and jalapeños, 31 + 9 +
    // 3 + 2 = 45.
    static const Json baskets = Json::parse(R"([
        [{"productId": "chicken-shawarma", "quantity": 2, "options": [[0], [1]], "addons": [0]},
         {"productId": "fries", "quantity": 1}, {"productId": "lemon-mint", "quantity": 2, "options": [[0]]}],
        [{"productId": "chicken-kabsa", "quantity": 1, "options": [[1]], "addons": [0], "notes": "بدون زبيب"},
         {"productId": "fattoush", "quantity": 1}, {"productId": "laban", "quantity": 2}],
        [{"productId": "grill-platter", "quantity": 1}, {"productId": "hummus", "quantity": 2},
         {"productId": "kunafa", "quantity": 1}],
        [{"productId": "ember-burger", "quantity": 1, "options": [[1]], "addons": [0, 2]},
         {"productId": "orange-juice", "quantity": 1, "options": [[1]]}],
        [{"productId": "saudi-coffee", "quantity": 2}, {"productId": "luqaimat", "quantity": 1}]])");
    // Wraps round, so any turn is valid: turn 7 gives the basket at position 2. The caller gets a
    // copy and may change it.
    return baskets[turn % baskets.size()];
}

// A pickup sale at the main branch. cashPaid is written as given and not compared with the price,
// so a caller choosing a dearer dish or a larger quantity must raise it.
Json cashSale(const std::string& productId, int quantity, double cashPaid)
{
    return {{"items", Json::array({item(productId, quantity)})},
            {"paymentData", {{"type", "cash"}, {"cashPaid", cashPaid}}},
            {"type", "pickup"},
            {"useNFCPayment", false},
            {"usePoints", false},
            {"branch", mainBranch}};
}

// An unpaid round, to be settled later as part of a table's bill. The floor is fixed to
// groundFloor, so tableId must be one of its tables; for another floor the whole dineIn object has
// to be replaced.
Json tableRound(const std::string& productId, int quantity, const std::string& tableId)
{
    return {{"type", "internal"},
            {"paymentData", {{"type", "pay-later"}}},
            {"dineIn", {{"floorId", groundFloor}, {"tableId", tableId}}},
            {"items", Json::array({item(productId, quantity)})},
            {"branch", mainBranch}};
}

} // namespace vantrel::back_office::sample
