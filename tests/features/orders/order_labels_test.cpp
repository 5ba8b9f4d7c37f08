/*
 * Pins the words that stand for an order's payment, progress, source and refused payment change.
 * Functions that return a text object are called with `()` and compared with `tr(key)()`, so those
 * checks hold in whichever language is active. The chip tests build the real widget and read its
 * accessible name or, once laid out, the widths of its two parts.
 */
#include "features/orders/presentation/order_labels.h"
#include "features/orders/presentation/order_source_chip.h"
#include "support/async.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace vantrel::orders {
namespace {

TEST(OrderLabels, PaymentCodes)
{
    EXPECT_EQ(orderPaymentLabel("network", "ar"), "شبكة");
    EXPECT_EQ(orderPaymentLabel("cash-card", "fr"), "Cash + Card");
    EXPECT_EQ(orderPaymentLabel("keeta", "en"), "Keeta");
    // These codes come back as they are, even for Arabic.
    for (const char* bare : {"nearpay", "prepaid", "voucher"})
        EXPECT_EQ(orderPaymentLabel(bare, "ar"), bare);
    // A text starting with "payment" would be a translation key such as `paymentOther` reaching
    // the screen.
    for (const char* code : {"pay-later", "cash", "card", "network", "cash-card", "nearpay", "prepaid", "voucher"})
        EXPECT_FALSE(orderPaymentMethodText(code)().startsWith("payment")) << code;
    EXPECT_EQ(orderPaymentMethodText("voucher")(), tr("paymentOther")());

    OrderModel order{.paymentType = "card", .menuPaymentMethod = "cash-on-delivery"};
    EXPECT_EQ(orderDisplayPaymentType(order), "card");
    // Only the source changes, yet the menu method now wins over "card", and "cash-on-delivery" is
    // shortened to "cash".
    order.orderSource = "menu";
    EXPECT_EQ(orderDisplayPaymentType(order), "cash");
}

TEST(OrderLabels, TheFirstKnownMarkerExplainsARefusedChange)
{
    // `already_paid` decides although `not_enabled` stands before it in the text.
    EXPECT_EQ(paymentChangeErrorMessage("not_enabled, already_paid")(), tr("paymentChangeAlreadyPaid")());
    EXPECT_EQ(paymentChangeErrorMessage("NOT_SUPPORTED_IN_DELIVERY")(), tr("paymentChangeNotInDelivery")());
    EXPECT_EQ(paymentChangeErrorMessage("")(), tr("paymentChangeFailed")());
}

TEST(OrderLabels, HandingOverIsNamedByTheOrdersType)
{
    EXPECT_EQ(orderProgressLabelKey({.type = "delivery"}, "received"), "delivered");
    EXPECT_EQ(orderProgressLabelKey({.type = "dine-in"}, "delivered"), "receivedStatus");
    EXPECT_EQ(orderProgressLabelKey({}, "finished"), "finished");
}

TEST(OrderLabels, TheChipShowsOnlyWhatIsKnown)
{
    const auto spoken = [](const Node& chip) { return chip.widget()->accessibleName(); };
    // An unknown type or source is left out of the spoken name, while the known half stays.
    EXPECT_EQ(spoken(OrderSourceChip{"cashier", "drone"}), tr("cashier")());
    EXPECT_EQ(spoken(OrderSourceChip{"held", "delivery"}), tr("typeDelivery")());
    EXPECT_EQ(spoken(OrderSourceChip::of({.type = "receiving", .orderSource = "menu"})),
              (tr("menu") + " " + tr("typePickup"))());
    EXPECT_FALSE((OrderSourceChip{std::nullopt, std::nullopt}));
}

TEST(OrderLabels, InATightChipTheTypeGivesWayBeforeTheSource)
{
    const OrderSourceChip chip{"menu", "delivery"};
    QWidget* const widget = chip.widget();
    const auto* source = widget->findChild<QWidget*>("source");
    const auto* type = widget->findChild<QWidget*>("type");
    // At its hinted size the chip gives both parts their full width, so these are the widths to
    // compare with.
    widget->resize(widget->sizeHint());
    widget->show();
    test::settle();
    const int sourceWidth = source->width();
    const int typeWidth = type->width();

    // Half the type's width is less than the type can give up, so the source must keep every dot
    // and the type must stay visible.
    widget->resize(widget->width() - typeWidth / 2, widget->height());
    test::settle();
    EXPECT_EQ(source->width(), sourceWidth);
    EXPECT_LT(type->width(), typeWidth);
    EXPECT_GT(type->width(), 0);
}

} // namespace
} // namespace vantrel::orders
