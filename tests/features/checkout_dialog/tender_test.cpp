/*
 * Checks the sums behind paying: whether the typed amounts cover a total, what is left for the
 * card, and which round cash amounts are offered. Amounts go in as text, so empty and malformed
 * input are cases too.
 */
#include "features/checkout/presentation/dialog/tender.h"

#include "runtime/decimal.h"

#include <gtest/gtest.h>

namespace vantrel::checkout {
namespace {

TEST(Tender, IsJudgedAgainstTheTotalInHalalas)
{
    // The two results differ for fields not yet filled in: an empty "cash-card" is insufficient
    // but gives no warning.
    const struct {
        QString method, cash, card;
        bool insufficient, warns;
    } cases[] = {
        {"cash", "", "", false, false},          {"cash", "100", "", false, false},
        {"cash", "99.99", "", true, true},       {"cash", "99.995", "", true, true},
        {"cash", "1.0.0", "", true, true},       {"cash-card", "", "", true, false},
        {"cash-card", "30", "70", false, false}, {"cash-card", "", "99", true, true},
        {"delivery-app", "", "", true, false},   {"keeta", "", "", false, false},
        {"card", "1", "", false, false},         {"pay-later", "1", "", false, false},
    };
    for (const auto& [method, cash, card, insufficient, warns] : cases) {
        SCOPED_TRACE((method + ' ' + cash + '/' + card).toStdString());
        const Tender tender{cash, card};
        // 100.004 counts as 100.00, so 30 + 70 covers it, while 99.995 must not be rounded up to
        // it.
        EXPECT_EQ(tender.isInsufficient(method, 100.004), insufficient);
        EXPECT_EQ(tender.fallsShort(method, 100.004), warns);
    }
}

TEST(Tender, TheFilledInRestAlwaysCoversATotalThatEndsInHalfAHalala)
{
    for (int halfHalalas = 2001; halfHalalas < 20000; halfHalalas += 2) {
        // Odd numerators end in half a halala: 2001 / 200 is 10.005. The rest and the total must
        // round alike, or the filled-in amount would fall short.
        const double total = halfHalalas / 200.0;
        ASSERT_FALSE((Tender{"10", toFixed(restOf(total, 10))}).isInsufficient("cash-card", total)) << total;
    }
    EXPECT_EQ(restOf(100, 120), 0);
}

TEST(Tender, QuickAmountsAreTheNextRoundOnes)
{
    using Amounts = QList<double>;
    // These fit rounding up to 10, 50, 100, 500 and 1000, without repeats or the total itself,
    // four at most: 250 is already a multiple of 10 and 50, so 300 comes first.
    EXPECT_EQ(quickCashAmounts(37.5), (Amounts{40, 50, 100, 500}));
    EXPECT_EQ(quickCashAmounts(40), (Amounts{50, 100, 500, 1000}));
    EXPECT_EQ(quickCashAmounts(250), (Amounts{300, 500, 1000}));
    EXPECT_EQ(quickCashAmounts(1234.5), (Amounts{1240, 1250, 1300, 1500}));
    EXPECT_TRUE(quickCashAmounts(1000).isEmpty());
    EXPECT_TRUE(quickCashAmounts(0).isEmpty());
}

} // namespace
} // namespace vantrel::checkout
