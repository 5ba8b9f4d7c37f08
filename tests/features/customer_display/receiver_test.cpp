/*
 * Feeds encoded messages to the cubit and checks the view state each one leads to. Reading may go
 * on after `onData` returns, so `send` waits for it to end and a test can look at the state
 * straight away. `shown` gathers what the stream emits, which tells a message that was ignored
 * from one that was shown again.
 */
#include "display_messages.h"
#include "features/customer_display/presentation/cd_accent.h"
#include "features/customer_display/presentation/customer_display_cubit.h"
#include "support/async.h"

#include <gmock/gmock.h>

namespace vantrel::customer_display {
namespace {

using namespace test;
using vantrel::test::settle;
using vantrel::test::waitUntil;

class Receiver : public testing::Test {
protected:
    void send(const Json& message) { send(json::encode(message)); }
    void send(const QString& text)
    {
        cubit.onData(text);
        settle();
        waitUntil([this] { return !cubit.isReading(); }, "the message read");
    }

    CustomerDisplayCubit cubit;
    QList<CustomerDisplayViewState> shown;
    // Declared last, so it is destroyed first, while the cubit and the list its callback writes to
    // still exist.
    Subscription states = cubit.stream().listen([this](const CustomerDisplayViewState& state) { shown.append(state); });
};

TEST_F(Receiver, StartsIdleInArabicWithTheDefaultLook)
{
    const auto& idle = std::get<CdIdle>(cubit.state());
    EXPECT_EQ(idle.look, CdLook{});
    EXPECT_TRUE(idle.look.rightToLeft());
    EXPECT_EQ(idle.displayName(), "");
    EXPECT_FALSE(idle.logo);
}

TEST_F(Receiver, IgnoresMessagesThatBreakTheRules)
{
    // A valid cart of two lines comes first: the broken carts below have one line, so taking one
    // in would change the line count as well as `shown`.
    send(cart(2));
    const qsizetype before = shown.size();

    // Replaces one key of an otherwise valid cart, so that each case breaks a single rule.
    const auto with = [](const char* key, const Json& value) {
        Json message = cart(1);
        message[key] = value;
        return json::encode(message);
    };
    Json textQty = cart(1);
    textQty["lines"][0]["qty"] = "2";
    Json textName = cart(1);
    textName["lines"][0]["nameEn"] = 5;
    const QList<QString> broken{with("v", 2),
                                with("v", "1"),
                                with("lines", "none"),
                                with("type", "receipt"),
                                with("brand", "Palm"),
                                json::encode(textQty),
                                json::encode(textName),
                                "{\"v\": 1, \"type\": \"idle\"",
                                "[]"};
    for (const QString& text : broken) {
        send(text);
        EXPECT_EQ(shown.size(), before) << text.left(80).toStdString();
    }
    EXPECT_EQ(std::get<CdCart>(cubit.state()).lines.size(), 2);
}

TEST_F(Receiver, ReadsLinesInTheMessagesLanguage)
{
    Json message = cart(1, "twoColumn", "ar");
    // Fractions are cut off, not rounded: 2.9 is shown as 2.
    message["lines"][0]["qty"] = 2.9;
    // The second modifier has no name in either language and is left out, so two sent become one
    // shown.
    message["lines"][0]["modifiers"] = {{{"nameAr", "حار"}, {"nameEn", "Hot"}, {"price", 1}},
                                        {{"nameAr", ""}, {"nameEn", ""}, {"price", 0}}};
    message["lines"][0]["notes"] = nullptr;
    // Text in place of a total reads as 0 and the cart still shows, whereas text in a line's `qty`
    // gets the whole message ignored.
    message["totals"]["vat"] = "1.5";
    send(message);

    const auto& shownCart = std::get<CdCart>(cubit.state());
    ASSERT_EQ(shownCart.lines.size(), 1);
    EXPECT_EQ(shownCart.lines[0].name, "صنف 1");
    EXPECT_EQ(shownCart.lines[0].qty, 2);
    EXPECT_EQ(shownCart.lines[0].modifiers, QStringList{"حار"});
    EXPECT_FALSE(shownCart.lines[0].notes);
    EXPECT_EQ(shownCart.vat, 0);
    EXPECT_EQ(shownCart.itemLayout, "twoColumn");
    EXPECT_EQ(shownCart.displayName(), "مطعم سعفة وجمر");
}

TEST_F(Receiver, PaidTotalThatIsNoNumberReadsZero)
{
    Json paid = header("payment_success");
    paid["total"] = "45.00";
    send(paid);
    EXPECT_EQ(std::get<CdPaid>(cubit.state()).total, 0);
    // The amount rounds to zero, and its minus sign must go with it, or the customer would read
    // "-0.00".
    EXPECT_THAT(cdMoney(-0.001).toStdString(), testing::HasSubstr("0.00"));
    EXPECT_FALSE(cdMoney(-0.001).contains('-'));
}

TEST_F(Receiver, KeepsTheLogoUntilAnotherReadableOneComes)
{
    const QString red = pngBase64();
    Json idle = header("idle");
    idle["brand"] = brand(red.toStdString());
    send(idle);
    ASSERT_TRUE(std::get<CdIdle>(cubit.state()).logo);

    // None of these gives a readable picture, so the logo from the first message has to stay.
    for (const Json& logo : {Json(nullptr), Json(""), Json("not base64!"), Json("aGVsbG8=")}) {
        // The switch to Arabic makes the first of these a new state, so the logo is seen to be
        // carried over and not just left in an unchanged one.
        Json next = header("idle", "ar");
        next["brand"] = brand(logo);
        send(next);
        const auto& kept = std::get<CdIdle>(cubit.state());
        ASSERT_TRUE(kept.logo) << logo.dump();
        EXPECT_EQ(QString::fromLatin1(kept.logo->bytes.toBase64()), red);
    }
    Json missing = header("idle");
    // Here the logo key is absent altogether, and null names read as empty text.
    missing["brand"] = {{"nameAr", nullptr}, {"nameEn", nullptr}};
    send(missing);
    EXPECT_TRUE(std::get<CdIdle>(cubit.state()).logo);
    EXPECT_EQ(std::get<CdIdle>(cubit.state()).displayName(), "");
}

TEST_F(Receiver, PromotionImageGoesWithAMessageWithoutOne)
{
    Json message = cart(1);
    message["promo"]["imageBase64"] = pngBase64().toStdString();
    send(message);
    EXPECT_TRUE(std::get<CdCart>(cubit.state()).promo.image);
    // Unlike the logo, the promotion image is not remembered from the message before.
    message["promo"].erase("imageBase64");
    send(message);
    EXPECT_FALSE(std::get<CdCart>(cubit.state()).promo.image);
}

TEST_F(Receiver, EqualIdleMessagesShowOnceAndEveryCartShows)
{
    send(header("idle"));
    send(header("idle"));
    // The first message is English and so differs from the Arabic starting state; the second
    // equals the first and is not emitted.
    EXPECT_EQ(shown.size(), 1);
    send(cart(1));
    send(cart(1));
    // One idle state and two carts: a cart is emitted even when it equals the one before.
    EXPECT_EQ(shown.size(), 3);
}

TEST_F(Receiver, LongMessagesAreReadInOrder)
{
    Json big = cart(1);
    big["promo"]["imageBase64"] = pngBase64({1200, 900}).toStdString();
    // A picture of one colour compresses to little, so the title is what makes this message long.
    big["promo"]["title"] = std::string(60'000, 'x');
    Json paid = header("payment_success");
    paid["total"] = 12.5;
    // Both go in directly, because `send` would wait for the first to be read before handing over
    // the second, and the order would go untested.
    cubit.onData(json::encode(big));
    cubit.onData(json::encode(paid));
    settle();
    waitUntil([this] { return !cubit.isReading() && shown.size() == 2; }, "both messages");
    EXPECT_TRUE(std::holds_alternative<CdCart>(shown[0]));
    EXPECT_TRUE(std::holds_alternative<CdPaid>(shown[1]));
}

TEST(CdAccentTest, ReadsHexLeniently)
{
    const QColor standard = QColor::fromRgba(0xFF0E8A94);
    // The first four spell the standard colour, with or without `#`, spaces and a leading alpha.
    // The others are malformed and fall back to the same colour; the `+` is there because number
    // parsers tend to accept a sign.
    for (const char* written : {"#0E8A94", "0e8a94", "  #0e8a94 ", "#FF0E8A94", "zz", "#0E8A9", "#+E8A94"})
        EXPECT_EQ(CdAccent::fromHex(written).color(), standard) << written;
    EXPECT_EQ(CdAccent::fromHex("#2F6FED").color(), QColor::fromRgba(0xFF2F6FED));
    // With eight digits the alpha comes first: 0x80 is 128 of 255, about 0.502.
    EXPECT_NEAR(CdAccent::fromHex("#802F6FED").color().alphaF(), 0.5, 0.01);
    // Shades move the lightness only, and stay within range.
    EXPECT_NEAR(CdAccent::shade(Qt::white, 0.3).lightnessF(), 1.0, 0.001);
    // The deep shade lowers the lightness by 0.15 and keeps the hue; the tolerance leaves room for
    // rounding.
    EXPECT_NEAR(CdAccent{standard}.deep().lightnessF(), standard.lightnessF() - 0.15, 0.01);
    EXPECT_NEAR(CdAccent{standard}.deep().hslHueF(), standard.hslHueF(), 0.01);
}

} // namespace
} // namespace vantrel::customer_display
