/*
 * Turns the cart into a held order and back. parkCart snapshots the cart, looks for a base, either
 * the recalled order or the table's open tab, then replaces that base or adds a new order and
 * passes the stored result to the kitchen. The recalled id links the two sides: recall sets it,
 * parkCart and discard consult it, and abandonCart clears it.
 */
#include "features/cart/domain/cart_parking.h"

namespace vantrel::cart {
namespace {

bool isGiven(const std::optional<QString>& text)
{
    return text && !text->isEmpty();
}

void fillFrom(std::optional<QString>& text, const std::optional<QString>& fallback)
{
    if (!isGiven(text))
        text = fallback;
}

bool hasCustomer(const HeldCartDetails& details)
{
    return isGiven(details.customerPhone) || isGiven(details.customerName) || isGiven(details.customerId);
}

void copyCustomer(HeldCartDetails& to, const HeldCartDetails& from)
{
    to.customerPhone = from.customerPhone;
    to.customerName = from.customerName;
    to.customerId = from.customerId;
    to.customerFound = from.customerFound;
    to.isNameEnabled = from.isNameEnabled;
    to.customerPoints = from.customerPoints;
    to.customerPointsValue = from.customerPointsValue;
    to.pointsTaxMultiplier = from.pointsTaxMultiplier;
}

HeldOrder heldOrderOf(const CartRepository& cart)
{
    const HeldCartDetails details = cart.captureHeldDetails();
    return {
        .items = cart.items(),
        .total = cart.total(),
        .itemCount = cart.itemCount(),
        .createdAt = now(),
        .customerName = details.customerName,
        .customerPhone = details.customerPhone,
        .customerId = details.customerId,
        .details = details,
    };
}

// The tab's lines go first and the totals are summed, not computed afresh: a tab of 40 and a new
// round of 15 give 55. The tab's creation time stays.
void putOnTab(HeldOrder& order, const HeldOrder& tab)
{
    order.items = tab.items + order.items;
    order.total += tab.total;
    order.itemCount += tab.itemCount;
    order.createdAt = tab.createdAt;
    fillFrom(order.customerName, tab.customerName);
    fillFrom(order.customerPhone, tab.customerPhone);
    fillFrom(order.customerId, tab.customerId);
    // Copied as one group or not at all, so the details never pair one customer's points with
    // another's phone.
    if (!hasCustomer(order.details))
        copyCustomer(order.details, tab.details);
}

} // namespace

CartParking::CartParking(CartRepository& cart, HeldOrdersRepository& held, KitchenSend sendToKitchen)
    : cart_(cart), held_(held), sendToKitchen_(std::move(sendToKitchen))
{}

HeldOrder CartParking::parkCart(std::optional<QString> tableNumber, std::optional<QString> floorNumber)
{
    HeldOrder order = heldOrderOf(cart_);
    order.id = held_.newId();
    order.idempotencyKey = cart_.idempotencyKey();
    order.tableNumber = std::move(tableNumber);
    order.floorNumber = std::move(floorNumber);

    // A recalled order's lines are in the cart already; a tab's are not.
    std::optional<HeldOrder> base = held_.recalled();
    if (!base && order.details.dineInTableId) {
        base = held_.tabFor(*order.details.dineInTableId);
        if (base)
            putOnTab(order, *base);
    }

    if (base) {
        // The order keeps its number, and the counts of what the kitchen had, so that only the
        // added units are printed.
        order.number = base->number;
        order.kitchenSent = base->kitchenSent;
        fillFrom(order.tableNumber, base->tableNumber);
        fillFrom(order.floorNumber, base->floorNumber);
    }
    // The stored version is used from here on, as the kitchen sender records its counts under that
    // id.
    order = base ? held_.replace(base->id, order) : held_.add(order, false);
    sendToKitchen_(order, order.kitchenSent);
    return order;
}

void CartParking::recall(const HeldOrder& order)
{
    cart_.restoreHeld(order.items, order.details);
    if (order.idempotencyKey)
        cart_.setIdempotencyKey(*order.idempotencyKey);
    held_.setRecalledId(order.id);
}

void CartParking::discard(const QString& id)
{
    // With nothing recalled the optional is empty and equals no id, so the cart is left alone.
    if (held_.recalledId() == id)
        cart_.clearCart();
    held_.remove(id);
}

bool CartParking::cancelTableTab(const QString& tableId)
{
    const auto tab = held_.tabFor(tableId);
    if (tab)
        discard(tab->id);
    return tab.has_value();
}

void CartParking::abandonCart()
{
    // Otherwise the next sale parked would replace the order that was left.
    held_.setRecalledId(std::nullopt);
    cart_.clearCart();
}

} // namespace vantrel::cart
