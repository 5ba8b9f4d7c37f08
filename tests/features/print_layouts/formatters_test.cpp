/*
 * Pins the words that receipts and kitchen tickets print for names, options, phones, types,
 * payments, dates and tables. Each function is called directly with plain values, small models or
 * parsed JSON, so nothing is drawn or encoded. Together the cases show where a text falls back,
 * where it passes through unchanged and where it stays empty.
 */
#include "features/orders/domain/order_texts.h"

#include "support/printers.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace vantrel::printer {
namespace {

TEST(ReceiptFormatters, Names)
{
    const struct {
        const char* named;
        QString language;
        QString bilingual;
        QString localized;
    } cases[] = {
        {R"({"nameAR": " كبير ", "nameEN": "Large"})", "ar", "كبير / Large", " كبير "},
        {R"({"nameAR": "كبير", "nameEN": "Large"})", "fr", "Large / كبير", "Large"},
        {R"({"nameAR": "COLA", "nameEN": "Cola"})", "ar", "COLA", "COLA"},
        {R"({"nameAR": "", "nameEN": "Large"})", "ar", "Large", ""},
        {R"({"nameAR": 7})", "en", "7", "7"},
        {"{}", "ar", "", ""},
    };
    for (const auto& [named, language, bilingual, localized] : cases) {
        EXPECT_EQ(orders::bilingualName(Json::parse(named), language), bilingual) << named;
        EXPECT_EQ(orders::localizedName(Json::parse(named), language), localized) << named;
    }
    // With one name only, the second stays unset.
    EXPECT_EQ(orders::kitchenItemNames({.nameEN = "Tea"}, "ar"), (orders::ItemNames{"Tea"}));
    EXPECT_EQ(orders::kitchenItemNames({.nameAR = "شاي", .nameEN = "Tea"}, "en"), (orders::ItemNames{"Tea", "شاي"}));
}

TEST(ReceiptFormatters, OptionsSkipWhatIsNoObject)
{
    const Json groups = Json::parse(R"([{"options": [{"n": 1}, "x"]}, 5, {}, {"options": [{"n": 2}]}])");
    EXPECT_EQ(Json(orders::flattenedOptions({.options = groups})), Json::parse(R"([{"n": 1}, {"n": 2}])"));
    EXPECT_TRUE(orders::flattenedOptions({}).empty());
}

TEST(ReceiptFormatters, SaudiPhonesBecomeLocalAndForeignOnesStay)
{
    // The country code goes whether it is written with 00, + or nothing, and a missing leading 0
    // is added.
    for (const char* phone : {"00966550001234", "+966550001234", " 966 550001234", "0550001234", "550001234"})
        EXPECT_EQ(orders::receiptPhone(phone), "0550001234") << phone;
    EXPECT_EQ(orders::receiptPhone("+201000001234"), "+201000001234");
    EXPECT_EQ(orders::receiptPhone("  "), "");
    EXPECT_EQ(orders::receiptPhone(std::nullopt), "");
}

TEST(ReceiptFormatters, Labels)
{
    EXPECT_EQ(orders::orderTypeLabel("internal", "ar"), "داخلي");
    EXPECT_EQ(orders::orderTypeLabel("internal", "en"), "Dine-in");
    EXPECT_EQ(orders::orderTypeLabel("drive-through", "ar"), "drive-through");
    EXPECT_EQ(orders::paymentLabel("jahez", "ar"), "جاهز");
    EXPECT_EQ(orders::paymentLabel("voucher", "en"), "voucher");
    // The second name is wrapped in invisible marks that isolate its direction, so it cannot
    // reorder the rest of the line. The marks are left-to-right around Latin and right-to-left
    // around Arabic; an unknown app gets the kind that follows its own first letter.
    EXPECT_EQ(orders::kitchenDeliveryAppLabel("jahez", "ar"), "جاهز · \u2066Jahez\u2069");
    EXPECT_EQ(orders::kitchenDeliveryAppLabel("jahez", "en"), "Jahez · \u2067جاهز\u2069");
    EXPECT_EQ(orders::kitchenDeliveryAppLabel("app_1", "en"),
              "\u2068" + orders::paymentLabel("app_1", "en") + "\u2069");
    // The moment is built in local time, so the expected text holds in any time zone.
    EXPECT_EQ(orders::formatReceiptDate(QDateTime({2026, 7, 3}, {9, 5}).toSecsSinceEpoch()), "03/07/2026 09:05");

    const auto tableOf = [](const char* dineIn) { return orders::dineInLabel({.dineIn = Json::parse(dineIn)}, "en"); };
    // The floor's number wins over its id, while the table has only an id to show. An empty object
    // still gives the label with blanks; only `null` gives none.
    EXPECT_EQ(tableOf(R"({"floor": {"number": 2}, "floorId": "f", "tableId": "t9"})"), "Floor: 2 - Table: t9");
    EXPECT_EQ(tableOf("{}"), "Floor:  - Table: ");
    EXPECT_EQ(tableOf("null"), std::nullopt);
}

} // namespace
} // namespace vantrel::printer
