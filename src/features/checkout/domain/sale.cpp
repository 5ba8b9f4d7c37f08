/*
 * Freezes the cart at the moment of paying and derives from that copy the parts of an order that
 * depend on several fields. Sale::capture copies the figures and resolves the table's names, and
 * the const methods then read only the copy, so later edits of the shared cart don't reach them.
 */
#include "features/checkout/domain/sale.h"

#include "core/utils/delivery_apps.h"
#include "core/utils/phone.h"
#include "features/cart/domain/coupon_code.h"

namespace vantrel::checkout {
namespace {

/// A floor or a table, named by its number when it has no name.
template <typename Record>
Json described(const Record* shown, const QString& arabicWord, const QString& englishWord)
{
    // A chosen id that is no longer in the floors gives null here, while its id still stands in
    // the outer object.
    if (!shown)
        return nullptr;
    const Json& record = shown->sent;
    // A record without names and with number 5 becomes "Floor 5" in English and the Arabic word
    // with 5 in Arabic.
    const QString number = json::textOf(json::at(record, "number")).value_or(QString{});
    return {{"_id", json::at(record, "_id")},
            {"number", json::at(record, "number")},
            {"nameAR", json::textOf(json::at(record, "nameAR")).value_or(arabicWord + ' ' + number)},
            {"nameEN", json::textOf(json::at(record, "nameEN")).value_or(englishWord + ' ' + number)}};
}

Json dineInOf(const cart::CartData& cart, const tables::Floors& floors)
{
    // A floor without a table counts as no table at all.
    if (!cart.floorId || !cart.tableId)
        return nullptr;
    return {{"floorId", *cart.floorId},
            {"tableId", *cart.tableId},
            {"floor", described(tables::findFloor(floors, cart.floorId), "طابق", "Floor")},
            {"table", described(tables::findTable(floors, *cart.floorId, *cart.tableId), "طاولة", "Table")}};
}

} // namespace

Sale Sale::capture(cart::CartRepository& cart, std::optional<QString> branchId, Json branch,
                   const tables::Floors& floors)
{
    return {.cart = cart.data(),
            .items = cart.toOrderItems(),
            .idempotencyKey = cart.idempotencyKey(),
            .tenderedType = cart.tenderedType(),
            .subtotal = cart.subtotal(),
            .total = cart.total(),
            .couponDiscount = cart.couponDiscount(),
            .serviceFee = cart.serviceFee(),
            .branchId = std::move(branchId),
            .branch = std::move(branch),
            .dineIn = dineInOf(cart.data(), floors)};
}

bool Sale::usesPoints() const
{
    // Points count only after verification, and a sale through a delivery method drops them even
    // if the cart still has them on.
    return cart.usePoints && cart.pointsVerified && !DeliveryApps::isMethod(cart.paymentType);
}

std::optional<QString> Sale::couponToSend() const
{
    // A typed code without coupon data has not been applied, so it isn't sent.
    if (cart.couponCode.value_or(QString{}).isEmpty() || !cart.couponData || DeliveryApps::isMethod(cart.paymentType))
        return std::nullopt;
    return cart::couponCodeToSend(*cart.couponCode);
}

QString Sale::customerPhone() const
{
    const QString typed = cart.customerPhone.value_or(QString{}).trimmed();
    return typed.isEmpty() ? typed : PhoneHelper::toE164(typed, PhoneHelper::detectCountry(branch));
}

Json Sale::paymentData() const
{
    // Tested first, because the bare delivery choice names no platform and must not fall through
    // to the cash default below.
    if (tenderedType == DeliveryApps::method)
        throw Error{"No delivery app was picked"};
    if (tenderedType == "card")
        return {{"type", "card"}, {"networkPaid", total}};
    if (tenderedType == "cash-card")
        return {{"type", "cash-card"}, {"cashPaid", cart.cashPaid}, {"networkPaid", cart.networkPaid}};
    if (tenderedType == "pay-later" || DeliveryApps::isApp(tenderedType))
        return Json::object({{"type", tenderedType}});
    // Without an entered amount the customer is taken to have paid exactly: for a total of 57.5,
    // cashPaid 0 sends 57.5, while cashPaid 100 sends 100.
    return {{"type", "cash"}, {"cashPaid", cart.cashPaid > 0 ? cart.cashPaid : total}};
}

} // namespace vantrel::checkout
