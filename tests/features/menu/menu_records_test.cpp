/*
 * Checks how menu JSON turns into records, how stock decides what can be sold, and what is written
 * back for the cache. Small literals go through the parsers directly, with no till or office. The
 * line drawn throughout is between values that fall back to a default and values that make the
 * whole record fail.
 */
#include "features/menu/data/menu_hours_marks.h"
#include "features/menu/data/menu_remote_data_source.h"
#include "features/menu/domain/category_model.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace vantrel::menu {
namespace {

ProductModel productWith(const QString& members)
{
    // The members follow a comma, so an empty text would not parse.
    return ProductModel::fromJson(json::parse(R"({"_id": "p", )" + members + "}"));
}

TEST(MenuRecords, AProductNeedsOnlyItsId)
{
    // A null price and a flag given as text both leave the default in place.
    EXPECT_EQ(productWith(R"("price": null, "outOfHours": "true")").toEntity(), ProductEntity{.id = "p"});
    EXPECT_EQ(productWith(R"("categories": [7, "a"])").categoryIds, (QStringList{"7", "a"}));
    EXPECT_THROW(ProductModel::fromJson(Json::object()), JsonError);
}

TEST(MenuRecords, AMistypedValueFailsTheRead)
{
    // The nested cases show that one bad value deep inside an option fails the whole product. A
    // limit of 2.0 is refused because it is not written as an integer.
    for (const char* member : {R"("price": "12")", R"("nameAR": 5)", R"("addons": {})", R"("options": [1])",
                               R"("options": [{"limit": 2.0}])", R"("options": [{"options": [{"price": "1"}]}])"})
        EXPECT_THROW(productWith(member), JsonError) << member;
}

TEST(MenuRecords, StockDecidesWhatCanBeSold)
{
    struct Case {
        const char* members;
        // Empty where no count is known, which can go with either answer in available.
        std::optional<qint64> units;
        bool available;
    };
    // A readable quantity is cut to whole units, held between 0 and 2^52, and outranks the
    // branch's entry: 5 stays sellable although "here" has 0. An unreadable one blocks the sale by
    // itself, but beside a branch list that list decides, and a list without an entry for "here"
    // allows the sale.
    const Case cases[] = {
        {R"("quantity": 0)", 0, false},
        {R"("quantity": -3)", 0, false},
        {R"("quantity": 0.5)", 0, false},
        {R"("quantity": " 2.7 ")", 2, true},
        {R"("quantity": "1e20")", qint64{1} << 52, true},
        {R"("quantity": "abc")", {}, false},
        {R"("quantity": " infinite")", {}, false},
        {R"("branchesQuantity": [{"branchId": "here", "value": 0}])", {}, false},
        {R"("branchesQuantity": [{"branchId": "here", "value": "many"}])", {}, false},
        {R"("branchesQuantity": [{"branchId": "there", "value": 0}])", {}, true},
        {R"("branchesQuantity": [{"branchId": "here", "value": null}])", {}, true},
        {R"("quantity": "abc", "branchesQuantity": [3])", {}, true},
        {R"("quantity": 5, "branchesQuantity": [{"branchId": "here", "value": 0}])", 5, true},
    };
    for (const auto& [members, units, available] : cases) {
        EXPECT_EQ(productWith(members).availableQuantity(), units) << members;
        EXPECT_EQ(productWith(members).isAvailable("here"), available) << members;
    }
}

TEST(MenuRecords, TheStoredFormKeepsChoicesAndDropsWhatOnlyAFreshMenuKnows)
{
    const ProductModel product = productWith(R"("nameEN": "Tea", "price": 12, "quantity": 4, "hidden": true,
        "options": [{"limit": 1, "required": true, "options": [{"price": 2, "quantity": "3"}]}],
        "addons": [{"quantity": "infinite"}], "deliveryAppPrices": {"all": 15}, "outOfHours": true)");

    // The product's quantity, hidden, delivery prices and hours mark are left out. The option's
    // "3" is written as 3.0, while the addon's "infinite" is written as no quantity at all.
    EXPECT_EQ(json::encode(product.toJson()),
              R"({"_id":"p","nameAR":"","nameEN":"Tea","descriptionAR":null,"descriptionEN":null,"price":12.0,)"
              R"("lowPrice":null,"image":null,"options":[{"nameAR":"","nameEN":"","limit":1,"required":false,)"
              R"("options":[{"nameAR":"","nameEN":"","price":2.0,"quantity":3.0}]}],)"
              R"("addons":[{"nameAR":"","nameEN":"","price":0.0}],"categories":[],"branches":[],)"
              R"("allBranchesAvailable":true})");
    const ProductModel restored = ProductModel::fromJson(product.toJson());
    EXPECT_TRUE(restored.optionGroups[0].options[0].covers(3));
    EXPECT_FALSE(restored.optionGroups[0].options[0].covers(4));
    // A missing quantity reads back as no limit.
    EXPECT_TRUE(restored.addons[0].covers(1000));
}

TEST(MenuRecords, TheHoursHintIsDigitsOnly)
{
    // Milliseconds come in, and spaces around the digits are allowed.
    EXPECT_EQ(parseNextChangeIn(" 60000 "), 60s);
    EXPECT_EQ(parseNextChangeIn("0"), 0s);
    // Sixteen digits are too many, and a digit outside ASCII does not count as one.
    for (const char* text : {"6e4", "-1", "1.5", "", "1234567890123456", "٥"})
        EXPECT_EQ(parseNextChangeIn(text), std::nullopt) << text;
}

TEST(MenuRecords, HoursMarksAreStoredSorted)
{
    // Among the ids the number 4 is skipped and the second "z" merged, but a mistyped readAt below
    // refuses the record as a whole.
    const Json stored =
        json::parse(QString{R"({"branch": "b", "outOfHours": ["z", 4, "a", "z"], "readAt": 9, "delay": 5})"});
    EXPECT_EQ(json::encode(MenuHoursMarks::fromJson(stored)->toJson()),
              R"({"branch":"b","outOfHours":["a","z"],"readAt":9,"delay":5})");
    Json mistyped = stored;
    mistyped["readAt"] = "9";
    EXPECT_FALSE(MenuHoursMarks::fromJson(mistyped));
}

} // namespace
} // namespace vantrel::menu
