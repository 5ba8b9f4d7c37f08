/*
 * Builds the coupon row: a code field, an apply key that gives way to a badge once a coupon is on
 * the cart, a key that opens the list of coupons, and a note for errors. Typing, clearing and
 * applying each send an event to the cart bloc. The code, the error and the progress are read from
 * the bloc's state, but whether a coupon is applied is read from the repository.
 */
#include "features/cart/presentation/panel/coupon_section.h"

#include "features/cart/presentation/panel/cart_field.h"
#include "features/cart/presentation/panel/coupons_sheet.h"
#include "features/cart/presentation/panel/field_parts.h"
#include "features/cart/presentation/panel/panel_type.h"
#include "shared/ui.h"

namespace vantrel::cart {

CouponSection::CouponSection()
{
    // A code alone does not enable the key: the cart must have lines as well.
    const auto canApply = [this] { return hasCode() && !cart_.state().items.isEmpty(); };
    const AppIconButton browse{{.icon = Icons::confirmationNumberOutlined,
                                .tooltip = tr("availableCoupons"),
                                .size = fieldHeight,
                                .onPressed = [this] { showCouponsSheet(this); }}};
    Column{
        Row{field().expanded(),
            fieldButton(tr("apply"), canApply, select(cart_, &CartState::isApplyingCoupon), [this] { apply(); })
                .visible([this] { return !isApplied(); })
                .named("applyCoupon"),
            browse.named("browseCoupons")}
            .spacing(8),
        fieldNote(
            Icons::errorOutline, [this] { return cart_.state().couponError.value_or(""); }, AppColors::danger)
            .named("couponError"),
    }
        .spacing(6)
        .attachTo(this);
}

// A code that is absent and one that is empty count the same.
bool CouponSection::hasCode() const
{
    return !cart_.state().couponCode.value_or("").isEmpty();
}

// The state cannot tell: a coupon may be applied and worth nothing.
bool CouponSection::isApplied() const
{
    // Tracking makes whatever evaluates this run again when the repository changes, so the badge,
    // the border and the apply key follow a coupon that is applied or removed.
    repository_.changes().track();
    return repository_.data().couponData.has_value();
}

Node CouponSection::field()
{
    // The field's frame paints from it: read apart, a change of the lines does not repaint the field.
    const Prop<bool> applied = distinct<bool>(this, [this] { return isApplied(); });
    const StatusBadge badge{{.label = tr("couponApplied"), .color = AppColors::success, .icon = Icons::check}};
    // Offered whenever there is a code, applied or not, so a code that was refused can be cleared
    // in one tap too.
    const Node clear = clearFieldButton([this] { cart_.add(CartCouponCleared{}); });
    return CartField{[](const CartData& cart) { return cart.couponCode.value_or(""); },
                     [](const QString& typed) { return CartCouponCodeChanged{typed}; },
                     {.name = "couponCode",
                      .hint = tr("couponCode"),
                      .icon = Icons::localOfferOutlined,
                      .trailing = Row{badge.visible(applied).named("couponApplied"),
                                      clear.visible([this] { return hasCode(); }).named("clearCoupon")},
                      .style = {.size = panelType(14), .weight = [this] { return hasCode() ? 600 : 400; }},
                      .height = fieldHeight,
                      .border = [=] { return applied() ? AppColors::success : AppColors::inputBorder; },
                      .keyboard = Qt::ImhNoPredictiveText,
                      .onSubmitted = [this] { apply(); }}};
}

// Sends no code along: each edit of the field has already gone to the cart as
// CartCouponCodeChanged. The apply key and submitting the field both end here.
void CouponSection::apply()
{
    cart_.add(CartCouponApplied{});
}

} // namespace vantrel::cart
