/*
 * Checks how a driver's order is read from JSON and what is then derived from it: its stage, its
 * place on the board, whether cash is due, the address line and the number to dial. Reading is
 * lenient where a field is missing or where a text arrives as a number, and strict where a number,
 * flag or list has another kind. The orders are built by read(), so each case goes through the
 * same parsing and conversion.
 */
#include "features/driver/domain/driver_order.h"

#include <gtest/gtest.h>

namespace vantrel::driver {
namespace {

// Takes the text as UTF-8 bytes. A value of the wrong kind surfaces here as a JsonError.
DriverOrder read(const char* text)
{
    return DriverOrder::fromJson(json::parse(QByteArray{text}));
}

TEST(DriverOrder, TakesItsDefaultsAndTextsOfAnyKind)
{
    // The plain id is accepted when there is no _id, and a number becomes text.
    EXPECT_EQ(read(R"({"id": 123})").id, "123");
    const DriverOrder bare = read("{}");
    EXPECT_EQ(bare.id, "");
    EXPECT_EQ(bare.status, "accepted");
    EXPECT_EQ(bare.paymentMethod, "cash");
    EXPECT_EQ(bare.deliveryType, "delivery");
    EXPECT_EQ(bare.orderType, "order");
    EXPECT_EQ(bare.currency, "SAR");
    EXPECT_FALSE(bare.address);

    const DriverOrder full = read(R"({"_id": "o-1", "orderId": 101, "time": 1700000000.9, "total": 57.5,
        "items": [{"nameAR": "حمص", "nameEN": "Hummus", "quantity": 2, "totalPriceWithTaxes": 28}],
        "branch": {"_id": "b-1", "nameAR": "العليا", "nameEN": "Olaya"}, "customer": {"name": "ريم", "phone": 501234567},
        "address": {"lat": 24.7, "street": "  ", "city": " الرياض ", "floorNumber": 3}})");
    EXPECT_EQ(full.orderId, "101");
    // The fraction is cut off, not rounded: .9 does not lift it to the next second.
    EXPECT_EQ(full.time, 1700000000);
    EXPECT_EQ(full.items.at(0).quantity, 2);
    EXPECT_EQ(full.branch->nameEN, "Olaya");
    EXPECT_EQ(full.customer->phone, "501234567");
    // A latitude without a longitude is no position.
    EXPECT_FALSE(full.address->hasCoordinates());
    EXPECT_EQ(full.address->floorNumber, "3");
    // A street of blanks counts as absent, so the place below is the trimmed city alone, set
    // between the Unicode isolate marks U+2068 and U+2069.
    EXPECT_FALSE(full.address->street);
    EXPECT_EQ(full.address->place(), QString{QChar(0x2068)} + "الرياض" + QChar(0x2069));
}

TEST(DriverOrder, RefusesValuesOfTheWrongKind)
{
    // Each text has one field of the wrong kind. Texts are not turned into numbers or flags, a 1
    // is not a flag, and a branch name has to be text even though a phone may be a number.
    for (const char* text :
         {R"({"time": "1700000000"})", R"({"total": "12.5"})", R"({"paid": "true"})", R"({"items": {}})",
          R"({"items": [1]})", R"({"customer": "ريم"})", R"({"branch": {"nameAR": 4}})", R"({"hasTaxes": 1})"}) {
        EXPECT_THROW(read(text), JsonError) << text;
    }
    // The address is the exception: one of the wrong kind is dropped and the rest of the order is
    // still read.
    EXPECT_FALSE(read(R"({"address": "الرياض"})").address);
}

TEST(DriverOrder, ReadsItsStageAndBoardRules)
{
    struct Case {
        const char* json;
        DeliveryStage stage;
        bool active;
        bool onBoard;
    };
    // The stage comes from the progress alone, trimmed and without regard to case. Being active
    // depends on neither being delivered nor cancelled, so a cancelled order can still be at the
    // ready stage. The board takes active orders that are ready or out, except pickups.
    const Case cases[] = {
        {R"({"progress": " Delivering "})", DeliveryStage::delivering, true, true},
        {R"({"progress": "FINISHED"})", DeliveryStage::ready, true, true},
        {R"({"progress": "preparing"})", DeliveryStage::pending, true, false},
        {R"({"progress": ""})", DeliveryStage::pending, true, false},
        {R"({})", DeliveryStage::pending, true, false},
        {R"({"progress": "delivered", "status": "accepted"})", DeliveryStage::delivered, false, false},
        {R"({"progress": "finished", "status": "Canceled"})", DeliveryStage::ready, false, false},
        {R"({"progress": "finished", "deliveryType": "Pickup"})", DeliveryStage::ready, true, false},
        {R"({"progress": "finished", "deliveryType": "receiving"})", DeliveryStage::ready, true, false},
        // Spaces beyond ASCII, and a letter beyond it that lowers to an ASCII one, as the Kelvin sign does.
        {"{\"progress\": \"\u00a0Delivering\u2003\"}", DeliveryStage::delivering, true, true},
        {"{\"progress\": \"finished\", \"deliveryType\": \"pic\u212aup\"}", DeliveryStage::ready, true, false},
        {"{\"progress\": \"ＤＥＬＩＶＥＲＩＮＧ\"}", DeliveryStage::pending, true, false},
    };
    for (const Case& each : cases) {
        const DriverOrder order = read(each.json);
        EXPECT_EQ(order.stage(), each.stage) << each.json;
        EXPECT_EQ(order.isActive(), each.active) << each.json;
        EXPECT_EQ(order.isOnDeliveryBoard(), each.onBoard) << each.json;
    }
}

TEST(DriverOrder, TellsWhenCashIsCollected)
{
    EXPECT_TRUE(read(R"({"paymentMethod": "COD"})").needsCashCollection());
    // A missing method defaults to cash, so such an order is collected too.
    EXPECT_TRUE(read("{}").needsCashCollection());
    // Being paid outweighs the method.
    EXPECT_FALSE(read(R"({"paymentMethod": "cash", "paid": true})").needsCashCollection());
    EXPECT_FALSE(read(R"({"paymentMethod": "card"})").needsCashCollection());
}

TEST(DriverOrder, PrefersTheDescriptionAsItsPlace)
{
    const DriverOrder order = read(R"({"address": {"description": "خلف المسجد", "street": "طريق الملك فهد"}})");
    // The description stands alone, without the street and without isolate marks.
    EXPECT_EQ(order.address->place(), "خلف المسجد");
    const DriverOrder both = read(R"({"address": {"street": "King Fahd Rd", "city": "الرياض"}})");
    // Each part gets its own pair of isolates, so a Latin street and an Arabic city keep their own
    // direction around the Arabic comma, U+060C.
    EXPECT_EQ(both.address->place(), QString{QChar(0x2068)} + "King Fahd Rd" + QChar(0x2069) + QChar(0x060C) + ' ' +
                                         QChar(0x2068) + "الرياض" + QChar(0x2069));
    // A floor number alone does not make a place.
    EXPECT_FALSE(read(R"({"address": {"floorNumber": "2"}})").address->place());
}

TEST(DriverOrder, CopiesKeepWhatIsNotGiven)
{
    const DriverOrder order = read(R"({"status": "accepted", "progress": "finished"})");
    // An empty optional leaves the status as it is, so the progress can be changed alone.
    EXPECT_EQ(order.copyWith(std::nullopt, "delivering").status, "accepted");
    EXPECT_EQ(order.copyWith("cancelled").progress, "finished");
}

TEST(DriverOrder, GivesTheDiallerALocalNumber)
{
    EXPECT_EQ(normalizeDriverPhone(std::nullopt), "");
    EXPECT_EQ(normalizeDriverPhone("   "), "");
    EXPECT_EQ(normalizeDriverPhone(" 0501234567 "), "0501234567");
    EXPECT_EQ(normalizeDriverPhone("+966501234567"), "+966501234567");
    // A local number that lost its leading zero gets it back, while one with a country code is
    // left as it stands.
    EXPECT_EQ(normalizeDriverPhone(" 501234567 "), "0501234567");
}

} // namespace
} // namespace vantrel::driver
