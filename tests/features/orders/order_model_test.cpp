/*
 * Covers how JSON becomes an `OrderModel` and what the model then derives: a bill joined from its
 * rounds, its money, paid and refreshed copies, payment swaps and item names. `read` parses one
 * text, while `billWith` adds a single round to the group keys it is given. Many checks compare
 * whole models, so a field missing from the expected value must still hold its default.
 */
#include "features/orders/domain/order_entity.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace vantrel::orders {
namespace {

OrderModel read(const char* text)
{
    return OrderModel::fromJson(Json::parse(text));
}

OrderModel billWith(const char* groupKeys)
{
    // The round's total is the string "40", which supplies the money when the group has no amounts
    // of its own.
    Json group = Json::parse(groupKeys);
    group["orders"] = Json::parse(R"([{"_id": "o1", "total": "40"}])");
    return OrderModel::fromJson(group);
}

TEST(OrderModel, ReadsLenientKeysInAnyShape)
{
    // An empty `orders` list does not make this a bill. Unreadable or blank values fall back to
    // the default ("lots", "true" and the blank coupon), 3.9 points are cut to 3, and a missing
    // quantity counts as 1. Where two keys compete, `finalPrice` beats `price`, `totalPrice` beats
    // `total`, and the invoice's QR data beats the order's own.
    const OrderModel order = read(R"({"id": 17, "orders": [], "subtotal": "12.50", "total": "lots",
        "invoiceReported": "true", "kitchenNumber": 7, "couponCode": "  ", "earnedPoints": 3.9,
        "customer": {"phone": 500, "walletBalance": "4.5"}, "zatcaQrData": "own", "invoice": {"qrCodeData": "signed"},
        "items": [{"finalPrice": 10, "price": 12, "totalPrice": 5, "total": 6}]})");

    EXPECT_EQ(order, (OrderModel{.id = "17",
                                 .items = {{.quantity = 1, .price = 10, .total = 5}},
                                 .subtotal = 12.5,
                                 .customer = OrderCustomer{.phone = "500", .walletBalance = 4.5},
                                 .earnedPoints = 3,
                                 .kitchenNumber = "7",
                                 .zatcaQrData = "signed"}));
}

TEST(OrderModel, AStrictKeyOfAnotherTypeFailsTheRead)
{
    // Strictness goes by key: a fractional `time` throws although fractional points are cut, and
    // an item's price may not be a string although `subtotal` may. One bad entry in a list fails
    // the whole read.
    for (const char* text :
         {R"({"cashPaid": "5"})", R"({"status": 1})", R"({"items": [3]})", R"({"branch": "b1"})", R"({"time": 1.5})",
          R"({"dineIn": []})", R"({"items": [{"price": "1"}]})", R"({"orders": [{}, 4]})", "[]"})
        EXPECT_THROW(read(text), JsonError) << text;
}

TEST(OrderModel, ABillJoinsItsRoundsAndSurvivesBeingWrittenAndReadBack)
{
    const OrderModel bill = read(R"({"_id": "g1", "time": 90, "couponCode": "TEN", "hasTaxes": true,
        "baseSubtotal": 100, "grandTotal": 115, "dineIn": {"tableId": "t1"}, "orders": [
        {"_id": "o1", "orderId": 41, "time": 50, "couponCode": "OLD", "kitchenNumber": 3, "type": "internal",
         "branch": {"_id": "b1", "nameEN": "Olaya"}, "customer": {"name": "Sara"},
         "items": [{"nameEN": "Tea", "options": [{"options": [{"nameEN": "Mint"}]}]}]},
        {"_id": "o2", "items": [{"nameEN": "Cake", "quantity": 2}]}]})");

    // The bill takes its `id` from the first round, and the group's own `_id` goes to `groupId`.
    EXPECT_EQ(bill.id, "o1");
    EXPECT_EQ(bill.groupId, "g1");
    EXPECT_EQ(bill.groupOrderIds, (QStringList{"o1", "o2"}));
    EXPECT_EQ(bill.items.size(), 2);
    // The group's time and coupon win over those of its first round, 50 and "OLD".
    EXPECT_EQ(bill.time, 90);
    EXPECT_EQ(bill.couponCode, "TEN");
    EXPECT_EQ(bill.tableLabel(), "t1");
    // The first round's kitchen number 3 belongs to that round alone, so the bill neither holds
    // nor writes one.
    EXPECT_EQ(bill.kitchenNumber, std::nullopt);
    EXPECT_FALSE(bill.toJson().contains("kitchenNumber"));
    EXPECT_EQ(OrderModel::fromJson(json::parse(json::toBytes(bill.toJson()))), bill);
}

TEST(OrderModel, ABillWorksOutItsOwnMoney)
{
    struct Case {
        const char* group;
        double total, subtotal, taxes;
    };
    // A cash bill is what was kept, 50 − 6.75 = 43.25, whatever `grandTotal` says. With tax, a
    // coupon comes off the taxed sum, 115 − 10 = 105: a `grandTotal` of 104.99 is near enough to
    // be kept, 104.98 is replaced by 105. Points come off before tax, (100 − 20) × 1.15 = 92. A
    // negative multiplier gives way to 1.15, and a discount above the price stops at 0. The last
    // case uses the round: 40 paid plus 2 discount is 42.
    const Case cases[]{
        {R"({"paymentTypes": ["cash"], "cashPaid": 50, "remainingCash": 6.75, "grandTotal": 99})", 43.25, 43.25, 0},
        {R"({"paymentTypes": ["card"], "baseSubtotal": 100, "groupServiceFees": 5})", 0, 105, 0},
        {R"({"hasTaxes": true, "baseSubtotal": 100, "grandTotal": 115})", 115, 100, 15},
        {R"({"hasTaxes": true, "baseSubtotal": 100, "couponDiscount": 10, "grandTotal": 104.99})", 104.99, 91.3, 13.69},
        {R"({"hasTaxes": true, "baseSubtotal": 100, "couponDiscount": 10, "grandTotal": 104.98})", 105, 91.3, 13.7},
        {R"({"hasTaxes": true, "baseSubtotal": 100, "pointsDiscount": 20, "grandTotal": 92})", 92, 80, 12},
        {R"({"hasTaxes": true, "baseSubtotal": 100, "taxMultiplier": -1})", 115, 100, 15},
        {R"({"hasTaxes": true, "baseSubtotal": 10, "couponDiscount": 50})", 0, 0, 0},
        {R"({"couponDiscount": 2, "taxesAmount": 1})", 40, 42, 1},
    };
    for (const auto& [group, total, subtotal, taxes] : cases) {
        const OrderModel bill = billWith(group);
        EXPECT_EQ(std::tuple(bill.total, bill.subtotal, bill.taxesAmount), std::tuple(total, subtotal, taxes)) << group;
    }
}

TEST(OrderModel, AsPaidSplitsVatOrAddsTheDiscountBack)
{
    const OrderModel open{.couponDiscount = 3};

    // With tax the total is split, 115 / 1.15 = 100 plus 15. Without tax the discount is added
    // back, 90 + 10 = 100. A discount of 0.004 is too small to count, so the earlier coupon
    // discount of 3 stays.
    EXPECT_EQ(
        open.asPaid(true, 115, 10, 1.15),
        (OrderModel{
            .subtotal = 100, .total = 115, .hasTaxes = true, .taxesAmount = 15, .paid = true, .couponDiscount = 10}));
    EXPECT_EQ(open.asPaid(false, 90, 10, 1.15).subtotal, 100);
    EXPECT_EQ(open.asPaid(false, 90, 0.004, 1.15),
              (OrderModel{.subtotal = 90, .total = 90, .paid = true, .couponDiscount = 3}));
}

TEST(OrderModel, FreshDetailsNeverClearAFieldNorTouchTheMoney)
{
    const OrderModel shown{.total = 20, .progress = "ready", .createdBy = "u1"};

    // The fresh total of 99 is ignored, and the progress and creator it leaves unset keep their
    // shown values.
    EXPECT_EQ(shown.withFreshDetails({.total = 99, .status = "returned", .paid = true}),
              (OrderModel{.total = 20, .status = "returned", .progress = "ready", .paid = true, .createdBy = "u1"}));
}

TEST(OrderModel, OnlyAnOpenOnlineOrderPaidOnReceiptCanSwapItsMethod)
{
    const OrderModel order{.orderSource = "menu", .menuPaymentMethod = " COD "};

    EXPECT_EQ(order.swapMethod(), "cash");
    EXPECT_TRUE(order.canSwapPaymentMethod());
    // Each change breaks one condition on its own: already paid, closed by status, closed by
    // progress, or a method other than cash. "Rejected" also shows that the status is matched
    // without regard to case.
    for (const OrderChanges& change :
         {OrderChanges{.paid = true}, OrderChanges{.status = "Rejected"}, OrderChanges{.progress = "delivered"},
          OrderChanges{.menuPaymentMethod = "network-on-delivery"}})
        EXPECT_FALSE(order.copyWith(change).canSwapPaymentMethod());
    EXPECT_TRUE(OrderModel::isPaidOnlineMenuMethod(" ApplePay"));
    EXPECT_FALSE(OrderModel::isPaidOnlineMenuMethod(std::nullopt));
}

TEST(OrderModel, DineInDataNeedsAFloorOrATable)
{
    // A table number is enough without any id, whereas a blank id counts as none.
    EXPECT_TRUE(read(R"({"dineIn": {"table": {"number": 4}}})").hasDineInData());
    EXPECT_FALSE(read(R"({"dineIn": {"tableId": "  "}})").hasDineInData());
}

TEST(OrderItemEntity, FallsBackToTheOtherLanguageAndFlattensItsChoices)
{
    const OrderItemModel line = OrderItemModel::fromJson(Json::parse(R"({"nameAR": "شاي", "addons": [{"n": 1}, 2],
        "options": [{"options": [{"n": 3}, "x"]}, {}, 7, {"options": [{"n": 4}]}]})"));
    const OrderItemEntity entity = toEntity(line);

    // The line itself does not fall back, so English is empty here; the entity made from it does.
    EXPECT_EQ(line.getName("en"), "");
    EXPECT_EQ(entity.name("en"), "شاي");
    EXPECT_EQ(Json(entity.selectedAddons()), Json::parse(R"([{"n": 1}])"));
    // The choices of all groups end up in one list in their order; entries that are no objects and
    // a group without options add nothing.
    EXPECT_EQ(Json(entity.selectedOptions()), Json::parse(R"([{"n": 3}, {"n": 4}])"));
}

} // namespace
} // namespace vantrel::orders
