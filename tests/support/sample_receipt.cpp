/*
 * Builds fixed sample data for receipts: an order filled from a short menu, with the tax, cash and
 * QR values derived from its total, and a logo drawn in memory. The language picks the Arabic or
 * English texts for the customer and the branch.
 */
#include "support/sample_receipt.h"

#include "core/utils/zatca_qr.h"

#include <QBuffer>
#include <QPainter>

namespace vantrel::test {
namespace {

using orders::OrderItemModel;
using orders::OrderModel;

QList<OrderItemModel> dishes()
{
    // Each total is price times quantity, as in 3 × 9.5 = 28.5; the prices of options and add-ons
    // are not added on top.
    return {
        {.nameAR = "برجر لحم مشوي",
         .nameEN = "Grilled Beef Burger",
         .quantity = 2,
         .price = 34,
         .total = 68,
         .options = Json::parse(R"([{"options": [{"nameAR": "كبير", "nameEN": "Large", "price": 4}]}])"),
         .addons = Json::parse(R"([{"nameAR": "جبنة", "nameEN": "Cheese", "price": 2.5}])"),
         .notes = "بدون بصل"},
        {.nameAR = "كبسة دجاج", .nameEN = "Chicken Kabsa", .price = 32, .total = 32},
        {.nameAR = "ليمون بالنعناع", .nameEN = "Mint Lemonade", .quantity = 3, .price = 9.5, .total = 28.5},
    };
}

} // namespace

printer::ReceiptData sampleReceipt(const QString& language, int lines)
{
    const bool arabic = language == "ar";
    // This is local time, so the seconds since the epoch depend on the machine's time zone. The
    // order and the QR text both use this value and so agree.
    const QDateTime placed{{2026, 7, 3}, {13, 5}};
    OrderModel order{.id = "66a1f0c2b7e94d0012ab34cd",
                     .orderId = "1042",
                     .hasTaxes = true,
                     .paid = true,
                     .customer = orders::OrderCustomer{arabic ? "سارة الحربي" : "Sara Alharbi", "+966 55 000 1234"},
                     .time = placed.toSecsSinceEpoch(),
                     .earnedPoints = 12};
    const QList<OrderItemModel> menu = dishes();
    for (int line = 0; line < lines; ++line) {
        // The menu repeats when more lines are asked for than it has: the fourth line is the
        // burger again.
        order.items << menu[line % menu.size()];
        order.total += order.items.last().total;
    }
    const orders::VatSplit split = OrderModel::splitVat(true, order.total, orders::defaultTaxMultiplier);
    order.subtotal = split.net;
    order.taxesAmount = split.vat;
    // Rounds up to the next multiple of 50. Three lines come to 68 + 32 + 28.5 = 128.5, so 150 is
    // paid and 21.5 is given back.
    order.cashPaid = std::ceil(order.total / 50) * 50;
    order.remainingCash = *order.cashPaid - order.total;

    const QString seller = "مطعم سنابل الوادي";
    const QString vatNumber = "300000000000003";
    return {.branchAddress = arabic ? "شارع النخيل 12، الرياض" : "12 Palm Street, Riyadh",
            .branchName = arabic ? "فرع النخيل" : "Palm Branch",
            .branchPhone = "+966110000123",
            .cashierName = arabic ? "خالد" : "Khalid",
            .languageCode = language,
            .order = order,
            .qrData = ZatcaQr::build(placed, seller, vatNumber, order.total, order.taxesAmount),
            .restaurantNameAR = seller,
            .restaurantNameEN = arabic ? "" : "Sanabel Al Wadi",
            .vatNumber = vatNumber};
}

QByteArray sampleLogo()
{
    QImage logo{600, 220, QImage::Format_ARGB32};
    logo.fill(Qt::transparent);
    QPainter painter{&logo};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen{Qt::black, 12});
    painter.drawEllipse(QPoint{300, 110}, 100, 100);
    painter.setBrush(Qt::gray);
    // Angles are in sixteenths of a degree and run counter-clockwise from three o'clock: from 170
    // degrees over 200 more, which fills the lower part of the circle.
    painter.drawChord(QRect{235, 45, 130, 130}, 170 * 16, 200 * 16);
    painter.end();

    QBuffer png;
    logo.save(&png, "PNG");
    return png.data();
}

} // namespace vantrel::test
