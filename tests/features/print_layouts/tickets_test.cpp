/*
 * Checks the kitchen tickets and the sticker label, first by their texts in reading order and then
 * by the ink of their pictures. The label goes further than the tickets: it is encoded for the
 * printer and decoded again, so its bounds are measured on what the device would print.
 */
#include "printing.h"

#include "features/printer/data/encoding/tspl_label.h"
#include "features/printer/layouts/capture.h"
#include "features/printer/layouts/kitchen_ticket.h"
#include "features/printer/layouts/sticker_label.h"
#include "support/paper.h"
#include "support/sample_receipt.h"

namespace vantrel::printer {
namespace {

TEST(KitchenTicket, AFullTicketListsWhatToMakeAndHowItLeaves)
{
    orders::OrderModel order = test::sampleReceipt("en").order;
    // The ticket still says #1042, so the kitchen number does not replace the order number here as
    // it does on the cashier receipt.
    order.kitchenNumber = "7";
    order.orderSource = "held";
    order.paymentType = "jahez";
    order.dineIn = Json::parse(R"({"floorId": 1, "tableId": 4})");
    EXPECT_EQ(wording(buildKitchenFullTicketTemplate(order.items.first(2), "en", order, "Cashier")),
              "|KITCHEN · KITCHEN|Order|#1042|13:05|03/07/2026|Customer|Sara Alharbi"
              "|2×|Grilled Beef Burger|برجر لحم مشوي|• Large / كبير    + Cheese / جبنة|📝 بدون بصل"
              "|1×|Chicken Kabsa|كبسة دجاج|Pickup|Held order|Jahez · جاهز|Cashier|Floor: 1 - Table: 4|");
}

TEST(KitchenTicket, ACardHoldsOneLine)
{
    orders::OrderModel order = test::sampleReceipt("ar").order;
    // Without a customer the ticket prints a placeholder for the name instead of leaving out the
    // row. The item has just an English name, which stands in for the Arabic one.
    order.customer.reset();
    EXPECT_EQ(wording(buildKitchenTicketTemplate({.nameEN = "Tea"}, "ar", order, "الكاشير")),
              "|KITCHEN · المطبخ|طلب|#1042|13:05|03/07/2026|العميل|بدون اسم|1×|Tea|استلام|الكاشير|");
}

TEST(KitchenTicket, ACardWithEndlessNotesPrintsToItsEnd)
{
    // The line breaks force 100 separate lines, whatever the width of the paper.
    const orders::OrderItemModel item{.nameAR = "شاي", .notes = QString{"بدون سكر\n"}.repeated(100)};
    const PrintBlock card = buildKitchenTicketTemplate(item, "ar", test::sampleReceipt("ar").order, "الكاشير");
    const int height = card.layOut({.width = receiptWidth}).size.height();
    EXPECT_GT(height, 3000);
    // Ink close to the end of the layout shows that the last note was drawn and the picture not
    // cut short.
    EXPECT_NEAR(test::inkBounds(printed(card)).bottom(), height - 16, 6);
}

TEST(StickerLabel, StaysOnTheLabelHoweverLongItsTexts)
{
    const QDateTime time{{2026, 7, 3}, {19, 5}};
    EXPECT_EQ(wording(buildStickerLabel({"ريم", "برجر", "حار", time})), "|ريم|3/7/2026 19:05|برجر|حار|");

    const QString endless = QString{"برجر لحم "}.repeated(40);
    // The renderer demands a callback that takes a text; this one ignores it.
    const PrintRenderer renderer{[](const QString&) {}};
    const auto image = renderer.captureLabel(buildStickerLabel({endless, endless, endless, time}));
    const auto job = virtual_printer::decode(encodeTsplLabel(image.value()));
    // Asserted before the picture is used, since overlong texts must not spill onto a second
    // label.
    ASSERT_EQ(job.summary(), "TSPL, 1 page, 0 cuts, 0 drawer pulses");
    EXPECT_EQ(image->size(), labelSize);
    // Ink has to stay within columns 8 to 311 and rows 8 to 231.
    EXPECT_TRUE(QRect(8, 8, 304, 224).contains(test::inkBounds(job.picture())));
}

} // namespace
} // namespace vantrel::printer
