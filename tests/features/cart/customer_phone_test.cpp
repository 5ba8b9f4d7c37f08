/*
 * Feeds whole and partial phone numbers to the formatter and checks that the country prefix is
 * dropped and the rest is grouped in threes.
 */
#include "features/cart/presentation/customer_phone.h"

#include "support/printers.h"

#include <gtest/gtest.h>

namespace vantrel::cart {
namespace {

TEST(PhoneGroupFormatter, KeepsTheLocalDigitsInGroupsOfThree)
{
    const PhoneGroupFormatter saudi{9, "966"};
    for (const char* typed : {"501234567", "0501234567", "966501234567", "+966 50 123 4567", "00966501234567",
                              "+9660501234567", "٠٥٠١٢٣٤٥٦٧", "501 234 5678"})
        EXPECT_EQ(saudi.formatEditUpdate(typed), "501 234 567") << typed;

    // The leading zero stays while the digits still fit: four typed digits are fewer than the nine
    // allowed.
    EXPECT_EQ(saudi.formatEditUpdate("0501"), "050 1");
    EXPECT_EQ(saudi.formatEditUpdate("abc"), "");
    EXPECT_EQ((PhoneGroupFormatter{10, "20"}.formatEditUpdate("01012345678")), "101 234 567 8");
}

} // namespace
} // namespace vantrel::cart
