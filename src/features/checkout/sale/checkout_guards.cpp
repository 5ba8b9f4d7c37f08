/*
 * Checks a cart before payment and answers either with a flag or with the Arabic sentence that
 * explains the block. An empty optional or false means that this check does not hold the sale up.
 * The checks are independent of each other and only read the cart.
 */
#include "features/checkout/sale/checkout_guards.h"

#include "core/utils/delivery_apps.h"
#include "core/utils/phone.h"
#include "core/utils/text.h"

#include <QRegularExpression>

namespace vantrel::checkout {
namespace {

/// Half a minute short of the server's ten, so that the code does not lapse on the way.
constexpr auto pointsCodeLife = 570s;
// The isolates keep a product name in Latin letters from disturbing the order of the Arabic
// sentence around it.
constexpr QChar firstStrongIsolate{0x2068};
constexpr QChar popIsolate{0x2069};

} // namespace

std::optional<QString> linesOffMenu(const cart::CartData& cart, const QList<menu::ProductEntity>& products)
{
    QStringList names;
    for (const cart::CartItemEntity& line : cart::linesOffMenu(cart.lines, products))
        names.append(firstStrongIsolate + pickName("ar", line.product.nameAR, line.product.nameEN).trimmed() +
                     popIsolate);
    // Two lines that show the same name are mentioned once.
    names.removeDuplicates();
    if (names.isEmpty())
        return std::nullopt;
    return "هذه الأصناف تغيّرت في المنيو: " + names.join("، ") + " — احذفها من السلة وأضفها من جديد.";
}

bool customerPhoneIncomplete(const cart::CartData& cart, const Json& branch)
{
    static const QRegularExpression phoneShape{R"(^\+[1-9]\d{7,14}$)"};
    // Plus sign, 966 and nine digits. With eight digits the number still fits the general pattern,
    // yet counts as incomplete.
    constexpr qsizetype saudiLength = 13;
    const QString typed = cart.customerPhone.value_or(QString{}).trimmed();
    if (typed.isEmpty())
        return false;
    const QString phone = PhoneHelper::toE164(typed, PhoneHelper::detectCountry(branch));
    return !phoneShape.match(phone).hasMatch() || (phone.startsWith("+966") && phone.size() < saudiLength);
}

bool pointsCodeExpired(const cart::CartRepository& cart, const QString& method)
{
    // Age matters only where verified points are really used; at exactly 570 seconds the code
    // already counts as expired.
    return cart.pointsTokenAge() >= pointsCodeLife && !DeliveryApps::isMethod(method) && cart.data().usePoints &&
           cart.data().pointsVerified;
}

std::optional<QString> couponBlock(const cart::CartData& cart, const QString& method)
{
    if (DeliveryApps::isMethod(method) || method == "pay-later" ||
        cart.couponCode.value_or(QString{}).trimmed().isEmpty())
        return std::nullopt;
    // A code without its data has no computed discount yet: either the calculation is running or
    // the coupon was never applied.
    if (!cart.couponData)
        return cart.isApplyingCoupon ? "يُعاد حساب الكوبون للأصناف الحالية — لحظة ثم ادفع."
                                     : "طبّق الكوبون أو امسحه قبل الدفع.";
    if (cart.usePoints && cart.pointsVerified)
        return "لا يُجمع الكوبون مع النقاط في طلب واحد — امسح الكوبون أو أعد تطبيقه ليحلّ محلّ النقاط.";
    return std::nullopt;
}

} // namespace vantrel::checkout
