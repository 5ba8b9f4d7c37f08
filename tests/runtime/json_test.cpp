/*
 * Checks the JSON readers, the encoder, the parser's limits and the rounding of decimals. Strict
 * readers throw a JsonError on a value of the wrong type, while lenient ones fall back, clamp or
 * give null. The encoded form is compared as text, because key order and the form of numbers are
 * part of what is checked.
 */
#include "runtime/decimal.h"
#include "runtime/json.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace vantrel::test {
namespace {

TEST(Json, StrictReadersNameTheMistypedKeyAndLenientOnesDoNotThrow)
{
    const Json record = json::parse(QString{R"({"name":5,"gone":null,"half":2.5,"huge":1e300,"whole":3.0})"});

    EXPECT_THAT([&] { json::optional<QString>(record, "name"); },
                testing::ThrowsMessage<JsonError>(testing::HasSubstr("\"name\"")));
    EXPECT_THROW(json::required<QString>(record, "gone"), JsonError);
    EXPECT_THROW(json::required<int>(record, "half"), JsonError);
    EXPECT_THROW(json::required<qint64>(record, "huge"), JsonError);
    // 3.0 has no fraction and passes as an int, unlike 2.5 above.
    EXPECT_EQ(json::required<int>(record, "whole"), 3);
    // A key that holds null takes the fallback just as a missing one would.
    EXPECT_EQ(json::valueOr<double>(record, "gone", 15), 15);
    // Too large for 64 bits, so it is clamped to the limit where the strict reader throws.
    EXPECT_EQ(json::optionalTruncated(record, "huge"), std::numeric_limits<qint64>::max());
    EXPECT_EQ(json::textOf(json::at(record, "name")), "5");
    // Looking inside a number gives null, so a chain of lookups needs no check at each step.
    EXPECT_TRUE(json::at(json::at(record, "name"), "inner").is_null());
}

TEST(Json, KeepsKeyOrderAndTheFormOfNumbers)
{
    const Json body{{"z", 500.0},
                    {"a", 500},
                    {"name", QString{"شاي"}},
                    {"none", std::optional<QString>{}},
                    {"list", QStringList{"x"}}};
    EXPECT_EQ(json::encode(body), R"({"z":500.0,"a":500,"name":"شاي","none":null,"list":["x"]})");
}

TEST(Json, RefusesWhatIsBrokenOrNestedWithoutEnd)
{
    // Empty, cut off, not valid UTF-8, and nested 100,000 deep, which has to be refused without
    // exhausting the stack.
    for (const QByteArray& text :
         {QByteArray{}, QByteArray{"{\"a\":"}, QByteArray{"\"\xff\""}, QByteArray(100'000, '[').append(100'000, ']')})
        EXPECT_THROW(json::parse(text), JsonError);
    // Brackets inside a string are no nesting, even after an escaped quote that could be mistaken
    // for its end.
    EXPECT_NO_THROW(json::parse(QByteArray{"\"\\\""}.append(1000, '[').append('"')));
}

TEST(Decimal, RoundsTheStoredValueHalfAwayFromZero)
{
    // 0.125 is exact in binary and rounds up; 2.675 is stored slightly below its written value and
    // so rounds down. A result of zero loses its minus sign.
    for (const auto& [value, text] : {std::pair{0.125, "0.13"}, {2.675, "2.67"}, {-0.125, "-0.13"}, {-0.001, "0.00"}})
        EXPECT_EQ(toFixed(value), text);
}

} // namespace
} // namespace vantrel::test
