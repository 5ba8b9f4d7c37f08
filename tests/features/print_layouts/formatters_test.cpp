#include "features/printer/layouts/receipt_formatters.h"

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
        EXPECT_EQ(bilingualName(Json::parse(named), language), bilingual) << named;
        EXPECT_EQ(localizedName(Json::parse(named), language), localized) << named;
    }
    EXPECT_EQ(kitchenItemNames({.nameEN = "Tea"}, "ar"), (ItemNames{"Tea"}));
    EXPECT_EQ(kitchenItemNames({.nameAR = "شاي", .nameEN = "Tea"}, "en"), (ItemNames{"Tea", "شاي"}));
}

TEST(ReceiptFormatters, OptionsSkipWhatIsNoObject)
{
    const Json groups = Json::parse(R"([{"options": [{"n": 1}, "x"]}, 5, {}, {"options": [{"n": 2}]}])");
    EXPECT_EQ(Json(flattenedOptions({.options = groups})), Json::parse(R"([{"n": 1}, {"n": 2}])"));
    EXPECT_TRUE(flattenedOptions({}).empty());
}

TEST(ReceiptFormatters, SaudiPhonesBecomeLocalAndForeignOnesStay)
{
    for (const char* phone : {"00966550001234", "+966550001234", " 966 550001234", "0550001234", "550001234"})
        EXPECT_EQ(receiptPhone(phone), "0550001234") << phone;
    EXPECT_EQ(receiptPhone("+201000001234"), "+201000001234");
    EXPECT_EQ(receiptPhone("  "), "");
    EXPECT_EQ(receiptPhone(std::nullopt), "");
}

TEST(ReceiptFormatters, Labels)
{
    EXPECT_EQ(orderTypeLabel("internal", "ar"), "داخلي");
    EXPECT_EQ(orderTypeLabel("internal", "en"), "Dine-in");
    EXPECT_EQ(orderTypeLabel("drive-through", "ar"), "drive-through");
    EXPECT_EQ(paymentLabel("jahez", "ar"), "جاهز");
    EXPECT_EQ(paymentLabel("voucher", "en"), "voucher");
    EXPECT_EQ(kitchenDeliveryAppLabel("jahez", "ar"), "جاهز · \u2066Jahez\u2069");
    EXPECT_EQ(kitchenDeliveryAppLabel("jahez", "en"), "Jahez · \u2067جاهز\u2069");
    EXPECT_EQ(kitchenDeliveryAppLabel("app_1", "en"), "\u2068" + paymentLabel("app_1", "en") + "\u2069");
    EXPECT_EQ(formatReceiptDate(QDateTime({2026, 7, 3}, {9, 5}).toSecsSinceEpoch()), "03/07/2026 09:05");

    const auto tableOf = [](const char* dineIn) { return dineInLabel({.dineIn = Json::parse(dineIn)}, "en"); };
    EXPECT_EQ(tableOf(R"({"floor": {"number": 2}, "floorId": "f", "tableId": "t9"})"), "Floor: 2 - Table: t9");
    EXPECT_EQ(tableOf("{}"), "Floor:  - Table: ");
    EXPECT_EQ(tableOf("null"), std::nullopt);
}

} // namespace
} // namespace vantrel::printer
