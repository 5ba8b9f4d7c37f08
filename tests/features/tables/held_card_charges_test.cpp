/*
 * Pins how a card charge that was taken but is not yet booked is kept for its bill, and what the
 * charge says about itself. One bill key goes through hold, of and release; a single charge is
 * then checked for its total and its text trail.
 */
#include "features/tables/domain/held_card_charges.h"

#include <gtest/gtest.h>

namespace vantrel::tables {
namespace {

TEST(HeldCardCharges, OneChargePerBillUntilItIsBooked)
{
    EXPECT_EQ(HeldCardCharges::tableBill("g1", "t1"), "table-group:g1");
    EXPECT_EQ(HeldCardCharges::tableBill(std::nullopt, "t1"), "table:t1");
    // An empty group id counts as no group; otherwise unrelated tables would share one key.
    EXPECT_EQ(HeldCardCharges::tableBill("", "t1"), "table:t1");

    HeldCardCharges held;
    const QString bill = HeldCardCharges::tableBill("g1", "t1");
    EXPECT_EQ(held.release(bill), std::nullopt);
    held.hold(bill, {.transactionId = "a", .total = 45, .networkPaid = 45});
    held.hold(bill, {.transactionId = "b", .total = 45, .networkPaid = 45});
    EXPECT_EQ(held.of(bill).value().transactionId, "b");
    EXPECT_EQ(held.of("table:t1"), std::nullopt);
    EXPECT_EQ(held.release(bill).value().transactionId, "b");
    EXPECT_EQ(held.of(bill), std::nullopt);
}

TEST(HeldCardCharges, AChargeCoversOnlyItsOwnTotalAndLeavesATrail)
{
    HeldCardCharge charge{.transactionId = "txn-1", .total = 45, .networkPaid = 45};
    // Off by 0.004 still matches, but a full 0.01 either way does not.
    EXPECT_TRUE(charge.coversTotal(45.004));
    EXPECT_FALSE(charge.coversTotal(45.01));
    EXPECT_FALSE(charge.coversTotal(44.99));
    EXPECT_EQ(charge.method(), "nearpay");
    EXPECT_EQ(charge.trail(), "transactionId=txn-1 | rrn=null | networkPaid=45.0 | total=45.0");

    charge.coupon = "WELCOME10";
    charge.total = charge.networkPaid = 103.5;
    EXPECT_EQ(charge.trail(), "transactionId=txn-1 | rrn=null | networkPaid=103.5 | total=103.5 | coupon=WELCOME10");
    // Shortest text that reads back as the same double, so nothing is rounded away.
    EXPECT_EQ(shortestNumber(0.1 + 0.2), "0.30000000000000004");
}

} // namespace
} // namespace vantrel::tables
