/*
 * Checks the rules for cart lines that need no till: when two lines are the same, what they cost
 * on each payment type, whether their picks still fit the menu, and what is sent to the kitchen.
 * Picks are held as indexes, one list for each option group and one list for the addons, so most
 * cases here are about indexes that do or do not exist in the sample product.
 */
#include "features/cart/domain/coupon_code.h"
#include "features/cart/domain/held_kitchen_lines.h"
#include "features/cart/domain/kitchen_order.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace vantrel::cart {
namespace {

// Size takes one pick at most, while Herbs sets no limit; the tests below rely on that difference.
const menu::ProductEntity tea{
    .id = "p1",
    .price = 10,
    .optionGroups = {{.nameEN = "Size", .limit = 1, .options = {{.nameEN = "Small"}, {.nameEN = "Large", .price = 2}}},
                     {.nameEN = "Herbs", .options = {{.nameEN = "Mint"}, {.nameEN = "Sage"}, {.nameEN = "Thyme"}}}},
    .addons = {{.nameEN = "Honey", .price = 3}},
};

TEST(CartLines, TheKeyAndTheMergeRuleAgree)
{
    // Notes are trimmed for the key and for the comparison alike, so " no onion " and "no onion"
    // are one line. Quantity is no part of either, but the order of the picks is: {1, 2} and {2,
    // 1} stay apart.
    const CartItemEntity line{tea, 1, {{0}, {1, 2}}, {0}, " no onion "};
    EXPECT_EQ(line.lineKey(), "cartline_p1_[[0], [1, 2]]_[0]_no onion");
    EXPECT_EQ((CartItemEntity{.product = tea, .notes = "  "}.lineKey()), "cartline_p1_[]_[]_");

    EXPECT_TRUE(line.isSameAs({tea, 5, {{0}, {1, 2}}, {0}, "no onion"}));
    EXPECT_FALSE(line.isSameAs({tea, 1, {{0}, {2, 1}}, {0}, "no onion"}));
    EXPECT_FALSE(line.isSameAs({tea, 1, {{0}, {1, 2}}, {}, "no onion"}));
}

TEST(CartLines, AReducedPriceOfZeroIsFreeButNotOnAPlatform)
{
    CartItemEntity line{.product = tea};
    line.product.lowPrice = 0;
    DeliveryApps::setListed({{.key = "jahez", .markup = 10}});
    EXPECT_EQ(line.unitPriceOn("cash"), 0);
    EXPECT_EQ(line.unitPriceOn("delivery-app"), 0);
    // A listed platform ignores the reduced price and adds its markup to the full one: 10 plus 10%
    // is 11.
    EXPECT_EQ(line.unitPriceOn("jahez"), 11);
    // The list is static and would otherwise carry over into later tests.
    DeliveryApps::setListed({});
}

TEST(CartLines, PicksMustFitTheProduct)
{
    // No lists at all means nothing was picked and fits. Otherwise there must be one list for each
    // group: {{0}} is one short and {{0}, {}, {}} one too many. {0, 1} breaks the limit of Size,
    // and index 2 lies past its two options.
    const std::pair<CartItemEntity, bool> cases[] = {
        {{tea, 1, {}}, true},
        {{tea, 1, {{1}, {0, 1, 2}}, {0}}, true},
        {{tea, 1, {{0, 1}, {}}}, false},
        {{tea, 1, {{2}, {}}}, false},
        {{tea, 1, {{0}}}, false},
        {{tea, 1, {{0}, {}, {}}}, false},
        {{tea, 1, {}, {-1}}, false},
        {{{.id = "gone"}}, false},
    };
    for (const auto& [line, fits] : cases) {
        EXPECT_EQ(linesOffMenu({line}, {tea}).isEmpty(), fits) << qPrintable(line.lineKey());
        // An empty menu condemns no line, so a menu that is not loaded yet does not flag the whole
        // cart.
        EXPECT_TRUE(linesOffMenu({line}, {}).isEmpty());
    }
}

TEST(CartLines, TheKitchenSeesOnlyPicksThatExist)
{
    // Index 2 of Size, 7 of Herbs, the third group and addon 1 do not exist and are dropped, and
    // Herbs goes with its only pick. What remains costs 10 + 2 + 3 = 15, or 30 for two.
    const auto item = kitchenItemOf({tea, 2, {{1, 2}, {7}, {0}}, {0, 1}, "  "});
    EXPECT_EQ(json::encode(item.options),
              R"([{"nameAR":"","nameEN":"Size","options":[{"nameAR":"","nameEN":"Large"}]}])");
    EXPECT_EQ(json::encode(item.addons), R"([{"nameAR":"","nameEN":"Honey"}])");
    EXPECT_EQ(item.price, 15);
    EXPECT_EQ(item.total, 30);
    EXPECT_EQ(item.notes, std::nullopt);
}

TEST(CartLines, LinesWithOneKeyShareASentCountThatNeverFalls)
{
    const CartItemEntity one{.product = tea};
    const KitchenSent sent{{one.lineKey(), 3}};
    // The two lines add up to 4 under one key; 3 were sent, so 1 is left to send.
    EXPECT_EQ(HeldKitchenLines::notYetSent({one.copyWith(2), one.copyWith(2)}, sent), QList{one});
    // A cart that now holds just one leaves the sent count at 3, as the kitchen already has those;
    // a sum of 4 raises it.
    EXPECT_EQ(HeldKitchenLines::merge(sent, {one}), sent);
    EXPECT_EQ(HeldKitchenLines::merge(sent, {one.copyWith(2), one.copyWith(2)}).first(), 4);
}

TEST(CartLines, ACouponCodeLeavesWithAsciiDigitsAndNothingElseChanged)
{
    // Both Arabic-Indic and Persian digits become ASCII and the outer spaces go, while letter case
    // and the Arabic decimal separator stay as typed.
    EXPECT_EQ(couponCodeToSend(" Eid١٢۳٫ "), "Eid123٫");
}

} // namespace
} // namespace vantrel::cart
