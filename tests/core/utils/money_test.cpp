/*
 * Pins the arithmetic and text formats that money passes through: rounding, payment types, numbers
 * read from JSON, the receipt's QR payload and delivery app prices. Most checks are tables of
 * input and exact result. The QR log and the listed delivery apps are static state shared by the
 * whole process, so the tests that set them also clear them before they end.
 */
#include "core/utils/delivery_apps.h"
#include "core/utils/json_number.h"
#include "core/utils/money.h"
#include "core/utils/payment_type.h"
#include "core/utils/zatca_qr.h"
#include "support/printers.h"

#include <gmock/gmock.h>

#include <cmath>

namespace vantrel {
namespace {

// Noon with an offset of three hours, so the QR payload must show 09:07 in UTC.
const QDateTime saleTime{QDate{2024, 3, 5}, QTime{12, 7}, Qt::OffsetFromUTC, 3 * 3600};
const QString vatNumber = "300012345600003";

QString payloadOf(const char* hex)
{
    return QByteArray::fromHex(hex).toBase64();
}

TEST(Money, RoundsTheExactValueToTheHalala)
{
    // 0.125 is exact in binary and therefore a true tie, which rounds away from zero on both
    // sides.
    EXPECT_EQ(toHalala(0.125), 0.13);
    EXPECT_EQ(toHalala(-0.125), -0.13);
    // The double nearest to 2.675 lies just below it, so the exact value rounds down.
    EXPECT_EQ(toHalala(2.675), 2.67);
    // A small negative amount must become plain zero, since a negative zero could be printed with
    // a minus sign.
    EXPECT_FALSE(std::signbit(toHalala(-0.001)));
    // The VAT is taken out of a price that includes it: 115 holds 100 net and 15 VAT.
    EXPECT_EQ(toHalala(TaxConfig::vatOf(115)), 15);
}

TEST(Money, ASplitTenderWithOneAmountIsThatType)
{
    // The card amount comes first and the cash amount second. The split is narrowed only when
    // exactly one of them is a real amount; both zero, or NaN in one, leaves the type as it was.
    EXPECT_EQ(tenderedPaymentType("cash-card", 0, 50), "cash");
    EXPECT_EQ(tenderedPaymentType("cash-card", 30, 0), "card");
    EXPECT_EQ(tenderedPaymentType("cash-card", 20, 30), "cash-card");
    EXPECT_EQ(tenderedPaymentType("cash-card", 0, 0), "cash-card");
    EXPECT_EQ(tenderedPaymentType("cash-card", NAN, 50), "cash-card");
    EXPECT_EQ(tenderedPaymentType("card", 0, 50), "card");
    EXPECT_EQ(paymentTypeFromApi("pay-later"), PaymentType::payLater);
    EXPECT_EQ(paymentTypeFromApi("Cash"), std::nullopt);
}

TEST(JsonNumber, ReadsNumbersAndGroupedTexts)
{
    // A comma before the decimal point counts as grouping wherever it stands, so "12,5" is 125 and
    // not 12.5. A comma after the point makes the text unreadable, as do infinity, a boolean and
    // an empty text.
    const std::vector<std::pair<Json, std::optional<double>>> cases{
        {12, 12},       {"1,234.50", 1234.5}, {"1٬234", 1234}, {"12\u00A0500", 12500},
        {"12,5", 125},  {"+1e2", 100},        {"1.234,5", {}}, {"1,234.5,6", {}},
        {"", {}},       {"abc", {}},          {"inf", {}},     {true, {}},
        {HUGE_VAL, {}},
    };
    for (const auto& [value, amount] : cases)
        EXPECT_EQ(JsonNumber::money(value), amount) << value;
    // The fraction is cut off towards zero, not rounded to -8.
    EXPECT_EQ(JsonNumber::count("-7.9"), -7);
    EXPECT_EQ(JsonNumber::countOrZero("x"), 0);
}

TEST(ZatcaQr, BuildsTheFiveRecordsByteForByte)
{
    // A record is a tag byte, a length byte and the text, so 0x0F announces the 15 digits of the
    // VAT number. The literal is split after the lengths because a hex escape would otherwise
    // swallow the digits that follow it.
    const QByteArray rest = "\x02\x0F"
                            "300012345600003\x03\x18"
                            "2024-03-05T09:07:00.000Z\x04\x06"
                            "115.00\x05\x05"
                            "15.00";
    // The length counts UTF-8 bytes, not letters: four Arabic letters take 8. From 128 on, a
    // leading byte tells how many length bytes follow, so 200 is 81 c8 and 300 is 82 01 2c.
    const std::vector<std::pair<QString, QByteArray>> sellers{
        {"abc", QByteArray::fromHex("0103 616263")},
        {"مطعم", QByteArray::fromHex("0108 d985d8b7d8b9d985")},
        {QString(200, 'x'), QByteArray::fromHex("0181c8") + QByteArray(200, 'x')},
        {QString(300, 'x'), QByteArray::fromHex("0182012c") + QByteArray(300, 'x')},
    };
    for (const auto& [name, record] : sellers) {
        const QString payload = ZatcaQr::build(saleTime, name, vatNumber, 115, 15);
        EXPECT_EQ(payload, QString{(record + rest).toBase64()});
        EXPECT_TRUE(ZatcaQr::states(payload, 115, 15));
    }
}

TEST(ZatcaQr, PrintsTheSignedTextOnlyWhenItStatesTheReceiptsAmounts)
{
    QStringList log;
    ZatcaQr::setLog([&](const QString& line) { log.append(line); });
    const auto printed = [](const std::optional<QString>& signedQr) {
        return ZatcaQr::forReceipt(saleTime, "abc", signedQr, vatNumber, 115, 15);
    };
    const QString own = printed(std::nullopt);
    // The amounts are compared as rounded halalas, so 115.004 agrees with 115, and the unknown
    // sixth record does not matter.
    const QString agreeing = payloadOf("0407 3131352e303034 0502 3135 0602 ff00"); // 115.004, 15 and a signature
    EXPECT_EQ(printed(agreeing), agreeing);
    // An empty signed text counts as none and is not worth a log line.
    EXPECT_EQ(printed(""), own);
    EXPECT_TRUE(log.isEmpty());

    const QStringList passedOver{
        payloadOf("0406 3131352e3031 0502 3135"),   // 115.01
        payloadOf("0403 313135"),                   // no VAT
        payloadOf("0403 313135 0502 3135 0605 00"), // cut short
        payloadOf("0484 00000003 313135 0502 3135"),
        "not Base64!",
    };
    for (const QString& text : passedOver)
        EXPECT_EQ(printed(text), own) << text.toStdString();
    // One line is logged for each text that was passed over.
    EXPECT_EQ(log.size(), passedOver.size());
    EXPECT_EQ(log.value(0),
              "ZATCA: the signed QR does not state total 115.00 / VAT 15.00 — the till QR is printed instead");
    // The logger captures a local list by reference, so it must be removed before the list goes
    // away.
    ZatcaQr::setLog({});
}

TEST(DeliveryApps, MarksUpInWholeHalalas)
{
    EXPECT_EQ(DeliveryApps::markedUp(10, 15), 11.5);
    // 9.99 times 1.125 is 11.23875, which rounds to 11.24.
    EXPECT_EQ(DeliveryApps::markedUp(9.99, 12.5), 11.24);
    EXPECT_EQ(DeliveryApps::markedUp(0.1, 5), 0.11);
    // A markup this small leaves the price as given, without even rounding 9.999 to 10.
    EXPECT_EQ(DeliveryApps::markedUp(9.999, 0.004), 9.999);
    EXPECT_EQ(DeliveryApps::markedUp(-5, 10), -5);
    EXPECT_EQ(DeliveryApps::markupText(15), "15");
    EXPECT_EQ(DeliveryApps::markupText(12.5), "12.5");
}

TEST(DeliveryApps, KeepsOnlyValidKeysMarkupsAndPrices)
{
    // Only the boolean true counts as offered, and the markups 12.345 and -1 are dropped while
    // their apps stay. An unknown key, a leading zero, a fourth digit, a trailing newline or a
    // bare number drops the whole entry.
    const auto apps = DeliveryApp::listFromJson(R"([
        {"key": "keeta", "offered": true, "markup": 1000}, {"key": "jahez", "offered": "true", "markup": 12.345},
        {"key": "app_1", "name": " Ours ", "markup": -1}, {"key": "app_999", "name": "  "},
        {"key": "courier"}, {"key": "app_01"}, {"key": "app_1000"}, {"key": "app_5\n"}, 7])"_json);
    ASSERT_TRUE(apps);
    EXPECT_EQ(json::encode(json::listOf(*apps, &DeliveryApp::toJson)),
              R"([{"key":"keeta","offered":true,"markup":1000.0},{"key":"jahez","offered":false},)"
              R"({"key":"app_1","name":" Ours ","offered":false},{"key":"app_999","name":"  ","offered":false}])");

    DeliveryApps::setListed(*apps);
    EXPECT_EQ(DeliveryApps::offered(*apps).size(), 1);
    // Names are stored as received and trimmed only when shown; a blank one gives way to a general
    // label.
    EXPECT_EQ(DeliveryApps::nameOf("app_1", "ar"), "Ours");
    EXPECT_EQ(DeliveryApps::nameOf("app_999", "en"), "Delivery app");
    EXPECT_EQ(DeliveryApps::nameOf("mrsool", "ar"), "مرسول");
    EXPECT_EQ(DeliveryApps::markupOf("keeta"), 1000);
    EXPECT_EQ(DeliveryApps::markupOf("mrsool"), 0);
    DeliveryApps::setListed({});

    // A zero price and an unknown key are both discarded, which leaves nothing to return.
    EXPECT_FALSE(DeliveryAppPrices::fromJson(R"({"apps": {"keeta": 0, "courier": 9}})"_json));
    const auto prices = DeliveryAppPrices::fromJson(R"({"all": 12, "apps": {"jahez": 14}})"_json).value();
    // An app's own price goes before the common one, which serves the apps without their own.
    EXPECT_EQ(prices.priceOn("jahez"), 14);
    EXPECT_EQ(prices.priceOn("keeta"), 12);
    EXPECT_EQ(DeliveryAppPrices::fromJson(prices.toJson()), prices);
}

} // namespace
} // namespace vantrel
