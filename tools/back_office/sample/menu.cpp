/*
 * Turns a fixed table of sections and dishes into the categories and products of a State. Each
 * dish names a set of choices by key, and productOf copies that set's options and addons into the
 * product's JSON. addMenu runs the steps in a needed order: it adds the products, then gives some
 * of them special prices, stock and descriptions by id, and last cuts or extends the list to the
 * requested size. The sample baskets refer to these dishes by id and to their choices by position,
 * so both are relied on outside the table.
 */
#include "back_office/sample.h"
#include "back_office/sample/restaurant.h"

namespace vantrel::back_office::sample {
namespace {

// One row of the menu table. The pointers refer to string literals, so a row owns nothing and can
// be copied freely.
struct Dish {
    const char* id;
    const char* nameAR;
    const char* nameEN;
    double price;
    // The part of the image path between "/images/dishes/" and ".png": "dip/e8cf9c" becomes
    // baseUrl + "/images/dishes/dip/e8cf9c.png".
    const char* picture;      ///< "<kind>/<main colour>"; see pictures/pictures.h.
    // Left out, it is the empty key, which has a set of its own without options or addons. A key
    // that choiceSets lacks makes productOf throw.
    const char* choices = ""; ///< A key of `choiceSets`.
};

// A category with its dishes. The id is written both to the category record and to each dish's
// "categories", which is what links the two; coupons name sections by it as well.
struct Section {
    const char* id;
    const char* nameAR;
    const char* nameEN;
    std::vector<Dish> dishes;
};

// clang-format off
const std::vector<Section> sections{
    {"starters", "المقبلات", "Starters", {
        {"hummus", "حمص بالطحينة", "Hummus", 14, "dip/e8cf9c"},
        {"mutabbal", "متبل باذنجان", "Mutabbal", 15, "dip/d9c9a8"},
        {"muhammara", "محمرة بالجوز", "Muhammara", 16, "dip/c8502d"},
        {"vine-leaves", "ورق عنب", "Stuffed Vine Leaves", 19, "rolls/5c6b2f"},
        {"kibbeh", "كبة مقلية", "Fried Kibbeh", 22, "bites/8a4f27"},
        {"sambousa", "سمبوسة بالجبن", "Cheese Sambousa", 13, "triangles/e2a94e"},
        {"falafel", "فلافل", "Falafel", 12, "bites/9c6a2c"},
        {"fries", "بطاطس مقلية", "French Fries", 10, "fries/f2c14e", "size"}}},
    {"salads", "السلطات والشوربات", "Salads & Soups", {
        {"fattoush", "فتوش", "Fattoush", 18, "salad/d9a252"},
        {"tabbouleh", "تبولة", "Tabbouleh", 17, "salad/3f7d33"},
        {"rocket-salad", "سلطة جرجير بالرمان", "Rocket & Pomegranate", 19, "salad/a81c3a"},
        {"halloumi-salad", "سلطة حلوم", "Halloumi Salad", 24, "salad/f7ecd0"},
        {"lentil-soup", "شوربة عدس", "Lentil Soup", 12, "soup/e9a833"},
        {"oat-soup", "شوربة شوفان باللحم", "Lamb & Oat Soup", 15, "soup/c9672f"}}},
    {"grills", "المشويات", "Grills", {
        {"grill-platter", "صحن مشويات عائلي", "Family Grill Platter", 115, "grill/8b4526"},
        {"lamb-kebab", "كباب لحم", "Lamb Kebab", 43.25, "grill/70371f"},
        {"shish-tawook", "شيش طاووق", "Shish Tawook", 36, "grill/dc9440", "grill"},
        {"chicken-kebab", "كباب دجاج", "Chicken Kebab", 34, "grill/c97b35", "grill"},
        {"lamb-tikka", "أوصال لحم", "Lamb Tikka", 48, "grill/7f3a26", "grill"},
        {"spicy-wings", "أجنحة دجاج حارة", "Spicy Wings", 27, "rolls/bf4d22", "grill"},
        {"grilled-hamour", "هامور مشوي", "Grilled Hamour", 72, "fish/d09a55"},
        {"sea-bream", "دنيس على الفحم", "Charcoal Sea Bream", 58, "fish/b9905e", "grill"}}},
    {"rice", "أطباق الأرز", "Rice Dishes", {
        {"chicken-kabsa", "كبسة دجاج", "Chicken Kabsa", 32, "rice/e08a35", "rice"},
        {"lamb-kabsa", "كبسة لحم", "Lamb Kabsa", 62, "rice/d1772e", "rice"},
        {"chicken-mandi", "مندي دجاج", "Chicken Mandi", 33, "rice/f0c355", "rice"},
        {"lamb-haneeth", "حنيذ لحم", "Lamb Haneeth", 78, "rice/e6cb8f"},
        {"bukhari", "رز بخاري", "Bukhari Rice", 29, "rice/c98a45", "rice"},
        {"saleeg", "سليق طائفي", "Taif Saleeg", 35, "rice/f3e7c8", "rice"},
        {"shrimp-sayadia", "صيادية روبيان", "Shrimp Sayadia", 56, "shrimp/ad6f3a"},
        {"jareesh", "جريش نجدي", "Najdi Jareesh", 21, "dip/f1e3c2"}}},
    {"sandwiches", "الساندويتشات", "Sandwiches", {
        {"chicken-shawarma", "شاورما دجاج", "Chicken Shawarma", 20, "wrap/d99545", "wrap"},
        {"beef-shawarma", "شاورما لحم", "Beef Shawarma", 23, "wrap/7d4128", "wrap"},
        {"falafel-wrap", "ساندويتش فلافل", "Falafel Wrap", 11, "wrap/8a8231", "wrap"},
        {"halloumi-wrap", "ساندويتش حلوم", "Halloumi Wrap", 18, "wrap/f5e3b5", "wrap"},
        {"ember-burger", "برجر الجمر", "Ember Burger", 31, "burger/5e3220", "burger"},
        {"crispy-burger", "برجر دجاج مقرمش", "Crispy Chicken Burger", 27, "burger/cf8a34", "burger"}}},
    {"bakery", "من الفرن", "From the Oven", {
        {"zaatar", "منقوشة زعتر", "Za'atar Manousheh", 9, "flatbread/6f7433"},
        {"cheese-manousheh", "منقوشة جبن", "Cheese Manousheh", 13, "flatbread/f6dd8f"},
        {"lahm-bi-ajeen", "لحم بعجين", "Lahm bi Ajeen", 17, "flatbread/9a4a2b"},
        {"margherita", "بيتزا مارغريتا", "Margherita Pizza", 34, "pizza/f7dc8a"},
        {"veggie-pizza", "بيتزا خضار", "Garden Pizza", 36, "pizza/eec56a", "size"},
        {"spinach-fatayer", "فطائر سبانخ", "Spinach Fatayer", 14, "triangles/d39a4f"}}},
    {"desserts", "الحلويات", "Desserts", {
        {"kunafa", "كنافة بالقشطة", "Cream Kunafa", 24, "cake/e88a2b"},
        {"luqaimat", "لقيمات بالدبس", "Luqaimat", 16, "bites/e3a23c"},
        {"umm-ali", "أم علي", "Umm Ali", 19, "pudding/efd3a0"},
        {"baklava", "بقلاوة بالفستق", "Pistachio Baklava", 22, "triangles/c98f35"},
        {"date-cake", "كيكة التمر", "Date Cake", 21, "cake/6f3f22"},
        {"saffron-cake", "كيكة الزعفران", "Saffron Milk Cake", 26, "cake/f3c64a"}}},
    {"hot-drinks", "المشروبات الساخنة", "Hot Drinks", {
        {"saudi-coffee", "قهوة سعودية", "Saudi Coffee", 12, "cup/c79a4b"},
        {"turkish-coffee", "قهوة تركية", "Turkish Coffee", 11, "cup/4a2a1a", "sugar"},
        {"latte", "لاتيه", "Latte", 16, "latte/b9804d", "coffee"},
        {"cappuccino", "كابتشينو", "Cappuccino", 15, "latte/96603a", "coffee"},
        {"karak", "شاي كرك", "Karak Tea", 7, "cup/cf9a62", "sugar"},
        {"mint-tea", "شاي بالنعناع", "Mint Tea", 6, "cup/a8471c", "sugar"}}},
    {"cold-drinks", "المشروبات الباردة", "Cold Drinks", {
        {"lemon-mint", "ليمون بالنعناع", "Lemon & Mint", 14, "glass/a6cf5a", "size"},
        {"orange-juice", "عصير برتقال طازج", "Fresh Orange Juice", 15, "glass/f9a01b", "size"},
        {"pomegranate-juice", "عصير رمان", "Pomegranate Juice", 18, "glass/a81c3a", "size"},
        {"mango-juice", "عصير مانجو", "Mango Juice", 16, "glass/fbc02d", "size"},
        {"laban", "لبن عيران", "Ayran Laban", 6, "glass/fbf8ef"},
        {"water", "مياه معدنية", "Mineral Water", 2, "glass/bfe3f5"}}},
};
// clang-format on

Json choice(const char* nameAR, const char* nameEN, double price = 0)
{
    // The price is what the choice adds to the dish, so 0 means it costs nothing extra.
    return {{"nameAR", nameAR}, {"nameEN", nameEN}, {"price", price}};
}

Json pickOne(const char* nameAR, const char* nameEN, const std::vector<Json>& options)
{
    // A limit of 1 lets a guest take one option of the group, so sizes or breads exclude each
    // other.
    return {{"nameAR", nameAR}, {"nameEN", nameEN}, {"limit", 1}, {"options", options}};
}

Json choices(const std::vector<Json>& groups, const std::vector<Json>& addons = {})
{
    return {{"options", groups}, {"addons", addons}};
}

// Builds the sets that dishes refer to by key. Orders pick options and addons by position, so
// moving an entry changes what the sample baskets buy: options [[0], [1]] with addon 0 on a wrap
// mean Saj, Hot and extra cheese. On the 20 riyal chicken shawarma that adds 2, 0 and 3, which
// makes 25.
Json choiceSets()
{
    const Json size = pickOne("الحجم", "Size", {choice("عادي", "Regular"), choice("كبير", "Large", 4)});
    const Json heat = pickOne("درجة الحرارة", "Heat", {choice("خفيف", "Mild"), choice("حار", "Hot")});
    const Json sugar =
        pickOne("السكر", "Sugar", {choice("بدون سكر", "No sugar"), choice("وسط", "Medium"), choice("زيادة", "Sweet")});
    // The first option is not the free one here: position 0 adds 2 and position 1 adds nothing.
    const Json bread =
        pickOne("الخبز", "Bread", {choice("صاج", "Saj", 2), choice("عربي", "Pita"), choice("صامولي", "Roll", 1)});
    // The second portion is a fixed surcharge whatever the dish costs: chicken kabsa goes from 32
    // to 58, lamb kabsa from 62 to 88.
    const Json portion = pickOne("الكمية", "Portion", {choice("نفر", "For one"), choice("نفرين", "For two", 26)});
    const Json patties = pickOne("عدد الشرائح", "Patties", {choice("شريحة", "Single"), choice("شريحتان", "Double", 9)});
    const Json milk = pickOne("الحليب", "Milk", {choice("كامل الدسم", "Whole"), choice("شوفان", "Oat", 3)});
    const Json side = pickOne("الطبق الجانبي", "Side",
                              {choice("خبز", "Bread"), choice("أرز", "Rice", 4), choice("بطاطس", "Fries", 4)});
    const Json cheese = choice("جبن إضافي", "Extra cheese", 3);
    const Json garlic = choice("صلصة ثوم", "Garlic sauce", 1.5);
    Json truffle = choice("صلصة الكمأة", "Truffle sauce", 6);
    // An addon with none left, set apart because choice() writes no quantity. It sits at position
    // 1 of the burger addons, and the burger basket takes 0 and 2, which passes over it.
    truffle["quantity"] = 0;

    // Groups used in several sets, such as size and heat, are copied into each, so changing one
    // set later would not touch another.
    return {
        {"", choices({})},
        {"size", choices({size})},
        {"sugar", choices({sugar})},
        {"coffee", choices({size, milk}, {choice("جرعة إسبريسو", "Extra shot", 3), choice("كراميل", "Caramel", 2)})},
        {"wrap", choices({bread, heat}, {cheese, garlic, choice("مخلل", "Pickles", 1)})},
        {"burger", choices({patties}, {cheese, truffle, choice("هالبينو", "Jalapeños", 2)})},
        {"grill", choices({side, heat}, {garlic, choice("طحينة", "Tahini", 2)})},
        {"rice", choices({portion}, {choice("دقوس", "Daqqous", 2), choice("مكسرات وزبيب", "Nuts and raisins", 4)})}};
}

Json productOf(const Dish& dish, const char* categoryId, const std::string& baseUrl)
{
    // Built on the first call and kept, as the sets are the same for every dish.
    static const Json sets = choiceSets();
    // Quantity starts as the text "infinite" and becomes a number for dishes with limited stock,
    // so a reader of this field must accept both types.
    return {{"_id", dish.id},
            {"nameAR", dish.nameAR},
            {"nameEN", dish.nameEN},
            {"price", dish.price},
            {"image", baseUrl + "/images/dishes/" + dish.picture + ".png"},
            {"options", sets.at(dish.choices).at("options")},
            {"addons", sets.at(dish.choices).at("addons")},
            {"categories", Json::array({categoryId})},
            {"allBranchesAvailable", true},
            {"quantity", "infinite"}};
}

void describe(Json& product, const char* arabic, const char* english)
{
    product.update({{"descriptionAR", arabic}, {"descriptionEN", english}});
}

// Gives single dishes the cases a plain row cannot express. It finds them by id, so it has to run
// after the products are added; running before resize lets the numbered copies inherit these
// fields too.
void addParticulars(State& state)
{
    // A price for one delivery app, beside the ordinary menu price of 20.
    state.product(shawarma)["deliveryAppPrices"] = {{"apps", {{"keeta", 25}}}};
    state.product(reducedPrice)["lowPrice"] = 29;
    state.product(limitedStock)["quantity"] = 8;
    state.product(soldOut)["quantity"] = 0;
    // Stock counted by branch: none at the main one and 12 at the second. The product's own
    // quantity stays "infinite", so that field alone does not show the dish as sold out.
    state.product(soldOutAtMain)["branchesQuantity"] =
        Json::array({{{"branchId", mainBranch}, {"value", 0}}, {{"branchId", secondBranch}, {"value", 12}}});
    describe(state.product(shawarma), "شرائح دجاج متبلة مع الثوم والمخلل.",
             "Marinated chicken with garlic and pickles.");
    describe(state.product(grillPlatter), "كباب وأوصال وشيش طاووق، يكفي ثلاثة أشخاص.",
             "Kebab, tikka and shish tawook for three.");
    describe(state.product("chicken-kabsa"), "أرز بسمتي بالبهارات واللومي مع نصف دجاجة.",
             "Spiced basmati rice with dried lime and half a chicken.");
    describe(state.product("ember-burger"), "لحم بقري مشوي على الفحم مع جبن وبصل مكرمل.",
             "Charcoal-grilled beef with cheese and caramelised onion.");
}

/// Numbered variants of the sample dishes, "product-61" and up, each with a picture address of its own.
void resize(std::vector<Json>& products, std::size_t size)
{
    // Taken before the list grows, so copies are drawn from the original dishes and never from
    // other copies. The list must not be empty when it has to grow, as this count is the divisor
    // below.
    const std::size_t samples = products.size();
    products.reserve(size);
    while (products.size() < size) {
        const std::string number = std::to_string(products.size() + 1);
        // Cycles through the originals: with 60 dishes, product 61 copies the first and product
        // 121 copies it again, so the names read "Hummus 61" and "Hummus 121", not "Hummus 61
        // 121".
        Json product = products[products.size() % samples];
        product["_id"] = "product-" + number;
        product["nameAR"] = textAt(product, "nameAR") + " " + number;
        product["nameEN"] = textAt(product, "nameEN") + " " + number;
        // The query makes the address differ from the original's while the path still leads to the
        // same picture.
        product["image"] = textAt(product, "image") + "?product=" + number;
        products.push_back(std::move(product));
    }
    // Does nothing after growth; for a smaller size it cuts from the end, cold drinks first. A
    // size of 50 would drop lemon-mint, orange-juice and laban, which the sample baskets order.
    products.resize(size);
}

} // namespace

void addMenu(State& state, const std::string& baseUrl, int size)
{
    for (const Section& section : sections) {
        state.categories.push_back({{"_id", section.id}, {"nameAR", section.nameAR}, {"nameEN", section.nameEN}});
        for (const Dish& dish : section.dishes)
            state.products.push_back(productOf(dish, section.id, baseUrl));
    }
    addParticulars(state);
    // Zero or a negative size keeps the menu as written, which also keeps the cast to an unsigned
    // type from producing a huge number.
    if (size > 0)
        resize(state.products, static_cast<std::size_t>(size));
}

} // namespace vantrel::back_office::sample
