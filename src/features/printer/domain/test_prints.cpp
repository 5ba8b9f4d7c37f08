/*
 * Supplies fixed sample data for the test prints, so they need no real order. The order's amounts
 * agree with each other, and only its time and the label's time are read from the clock.
 */
#include "features/printer/domain/test_prints.h"

#include "runtime/clock.h"

namespace vantrel::printer {
namespace {

Json choice(const char* nameAR, const char* nameEN, double price)
{
    return {{"nameAR", nameAR}, {"nameEN", nameEN}, {"price", price}};
}

orders::OrderItemModel burger()
{
    const Json size = {
        {"nameAR", "الحجم"},
        {"nameEN", "Size"},
        {"options", Json::array({choice("كبير", "Large", 5.0)})},
    };
    // The total is quantity times price, 2 × 25 = 50; the 5 of the size and the 3 of the cheese do
    // not enter it.
    return {
        .nameAR = "برجر لحم",
        .nameEN = "Beef Burger",
        .quantity = 2,
        .price = 25,
        .total = 50,
        .options = Json::array({size}),
        .addons = Json::array({choice("جبنة إضافية", "Extra Cheese", 3.0)}),
    };
}

orders::OrderItemModel cola()
{
    return {.nameAR = "كولا", .nameEN = "Cola", .quantity = 1, .price = 5, .total = 5, .notes = "بارد"};
}

} // namespace

orders::OrderModel buildTestOrder()
{
    // The lines give 50 + 5 = 55, the 15% tax adds 8.25 for 63.25, and 70 in cash leaves 6.75.
    // Change these together.
    return {
        .id = "test_001",
        .orderId = "999",
        .items = {burger(), cola()},
        .subtotal = 55,
        .total = 63.25,
        .hasTaxes = true,
        .taxesAmount = 8.25,
        .localTaxes = "15%",
        .status = "accepted",
        .paymentType = "cash",
        .paid = true,
        .cashPaid = 70,
        .remainingCash = 6.75,
        .type = "pickup",
        .customer = orders::OrderCustomer{.name = "عميل تجريبي", .phone = "500000000"},
        .time = nowSeconds(),
        .orderSource = "cashier",
    };
}

ReceiptData testReceiptOf(orders::OrderModel order)
{
    // The sample order is taxed, so the receipt shows qrData as a code. The logo and footer text
    // stay empty, which leaves the default thanks.
    return {
        .branchAddress = "شارع التجربة، حي المثال",
        .branchName = "الفرع الرئيسي",
        .branchPhone = "0500000000",
        .cashierName = "سالم",
        .languageCode = "ar",
        .order = std::move(order),
        .qrData = "https://example.com/invoice/999",
        .restaurantNameAR = "مطعم تجريبي",
        .vatNumber = "300000000000003",
    };
}

StickerLabel testSticker()
{
    return {.customerName = "سارة", .productName = "برجر لحم", .notes = "بدون بصل، صوص إضافي", .time = now()};
}

} // namespace vantrel::printer
