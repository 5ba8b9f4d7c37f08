/*
 * Holds the cart of one sale and announces its changes. A change to the lines passes through
 * repriceCoupon() before it is announced, whether it comes from the cashier or from the menu.
 * Server calls share runCall(), which raises a busy flag, waits, and passes the answer on unless
 * it has been overtaken. clearCart() raises all three sequence numbers, and restoreHeld() builds
 * on it, so coupon, customer and points answers for one sale do not reach the next.
 */
#include "features/cart/data/cart_repository_impl.h"

#include "core/events/app_event_bus.h"
#include "features/menu/domain/menu_repository.h"

#include <QUuid>

#include <algorithm>

namespace vantrel::cart {

CartRepositoryImpl::CartRepositoryImpl(Collaborators collaborators)
    : remote_(collaborators.remote),
      branchId_(std::move(collaborators.branchId)),
      onItemAdded_(std::move(collaborators.onItemAdded)),
      menu_(collaborators.menu)
{
    if (collaborators.eventBus)
        signOuts_ = collaborators.eventBus->on<UserSignedOut>().listen([this](const UserSignedOut&) { clearCart(); });
    if (menu_)
        menuChanges_ = menu_->changes().listen([this] { refreshFromMenu(); });
}

void CartRepositoryImpl::addItem(CartItemEntity line)
{
    if (line.quantity <= 0)
        return;
    // A matching line is merged: adding 2 to a held 3 gives 5 in the same place.
    const auto same =
        std::ranges::find_if(cart_.lines, [&](const CartItemEntity& held) { return held.isSameAs(line); });
    if (same == cart_.lines.end())
        cart_.lines.append(std::move(line));
    else
        same->quantity += line.quantity;
    // Done before the announcement, so listeners do not see the new lines with the old discount.
    repriceCoupon();
    changes_.emit();
    onItemAdded_();
}

void CartRepositoryImpl::updateQuantity(int index, int quantity)
{
    if (index < 0 || index >= cart_.lines.size())
        return;
    // Zero or less removes the line, which removeItem() relies on.
    if (quantity > 0)
        cart_.lines[index].quantity = quantity;
    else
        cart_.lines.removeAt(index);
    repriceCoupon();
    changes_.emit();
}

void CartRepositoryImpl::clearCart()
{
    ++couponSeq_;
    ++customerSeq_;
    ++pointsSeq_;
    repriceTimer_.stop();
    resendTimer_.stop();
    idempotencyKey_.reset();

    CartData empty;
    // The coupon list call runs on across a clear and lowers this flag itself when it ends.
    empty.isLoadingCoupons = cart_.isLoadingCoupons;
    empty.pointsTokenAt = cart_.pointsTokenAt;
    empty.orderType = cart_.orderType;
    // A delivery app's method does not carry over; the next sale starts with the default payment
    // type.
    if (!DeliveryApps::isMethod(cart_.paymentType))
        empty.paymentType = cart_.paymentType;
    set(cart_, std::move(empty));
}

void CartRepositoryImpl::refreshFromMenu()
{
    if (rebindToMenu())
        changes_.emit();
}

void CartRepositoryImpl::restoreHeld(QList<CartItemEntity> lines, HeldCartDetails details)
{
    // This also drops the idempotency key, so a caller that wants the held order's key must set it
    // after restoring.
    clearCart();
    cart_.lines = std::move(lines);
    cart_.customer() = {
        .customerName = details.customerName,
        .customerPhone = details.customerPhone,
        .customerId = details.customerId,
        .customerPoints = details.customerPoints,
        .pointsValue = details.customerPointsValue,
        .taxMultiplier = details.pointsTaxMultiplier,
        .customerFound = details.customerFound,
        .isNameEnabled = details.isNameEnabled,
    };
    // Points come back only when in use, verified and backed by a token; anything less starts
    // over.
    if (details.usePoints && details.pointsVerified && details.pointsToken) {
        cart_.points() = {
            .usePoints = true,
            .pointsVerified = true,
            .pointsToken = details.pointsToken,
            .pointsCode = details.pointsCode,
        };
        cart_.pointsTokenAt = details.pointsTokenAt;
    }
    cart_.coupon() = {
        .couponCode = details.couponCode,
        .couponDiscountValue = details.couponDiscount,
        .couponData = details.couponData,
    };
    cart_.orderType = details.orderType;
    cart_.orderNotes = details.orderNotes;
    cart_.floorId = details.dineInFloorId;
    cart_.tableId = details.dineInTableId;
    // Runs once the coupon is in place, so that a price changed since the order was held sends the
    // coupon for repricing.
    rebindToMenu();
    changes_.emit();
}

void CartRepositoryImpl::setDineIn(std::optional<QString> floorId, std::optional<QString> tableId)
{
    cart_.floorId = std::move(floorId);
    cart_.tableId = std::move(tableId);
    changes_.emit();
}

QString CartRepositoryImpl::idempotencyKey()
{
    // Made on first use and then kept until reset, so that repeated sends of one sale carry the
    // same key.
    if (!idempotencyKey_)
        idempotencyKey_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return *idempotencyKey_;
}

Task<> CartRepositoryImpl::runCall(bool CartData::* busy, Task<Json> call, Outcome outcome)
{
    set(cart_.*busy, true);
    try {
        const Json answer = co_await whileAlive(&lifetime_, std::move(call));
        // An overtaken call leaves the busy flag alone, since a newer call may have raised it
        // again.
        if (!outcome.isCurrent())
            co_return;
        // Inside the try, so an exception from this handler ends in onFailure as well.
        outcome.onAnswer(answer);
    } catch (const std::exception& failure) {
        if (!outcome.isCurrent())
            co_return;
        outcome.onFailure(failure);
    }
    set(cart_.*busy, false);
}

bool CartRepositoryImpl::rebindToMenu()
{
    if (!menu_)
        return false;

    bool changed = false;
    bool priceChanged = false;
    for (qsizetype index = 0; index < items().size(); ++index) {
        // A copy, because the comparison below needs the old prices after the line has taken the
        // new product.
        const CartItemEntity before = items()[index];
        const menu::ProductEntity* fresh = fittingProduct(before, menu_->products());
        if (!fresh || *fresh == before.product)
            continue;
        CartItemEntity& line = cart_.lines[index];
        line.product = *fresh;
        changed = true;
        // The price under the current payment type can change by itself, so both are compared. A
        // new name alone updates the line without a coupon request.
        priceChanged = priceChanged || line.unitPrice() != before.unitPrice() ||
                       line.unitPriceOn(cart_.paymentType) != before.unitPriceOn(cart_.paymentType);
    }
    if (priceChanged)
        repriceCoupon();
    return changed;
}

} // namespace vantrel::cart
