/*
 * Checks how drawer records are read from JSON and when a stored snapshot of a drawer may stand in
 * for the live one. The record tests pass literal JSON to the static toEntity functions and look
 * at the resulting entity or the exception. The snapshot tests build a snapshot with toSnapshot
 * and then ask about its age, its user and branch, and the balance it retains.
 */
#include "features/cash_drawer/data/cached_drawer_snapshot.h"
#include "features/cash_drawer/data/cash_drawer_models.h"
#include "support/fake_clock.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace vantrel::cash_drawer {
namespace {

Json parsed(const char* text)
{
    return json::parse(QByteArray{text});
}

TEST(DrawerRecords, ReadASparseDrawer)
{
    const auto drawer = CashDrawerModel::toEntity(parsed(R"({"_id": "d1", "timeStarted": 100.9, "amountsHidden": "true",
        "branchData": {"nameAR": "", "nameEN": "Olaya"}, "userData": "u1"})"));

    // The fraction of timeStarted is cut off, 100.9 giving 100, and a missing status reads as
    // open. The comparison holds although a branch name was read, so equality leaves the names out
    // and they are checked on their own below.
    EXPECT_EQ(drawer, (CashDrawerEntity{.id = "d1", .status = "open", .timeStarted = 100}));
    // An empty nameAR counts as absent, so nameEN is used.
    EXPECT_EQ(drawer.branchName, "Olaya");
    // Here userData is a bare id instead of an object, which is accepted but gives no name.
    EXPECT_EQ(drawer.openedByName, std::nullopt);
}

TEST(DrawerRecords, RefuseAValueOfTheWrongType)
{
    // The id is required and must be text, and a balance of "500" is refused instead of being
    // converted. A wrong type inside the nested userData fails the whole record too.
    for (const char* record : {R"({})", R"({"_id": 7})", R"({"_id": "d", "balance": "500"})",
                               R"({"_id": "d", "restaurantId": 1})", R"({"_id": "d", "userData": {"phone": 5}})"})
        EXPECT_THROW(CashDrawerModel::toEntity(parsed(record)), JsonError) << record;
    EXPECT_THROW(CashDrawerTransactionModel::toEntity(parsed(R"({"_id": "t", "cashDrawer": {}})")), JsonError);
}

TEST(DrawerRecords, ReadALedgerWithoutPagingAndAnOrderWithANumericId)
{
    const auto page = CashDrawerTransactionPage::toEntity(
        parsed(R"({"transactions": [{"_id": "t1", "user": {"_id": "u", "username": "Sami"}}, 5, {"_id": "t2"}]})"));
    // The entry 5 is not an object and is skipped without failing the page. With no paging data
    // the total is the number of entries kept, here 2.
    EXPECT_EQ(page, (CashDrawerLedgerPage{.items = {{.id = "t1"}, {.id = "t2"}}, .totalItems = 2}));
    EXPECT_EQ(page.items[0].userName, "Sami");

    const auto order =
        AttachableOrderModel::toEntity(parsed(R"({"id": 12345, "amount": 50, "remaining": 10, "networkAmount": 5})"));
    EXPECT_EQ(order.totalAmount(), 45);
    // Unlike a drawer's id, an order's id may be a number; it is held and sent back as text.
    EXPECT_EQ(json::encode(AttachableOrderModel::toAttachJson(order)), R"({"id":"12345","type":"cashier"})");
}

TEST(DrawerSnapshot, IsFreshOnItsDayOrForTwelveHours)
{
    const auto at = [](int day, int hour, int minute, int ms = 0) {
        return QDateTime{QDate{2026, 2, day}, QTime{hour, minute, 0, ms}};
    };
    EXPECT_TRUE(drawerSnapshotFresh(at(10, 0, 5), at(10, 23, 55)));
    // Exactly twelve hours still counts across midnight, and one millisecond more does not. Within
    // one day the age is irrelevant, as the 23 hours 50 minutes above show.
    EXPECT_TRUE(drawerSnapshotFresh(at(10, 13, 0), at(11, 1, 0)));
    EXPECT_FALSE(drawerSnapshotFresh(at(10, 13, 0), at(11, 1, 0, 1)));
    // The snapshot is ten minutes ahead of the clock and on another day, so it is not fresh.
    EXPECT_FALSE(drawerSnapshotFresh(at(11, 0, 5), at(10, 23, 55)));
}

TEST(DrawerSnapshot, ServesOnlyItsOwnUserAndBranch)
{
    test::FakeClock clock;
    auto snapshot = toSnapshot({.id = "d", .status = "open", .branchId = "b1"}, nowSeconds(), "u1");
    EXPECT_TRUE(snapshot.isUsableFor("b1", "u1"));
    // A caller that names no branch accepts the snapshot of any branch, but the user must still
    // match.
    EXPECT_TRUE(snapshot.isUsableFor(std::nullopt, "u1"));
    EXPECT_FALSE(snapshot.isUsableFor("b2", "u1"));
    EXPECT_FALSE(snapshot.isUsableFor("b1", "u2"));
    EXPECT_FALSE(snapshot.isUsableFor("b1", ""));

    // A snapshot that records neither user nor branch matches everyone, which leaves the status to
    // decide.
    snapshot.userId = snapshot.branchId = std::nullopt;
    EXPECT_TRUE(snapshot.isUsableFor("b2", "u2"));
    snapshot.status = "closed";
    EXPECT_FALSE(snapshot.isUsableFor("b2", "u2"));
}

TEST(DrawerSnapshot, KeepsNoBalanceOfABlindDrawer)
{
    const auto snapshot = toSnapshot({.id = "d", .status = "open", .balance = 504, .amountsHidden = true}, 0, "u1");
    // The balance is dropped when the snapshot is made, so toEntity has no 504 to give back.
    EXPECT_EQ(snapshot.balance, std::nullopt);
    EXPECT_EQ(snapshot.toEntity(), (CashDrawerEntity{.id = "d", .status = "open", .amountsHidden = true}));
}

} // namespace
} // namespace vantrel::cash_drawer
