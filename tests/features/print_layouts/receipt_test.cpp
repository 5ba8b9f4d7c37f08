/*
 * Renders the cashier receipt from sample data and checks it on two levels. The texts are read in
 * order and joined with bars, so an expected fragment such as "|#1042|PAID|" also proves that two
 * texts are neighbours. The printed picture is read back for QR codes and for the bounds of its
 * ink, which shows whether anything ran into the margins or was cut off. Most tests start from a
 * fresh sample, change a few fields and build the receipt again without its logo.
 */
#include "printing.h"

#include "core/utils/zatca_qr.h"
#include "features/orders/domain/order_texts.h"
#include "features/printer/layouts/capture.h"
#include "support/fake_clock.h"
#include "support/paper.h"
#include "support/sample_receipt.h"

namespace vantrel::printer {
namespace {

using orders::OrderModel;
using test::sampleReceipt;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The second argument is the embedLogo switch; with it off, texts and sizes do not depend on a
// logo.
PrintBlock receiptOf(const ReceiptData& data)
{
    return buildReceiptTemplate(data, false);
}

TEST(CashierReceipt, SaysEverythingInOrder)
{
    // The "Printed" row holds the current time, and the expected text reads it a second time
    // through nowSeconds(). The fake clock keeps both readings equal.
    const test::FakeClock clock;
    // The amounts agree with each other: 68.00 + 32.00 = 100.00 in total, of which 100.00 / 1.15 =
    // 86.96 is the subtotal and 13.04 the tax. Two burgers and one kabsa make 3 items.
    EXPECT_EQ(wording(receiptOf(sampleReceipt("en", 2))),
              "|Sanabel Al Wadi|Palm Branch|12 Palm Street, Riyadh  ·  0110000123"
              "|Simplified Tax Invoice · فاتورة ضريبية مبسطة|Order No.|#1042|PAID|Tax No. 300000000000003"
              "|Unique ID|66a1f0c2b7e94d0012ab34cd|Printed|" +
                  orders::formatReceiptDate(nowSeconds()).toStdString() +
                  "|Order time|03/07/2026 13:05|PICKUP|Cashier|Khalid|Customer|Sara Alharbi|Phone|055 000 1234|ITEMS"
                  "|2×|برجر لحم مشوي|Grilled Beef Burger|+ Large / كبير (+4.00)|+ Cheese / جبنة (+2.50)"
                  "|Note: بدون بصل|68.00|1×|كبسة دجاج|Chicken Kabsa|32.00"
                  "|Subtotal|86.96 SAR|VAT (15%)|13.04 SAR|Total|100.00 SAR|Payment|Cash|Items|3|Points|12"
                  "|Cash Paid|100.00 SAR|Scan to verify the invoice|Thank you for your visit|Powered by Vantrel|");
    EXPECT_THAT(wording(receiptOf(sampleReceipt("ar", 2))),
                testing::AllOf(testing::StartsWith("|مطعم سنابل الوادي|"), HasSubstr("|الإجمالي|100.00 ر.س|")));
}

TEST(CashierReceipt, FollowsTheOrder)
{
    // Each row pairs a JSON patch with the fragment it must produce. In the first networkPaid row
    // the change is 150.00 - 128.50 = 21.50, so the 9 does not count while the payment is not
    // split. The bare 1 among the custom taxes gets no row, and a kitchen number equal to the
    // order number adds no "System No." line.
    const struct {
        const char* change;
        const char* says;
    } cases[] = {
        {R"({"paid": false})", "|#1042|UNPAID|"},
        {R"({"status": "canceled"})", "|#1042|Tax No. 300000000000003|CANCELLED|"},
        {R"({"status": "returned"})", "|#1042|Tax No. 300000000000003|RETURNED|"},
        {R"({"kitchenNumber": "1042"})", "|Order No.|#1042|PAID|"},
        {R"({"kitchenNumber": "7", "menuOrderNumber": "M5"})", "|#7|System No. #M5|"},
        {R"({"orderSource": "menu"})", "|Electronic Menu Order  ·  Tax No. "},
        {R"({"type": "dine-in", "dineIn": {"floorId": 1, "tableId": 4}, "customer": null, "notes": "Quick"})",
         "|DINE-IN|Table|Floor: 1 - Table: 4|Cashier|Khalid|Notes|Quick|ITEMS|"},
        {R"({"customer": {"name": null, "phone": "+201000001234"}})", "|Khalid|Phone|+201000001234|"},
        {R"({"localTaxes": ""})", "|VAT ()|"},
        {R"({"customTaxes": [{"nameEN": "City", "value": 2}, 1], "couponDiscount": 5, "pointsDiscount": 1.5,
             "serviceFees": 3})",
         "|City|2.00 SAR|Coupon|-5.00 SAR|Points|-1.50 SAR|Service Fees|3.00 SAR|Total|"},
        {R"({"networkPaid": 9})", "|Cash Paid|150.00 SAR|Change|21.50 SAR|"},
        {R"({"paymentType": "cash-card", "networkPaid": 9})", "|Cash Paid|150.00 SAR|Card Paid|9.00 SAR|Change|"},
        {R"({"paymentType": "card", "earnedPoints": 0})", "|Card|Items|6|Points|—|Scan to verify"},
    };
    for (const auto& [change, says] : cases) {
        // A new sample for each case keeps one patch from leaking into the next.
        ReceiptData data = sampleReceipt("en");
        Json order = data.order.toJson();
        // A merge patch removes a key whose value is null and merges nested objects. "customer":
        // null therefore drops the whole customer, while a null name inside it drops just the name
        // and leaves the rest in place.
        order.merge_patch(Json::parse(change));
        data.order = OrderModel::fromJson(order);
        EXPECT_THAT(wording(receiptOf(data)), HasSubstr(says)) << change;
    }
}

TEST(CashierReceipt, AScannerReadsTheInvoiceOffThePaper)
{
    for (const char* language : {"ar", "en"}) {
        const ReceiptData data = sampleReceipt(language);
        const QStringList codes = test::readQrCodes(printed(receiptOf(data)));
        // Exactly one code must be found; the assertion also guards the call of first() below.
        ASSERT_THAT(codes, ElementsAre(data.qrData));
        // The tax is the part contained in the total: 128.50 × 15 / 115 = 16.76.
        EXPECT_TRUE(ZatcaQr::states(codes.first(), 128.5, 16.76));
    }
}

TEST(CashierReceipt, AnUntaxedOrderHasNoVatRowAndNoQrCode)
{
    ReceiptData data = sampleReceipt("en");
    // One flag governs the title, the VAT row, the QR code and the line that invites to scan it,
    // so all of them have to vanish together.
    data.order.hasTaxes = false;
    const PrintBlock receipt = receiptOf(data);
    for (const char* taxWords : {"VAT", "Tax Invoice", "Scan"})
        EXPECT_THAT(wording(receipt), Not(HasSubstr(taxWords)));
    EXPECT_THAT(test::readQrCodes(printed(receipt)), IsEmpty());
}

TEST(CashierReceipt, NothingIsClippedWithLongNamesOrAHundredLines)
{
    for (const char* language : {"ar", "en"}) {
        ReceiptData data = sampleReceipt(language, 100);
        // The two texts strain wrapping differently: this one can break at its spaces, while the
        // run of 90 letters offers no break and has to be split inside the word.
        const QString arabic = QString{"دجاج مشوي على الفحم "}.repeated(6);
        const QString unbroken(90, 'W');
        data.restaurantNameEN = data.branchAddress = data.order.id = unbroken;
        data.branchName = data.cashierName = data.footerText = arabic;
        data.order.orderId = unbroken.left(40);
        // Quantity and total are large as well, so that the number columns are strained along with
        // the names.
        data.order.items[0] = {
            .nameAR = arabic, .nameEN = unbroken, .quantity = 1200, .total = 123456, .notes = arabic};
        const PrintBlock receipt = receiptOf(data);

        const QImage paper = printed(receipt);
        const QRect ink = test::inkBounds(paper);
        EXPECT_GT(ink.height(), 10'000);
        // A letter may lean a dot or two into the margin of 12.
        EXPECT_TRUE(QRect(38 + 9, 9, 482, paper.height()).contains(ink));
        // The last ink must lie about 16 dots above the end of the layout. A capture that stopped
        // early would leave the ink far higher.
        EXPECT_NEAR(ink.bottom(), receipt.layOut({.width = receiptWidth}).size.height() - 16, 6);
        // The search is confined to the last 700 rows, which also proves that the code stands at
        // the foot of the receipt and survived the long content above it.
        EXPECT_THAT(test::readQrCodes(paper.copy(0, ink.bottom() - 700, 576, 700)), ElementsAre(data.qrData));

        // The same block must also fit a picture of 384 dots, without being built again.
        const QImage narrow = captureView(receipt, 384);
        EXPECT_TRUE(narrow.rect().adjusted(9, 9, -9, -9).contains(test::inkBounds(narrow)));
    }
}

TEST(CashierReceipt, DrawsTheLogoOnlyWhenAskedAndReadable)
{
    ReceiptData data = sampleReceipt("ar");
    // Captures data by reference, so each call sees the logo set last.
    const auto heightOf = [&](bool embedLogo) { return captureView(buildReceiptTemplate(data, embedLogo)).height(); };
    // Measured with embedding on but before a logo is set, as the height that the other cases are
    // compared with.
    const int plain = heightOf(true);
    data.logo = test::sampleLogo();
    EXPECT_EQ(heightOf(false), plain);
    EXPECT_GE(heightOf(true), plain + 130);
    // Bytes that are no image must not leave an empty gap where the logo would stand.
    data.logo = "no picture";
    EXPECT_EQ(heightOf(true), plain);
}

} // namespace
} // namespace vantrel::printer
