/*
 * Checks the payment form of a table bill: whether the typed amounts suffice, how the cash and
 * card fields of a split fill each other, and what is finally booked. The amounts go in as typed
 * text beside the bill's total, and bookingOf turns them into figures, a payment type or a
 * refusal.
 */
#include "features/tables/domain/table_tender.h"

#include <gtest/gtest.h>

namespace vantrel::tables {
namespace {

TEST(TableTender, ShortPaymentsAndTheFieldsThatFillEachOther)
{
    struct Case {
        TableTender tender;
        bool insufficient;
        bool warns;
    };
    // Blank cash means the exact total, so it is enough. A split with both fields blank is
    // insufficient but gives no warning, since nothing has been typed yet. With a charge held, 30
    // in cash passes although the card field is blank.
    const Case cases[] = {
        {{.method = "cash", .total = 100}, false, false},
        {{.method = "cash", .cashText = "99.99", .total = 100}, true, true},
        {{.method = "cash", .cashText = "150", .total = 100}, false, false},
        {{.method = "cash-card", .total = 100}, true, false},
        {{.method = "cash-card", .cashText = "30", .cardText = "70.00", .total = 100}, false, false},
        {{.method = "cash-card", .cashText = "30", .total = 100}, true, true},
        {{.method = "cash-card", .cashText = "30", .total = 100, .chargeHeld = true}, false, false},
        {{.method = "card", .total = 100}, false, false},
    };
    for (const auto& [tender, insufficient, warns] : cases) {
        EXPECT_EQ(tender.isPaymentInsufficient(), insufficient)
            << tender.method.toStdString() << " " << tender.cashText.toStdString();
        EXPECT_EQ(tender.showsShortWarning(), warns)
            << tender.method.toStdString() << " " << tender.cashText.toStdString();
    }

    // 103.5 - 30 = 73.50 replaces the 85 typed before, and 103.5 - 73.50 gives 30.00 the other
    // way.
    TableTender split{.method = "cash-card", .cashText = " 30 ", .cardText = "85", .total = 103.5};
    EXPECT_EQ(split.cardFromCash(), "73.50");
    split.cardText = "73.50";
    EXPECT_EQ(split.cashFromCard(), "30.00");
    // More cash than the total leaves the card field blank, not negative.
    split.cashText = "110";
    EXPECT_EQ(split.cardFromCash(), "");
    EXPECT_EQ(TableTender({.method = "cash", .cardText = "5", .total = 10}).cardFromCash(), "5") << "only a split";
}

TEST(TableTender, WhatEachMethodBooks)
{
    struct Case {
        TableTender tender;
        TenderBooking expected;
    };
    // Unreadable cash text falls back to the total, while 50.005 is booked unrounded. In a split,
    // 73.499 is booked as 73.5, so both parts add up to 103.5. Cash of 110 with nothing on the
    // card becomes a plain cash payment, and a split without cash is refused.
    const Case cases[] = {
        {{.method = "cash", .total = 43.25}, {.cashPaid = 43.25, .paymentType = "cash"}},
        {{.method = "cash", .cashText = "abc", .total = 43.25}, {.cashPaid = 43.25, .paymentType = "cash"}},
        {{.method = "cash", .cashText = "50.005", .total = 43.25}, {.cashPaid = 50.005, .paymentType = "cash"}},
        {{.method = "card", .total = 43.25}, {.paymentType = "card"}},
        {{.method = "nearpay", .total = 43.25}, {.networkPaid = 43.25, .paymentType = "card", .onTerminal = true}},
        {{.method = "cash-card", .cashText = "30", .cardText = "73.499", .total = 103.5},
         {.cashPaid = 30, .networkPaid = 73.5, .paymentType = "cash-card"}},
        {{.method = "cash-card", .cashText = "110", .cardText = "0", .total = 103.5},
         {.cashPaid = 110, .paymentType = "cash"}},
        {{.method = "cash-card", .cardText = "103.5", .total = 103.5},
         {.paymentType = "cash-card", .refusal = "cashCardNeedsCash"}},
        {{.method = "keeta", .total = 10}, {.paymentType = "keeta"}},
    };
    for (const auto& [tender, expected] : cases)
        EXPECT_EQ(bookingOf(tender), expected) << tender.method.toStdString() << " " << tender.cardText.toStdString();
}

} // namespace
} // namespace vantrel::tables
