/*
 * Maps payment types to the server's codes and back through one table, and narrows a split tender
 * by its amounts.
 */
#include "core/utils/payment_type.h"

#include "core/utils/enum_names.h"

namespace vantrel {
namespace {

// Position is the lookup key, so cashCard, the third member, gives "cash-card".
constexpr EnumNames<PaymentType, 5> codes{{"cash", "card", "cash-card", "nearpay", "pay-later"}};

} // namespace

QString apiCode(PaymentType type)
{
    return codes.nameOf(type);
}

std::optional<PaymentType> paymentTypeFromApi(const QString& code)
{
    return codes.find(code);
}

QString tenderedPaymentType(const QString& type, double cardAmount, double cashAmount)
{
    if (paymentTypeFromApi(type) != PaymentType::cashCard)
        return type;
    if (cardAmount <= 0 && cashAmount > 0)
        return apiCode(PaymentType::cash);
    if (cashAmount <= 0 && cardAmount > 0)
        return apiCode(PaymentType::card);
    // Both amounts positive, or neither, leaves the split type standing.
    return type;
}

} // namespace vantrel
