/*
 * Maps the codes of payment, type, status and progress to labels, icons and colours. Payments and
 * types are looked up in two constant tables, with a fallback for a code that is not listed.
 * Delivery apps are not in the payment table, so the payment functions ask DeliveryApps before
 * they search it. Status and progress are plain comparisons.
 */
#include "features/orders/presentation/order_labels.h"

#include "core/utils/delivery_apps.h"

#include <algorithm>

namespace vantrel::orders {
namespace {

// The two icons serve the outlined and the filled set. The Arabic and English words are set
// together or not at all, because orderPaymentLabel tests only the English one before it returns
// either.
struct PaymentLook {
    const char* code;
    const char* key;
    Icons outlined;
    Icons filled;
    const char* arabic = nullptr;
    const char* english = nullptr;
};

// Stands in for any code missing from the table. Its words stay null, which makes
// orderPaymentLabel return the raw code.
constexpr PaymentLook otherPayment{"", "paymentOther", Icons::accountBalanceWalletOutlined, Icons::attachMoney};

constexpr PaymentLook payments[] = {
    {"pay-later", "paymentPaidLater", Icons::schedule, Icons::schedule},
    {"cash", "paymentCash", Icons::paymentsOutlined, Icons::money, "نقدي", "Cash"},
    {"card", "paymentCard", Icons::creditCard, Icons::creditCard, "بطاقة", "Card"},
    {"network", "paymentNetwork", Icons::creditCard, Icons::pointOfSale, "شبكة", "Network"},
    {"cash-card", "paymentCashCard", Icons::accountBalanceWalletOutlined, Icons::payment, "نقدي + بطاقة",
     "Cash + Card"},
    {"nearpay", "paymentNearpay", Icons::creditCard, Icons::attachMoney},
    {"prepaid", "paymentPrepaid", Icons::accountBalanceWalletOutlined, Icons::attachMoney},
};

// The reference points to one of the constants above, so callers may keep it.
const PaymentLook& paymentLookOf(const QString& code)
{
    const auto found = std::ranges::find_if(payments, [&](const PaymentLook& look) { return code == look.code; });
    return found == std::end(payments) ? otherPayment : *found;
}

struct TypeLook {
    const char* code;
    const char* key;
    Icons icon;
};

// Gives null for an absent or unknown type: an empty optional equals none of the codes. The table
// is static because the returned pointer must outlive the call.
const TypeLook* typeLookOf(const std::optional<QString>& type)
{
    static constexpr TypeLook types[] = {
        {"pickup", "typePickup", Icons::shoppingBag},       {"receiving", "typePickup", Icons::shoppingBag},
        {"internal", "typeInternal", Icons::restaurant},    {"delivery", "typeDelivery", Icons::deliveryDining},
        {"dine-in", "dineInOrder", Icons::tableRestaurant},
    };
    const auto found = std::ranges::find_if(types, [&](const TypeLook& look) { return type == look.code; });
    return found == std::end(types) ? nullptr : found;
}

} // namespace

QString orderPaymentLabel(const QString& code, const QString& languageCode)
{
    if (code == "pay-later")
        return tr("paymentPaidLater");
    if (DeliveryApps::isApp(code))
        return DeliveryApps::nameOf(code, languageCode);
    const PaymentLook& look = paymentLookOf(code);
    // "card" has words and gives "Card" or "بطاقة"; "nearpay" is in the table without words, so it
    // comes back as "nearpay", as an unlisted code does.
    if (!look.english)
        return code;
    return languageCode == "ar" ? look.arabic : look.english;
}

Text orderPaymentMethodText(const QString& code)
{
    // The app's name is wrapped in a function, so the language is read when the text is asked for
    // and not when it is made.
    if (DeliveryApps::isApp(code))
        return [code] { return DeliveryApps::nameOf(code, languageCode()); };
    return tr(paymentLookOf(code).key);
}

Icons orderPaymentMethodIcon(const QString& code)
{
    return DeliveryApps::isApp(code) ? Icons::deliveryDiningOutlined : paymentLookOf(code).outlined;
}

Icons orderPaymentIcon(const QString& code)
{
    return DeliveryApps::isApp(code) ? Icons::deliveryDining : paymentLookOf(code).filled;
}

QString orderDisplayPaymentType(const OrderModel& order)
{
    // Only an online order is asked for its swap method; without one it shows its payment type
    // like other orders.
    return order.orderSource == "menu" ? order.swapMethod().value_or(order.paymentType) : order.paymentType;
}

Text paymentChangeErrorMessage(const QString& error)
{
    // The error is searched for a known part, whatever its case: "payment_not_enabled" finds
    // NOT_ENABLED. The first match wins, and a text with no known part gets the general message.
    const QString text = error.toUpper();
    if (text.contains("ALREADY_PAID"))
        return tr("paymentChangeAlreadyPaid");
    if (text.contains("NOT_CHANGEABLE"))
        return tr("paymentChangeNotChangeable");
    if (text.contains("NOT_ENABLED"))
        return tr("paymentChangeNotEnabled");
    if (text.contains("NOT_SUPPORTED_IN_DELIVERY"))
        return tr("paymentChangeNotInDelivery");
    return tr("paymentChangeFailed");
}

std::optional<QString> orderTypeKey(const std::optional<QString>& type)
{
    // "pickup" and "receiving" share one key, so they read the same on screen.
    const TypeLook* look = typeLookOf(type);
    return look ? std::optional<QString>{look->key} : std::nullopt;
}

Icons orderTypeIcon(const std::optional<QString>& type)
{
    const TypeLook* look = typeLookOf(type);
    return look ? look->icon : Icons::receipt;
}

QString orderProgressLabelKey(const OrderModel& order, const QString& stage)
{
    // Other stages serve as their own label key. These two follow the order's type instead:
    // "received" on a delivery gives "delivered", and "delivered" on a pickup gives
    // "receivedStatus".
    if (stage != "delivered" && stage != "received")
        return stage;
    return order.type == "delivery" ? "delivered" : "receivedStatus";
}

// Compares the exact lower-case status. orderStatusIcon tests the same three words, so a new
// status needs a case in both to keep colour and icon in step.
Color orderStatusColor(const QString& status)
{
    if (status == "accepted")
        return AppColors::success;
    if (status == "returned")
        return AppColors::danger;
    if (status == "cancelled")
        return AppColors::mutedText;
    return AppColors::info;
}

Icons orderStatusIcon(const QString& status)
{
    if (status == "accepted")
        return Icons::checkCircle;
    if (status == "returned")
        return Icons::undo;
    if (status == "cancelled")
        return Icons::cancel;
    return Icons::info;
}

} // namespace vantrel::orders
