/*
 * Checks, without server or clock, how an order's JSON becomes an OrderModel and how its progress
 * and status decide its stage and its place on the board. Some odd values fall back to a default
 * while others throw JsonError, and the tests fix which does which. Most of them run through a
 * table of cases and print the failing one.
 */
#include "features/kitchen/data/kitchen_remote_data_source.h"
#include "features/kitchen/domain/kitchen_stage.h"

#include <gtest/gtest.h>

namespace vantrel::kitchen {
namespace {

orders::OrderModel read(const char* text)
{
    return parseOrder(json::parse(QByteArray(text)));
}

// An order from the till trusts "type" first and "deliveryType" second. Any other order here
// ignores "type", so the same two fields give dine-in in the first row and delivery in the third.
TEST(KitchenOrderReading, TakesTheSourceAndTheServiceTypeFromTheKindOfOrder)
{
    struct Case {
        const char* json;
        QString source;
        QString type;
    };
    const Case cases[] = {
        {R"({"orderType": "cashier-order", "type": "dine-in", "deliveryType": "delivery"})", "cashier", "dine-in"},
        {R"({"orderType": "cashier-order", "deliveryType": "delivery"})", "cashier", "delivery"},
        {R"({"type": "dine-in", "deliveryType": "delivery"})", "menu", "delivery"},
        {R"({"type": "dine-in"})", "menu", "pickup"},
        {R"({})", "menu", "pickup"},
    };
    for (const Case& each : cases) {
        const orders::OrderModel order = read(each.json);
        EXPECT_EQ(order.orderSource, each.source) << each.json;
        EXPECT_EQ(order.type, each.type) << each.json;
    }
}

TEST(KitchenOrderReading, FillsItsDefaultsAndKeepsOnlyPlatformPayments)
{
    // A payment that is not recognised becomes cash instead of failing the order. The leading zero
    // makes the difference between app_12, which is kept, and app_012, which is not.
    const std::pair<const char*, QString> payments[] = {
        {R"({"paymentType": "card"})", "cash"},     {R"({"paymentType": "keeta"})", "keeta"},
        {R"({"paymentType": "app_12"})", "app_12"}, {R"({"paymentType": "app_012"})", "cash"},
        {R"({"paymentType": 3})", "cash"},
    };
    for (const auto& [json, expected] : payments)
        EXPECT_EQ(read(json).paymentType, expected) << json;

    // A numeric id becomes text and also serves as the order's number. An order without an id has
    // nothing to lend, so its number stays empty.
    const orders::OrderModel numbered = read(R"({"_id": 42})");
    EXPECT_EQ(numbered.id, "42");
    EXPECT_EQ(numbered.orderId, "42");
    const orders::OrderModel bare = read("{}");
    EXPECT_EQ(bare.id, "");
    EXPECT_EQ(bare.orderId, std::nullopt);
    // An order that names no status counts as accepted, so it is not kept off the board for
    // lacking one.
    EXPECT_EQ(bare.status, "accepted");
    EXPECT_EQ(bare.time, 0);
    EXPECT_EQ(bare.kitchenNumber, std::nullopt);
    // A number sent as text is not converted, and orderId does not step in for it.
    EXPECT_EQ(read(R"({"kitchenNumber": "7", "orderId": 101})").kitchenNumber, std::nullopt);
}

TEST(KitchenOrderReading, RefusesAValueOfTheWrongType)
{
    // Unlike an odd payment type, these make the whole order unreadable: 1 is no boolean, 1.5 no
    // whole number, and "9" no amount.
    for (const char* json :
         {R"({"paid": "yes"})", R"({"hasTaxes": 1})", R"({"time": 1.5})", R"({"status": 3})", R"({"total": "9"})",
          R"({"items": ["fries"]})", R"({"branch": "olaya"})", R"({"dineIn": [1]})"})
        EXPECT_THROW(read(json), JsonError) << json;
}

TEST(KitchenStages, FollowTheProgressExactly)
{
    // Progress is matched by its exact case, so "Finished" is an unknown value and leaves the
    // order new.
    const std::pair<std::optional<QString>, KitchenStage> cases[] = {
        {std::nullopt, KitchenStage::newOrder}, {"pending", KitchenStage::newOrder},
        {"Finished", KitchenStage::newOrder},   {"preparing", KitchenStage::preparing},
        {"finished", KitchenStage::ready},
    };
    for (const auto& [progress, stage] : cases)
        EXPECT_EQ(kitchenStageOf({.progress = progress}), stage) << progress.value_or("none").toStdString();
    EXPECT_EQ(nextProgressOf(KitchenStage::newOrder), "preparing");
    EXPECT_EQ(nextProgressOf(KitchenStage::preparing), "finished");
    // The step after ready is "received", which takes the order off the board.
    EXPECT_EQ(nextProgressOf(KitchenStage::ready), "received");
}

TEST(KitchenStages, KeepOnlyAcceptedOrdersOfTheBoardsWindow)
{
    const QDateTime twoAm{QDate{2026, 3, 10}, QTime{2, 0}};
    const QDateTime eightAm{QDate{2026, 3, 10}, QTime{8, 0}};
    // Seconds since the epoch, as in the order's time. At two in the morning the order is three
    // hours old and still belongs to the board, though the date has changed; at eight it is nine
    // hours old and does not.
    const qint64 elevenPm = QDateTime{QDate{2026, 3, 9}, QTime{23, 0}}.toSecsSinceEpoch();
    const orders::OrderModel late{.time = elevenPm};
    EXPECT_TRUE(isActiveKitchenOrder(late, twoAm));
    EXPECT_FALSE(isActiveKitchenOrder(late, eightAm));
    // A time of 0, the default for an order that carries none, is not treated as too old.
    EXPECT_TRUE(isActiveKitchenOrder({.time = 0}, eightAm));

    for (const char* status : {"Completed", "canceled", "REJECTED", "pending", "new", "failed"})
        EXPECT_FALSE(isActiveKitchenOrder({.status = status}, eightAm)) << status;
    for (const char* progress : {"delivered", "received", "cancelled", "delivering"})
        EXPECT_FALSE(isActiveKitchenOrder({.progress = progress}, eightAm)) << progress;
    // The capital letter makes this an unknown progress, so the order stays, while "delivered"
    // above removes it.
    EXPECT_TRUE(isActiveKitchenOrder({.progress = "Delivered"}, eightAm));
}

} // namespace
} // namespace vantrel::kitchen
