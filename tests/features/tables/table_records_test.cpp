/*
 * Checks how table data from the server is read and how a payment's invoice is held against what
 * was charged. Sessions and floors are parsed from deliberately untidy JSON to show what is
 * tolerated and what throws. The receipt tests feed invoices through paidWith into the cross-check
 * and into the receipt that is built when the bill itself has no lines.
 */
#include "features/printer/domain/printer_logger.h"
#include "features/tables/data/table_receipt.h"
#include "features/tables/domain/floors.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace vantrel::tables {
namespace {

using namespace orders;

tables::TablePaymentResult paidWith(const char* invoice)
{
    return tables::TablePaymentResult::fromJson({{"success", true}, {"invoice", Json::parse(invoice)}});
}

TEST(TableSessionModel, LeavesOutEndedRoundsAndReadsFiguresLeniently)
{
    // The cancelled round drops out, leaving two orders with 1 + 2 = 3 items. Figures sent as text
    // are read, and an occupiedAt that is an object becomes empty.
    const auto bill = tables::TableSessionModel::fromJson(Json::parse(R"({"table": {"_id": "t1", "number": 4,
        "floor": {"_id": "f1", "number": 2}, "chairsCount": "6", "occupiedAt": {}, "grandTotal": "123.50",
        "orders": [{"items": [{}]}, {"status": "CANCELLED", "items": [{}]}, {"items": [{}, {}]}]}})"));

    EXPECT_EQ(std::tuple(bill.floorId, bill.floorNumber, bill.number), std::tuple("f1", "2", "4"));
    EXPECT_EQ(std::tuple(bill.chairsCount, bill.occupiedAt, bill.grandTotal), std::tuple(6, std::nullopt, 123.5));
    EXPECT_EQ(bill.orders.size(), 2);
    EXPECT_EQ(bill.allItems().size(), 3);
    // Here an occupied flag that is not a boolean throws, whereas the floors below read the same
    // "yes" as false.
    EXPECT_THROW(tables::TableSessionModel::fromJson(Json::parse(R"({"table": {"occupied": "yes"}})")), JsonError);
}

TEST(Floors, ReadLenientlyAndKeepWhatWasSent)
{
    // The entry that is no object is skipped, so three tables remain, one of them without an id. A
    // group id of one space counts as no open bill.
    const Json sent = Json::parse(R"([{"_id": 7, "number": 1, "extra": "kept", "tables": [
        {"_id": "t1", "number": 4, "chairsCount": "6", "occupied": "yes", "occupiedAt": "1700", "currentGroupId": " "},
        "not a table",
        {"_id": "t2", "number": "4A", "occupied": true, "currentGroupId": "g1"},
        {"number": 9}]},
        {"_id": "f2", "tables": null}])");
    const Floors floors = floorsFromJson(sent);

    ASSERT_EQ(floors.size(), 2);
    EXPECT_EQ(floors[0].id, "7");
    ASSERT_EQ(floors[0].tables.size(), 3);
    const Table& first = floors[0].tables[0];
    EXPECT_EQ(std::tuple(first.number, first.chairsCount, first.occupied, first.occupiedAt, first.hasOpenBill()),
              std::tuple("4", 6, false, 1700, false));
    EXPECT_TRUE(floors[0].tables[1].hasOpenBill());
    EXPECT_TRUE(floors[1].tables.isEmpty());

    EXPECT_EQ(findTable(floors, "7", "t2"), &floors[0].tables[1]);
    EXPECT_EQ(findTable(floors, "7", ""), nullptr) << "a table without an id is found by none";
    EXPECT_EQ(findFloor(floors, std::nullopt), nullptr);
    // Even the skipped entry and the unknown "extra" key come back, which the parsed fields alone
    // could not provide.
    EXPECT_EQ(json::toBytes(floorsToJson(floors)), json::toBytes(sent)) << "what was sent is kept as it came";
    // Unlike a bad table, a bad floor fails the whole list.
    EXPECT_THROW(floorsFromJson(Json::parse(R"([{"_id": "f1"}, 3])")), JsonError);
}

TEST(TableReceipt, AnInvoiceThatBooksAnotherAmountIsLoggedAndBeyondAHalalaReported)
{
    struct Case {
        const char* invoice;
        bool logged;
        std::optional<double> reported;
    };
    // Charged is 100. 99.996 is within tolerance, 99.99 is logged, and 99.98 is reported as well.
    // 115 less 10 and 5 gives 100. A baseSubtotal of 100 with 15 off also agrees, which fits 15%
    // tax on top: 115 - 15. A mismatch found through baseSubtotal is logged but not reported.
    const Case cases[]{
        {R"({"grandTotal": 99.996})", false, {}},
        {R"({"total": 115, "couponDiscount": 10, "pointsDiscount": "5"})", false, {}},
        {R"({"grandTotal": 99.99})", true, {}},
        {R"({"grandTotal": 99.98})", true, 99.98},
        {R"({"baseSubtotal": 100, "couponDiscount": 15})", false, {}},
        {R"({"baseSubtotal": 50})", true, {}},
        {"null", false, {}},
    };
    auto& log = printer::PrinterLogger::instance();
    for (const auto& [invoice, logged, reported] : cases) {
        // The log is shared by all cases, so a line left by an earlier one would count for the
        // next.
        log.clear();
        EXPECT_EQ(crossCheckInvoice(paidWith(invoice), {}, 100), reported) << invoice;
        EXPECT_EQ(log.logsAsText().contains("TABLE RECEIPT: charged 100.000"), logged) << invoice;
    }
}

TEST(TableReceipt, TheInvoiceStandsInForABillWithoutLines)
{
    const tables::TablePayment split{.paymentType = "cash-card", .cashPaid = 15, .networkPaid = 100, .total = 115};

    // The bill has no orders, so the line comes from the invoice: 115 less 15 tax leaves 100, and
    // 15 cash plus 100 card leaves no change.
    const auto receipt = receiptOrderOf(paidWith(R"({"taxes": 15, "items": [{}]})"), {.number = "4"}, split).value();

    EXPECT_EQ(std::tuple(receipt.subtotal, receipt.taxesAmount, receipt.total), std::tuple(100, 15, 115));
    EXPECT_EQ(std::tuple(receipt.cashPaid, receipt.networkPaid, receipt.remainingCash), std::tuple(15, 100, 0));
    EXPECT_EQ(receipt.tableLabel(), "4");
    for (const char* useless : {"null", R"({"items": []})", R"({"items": "none"})"})
        EXPECT_EQ(receiptOrderOf(paidWith(useless), {}, split), std::nullopt) << useless;
}

} // namespace
} // namespace vantrel::tables
