/*
 * Keeps the cart's coupon in step with its lines by having the server price it. Applying sends the
 * code with the lines, and the answer either fills in the discount or leaves the code with an
 * error. Changed lines come in through repriceCoupon(), which drops the old discount at once and
 * asks again after a pause. couponSeq_ marks earlier requests as overtaken. Coupon and points
 * exclude each other: whichever is granted last removes the other.
 */
#include "features/cart/data/cart_repository_impl.h"

#include "core/network/error_mapper.h"
#include "features/cart/domain/coupon_code.h"

namespace vantrel::cart {
namespace {

constexpr Duration applyLimit = 10s;
constexpr Duration listLimit = 8s;
/// A burst of changes to the lines costs one request.
constexpr Duration repriceAfter = 500ms;

constexpr auto couponFailed = "تعذّر تطبيق الكوبون — تحقّق من الرمز وحاول مرة أخرى.";
constexpr auto pointsDroppedForCoupon = "أُلغي خصم النقاط — لا يُجمع الكوبون مع النقاط في طلب واحد.";
constexpr auto couponDroppedForPoints = "أُلغي الكوبون — لا تُجمع النقاط مع كوبون في طلب واحد.";

} // namespace

void CartRepositoryImpl::setCouponCode(std::optional<QString> code)
{
    // An apply still under way is overtaken by this and leaves its busy flag up; the fresh coupon
    // group set below lowers it.
    ++couponSeq_;
    repriceTimer_.stop();
    set(cart_.coupon(), {.couponCode = std::move(code)});
}

Task<> CartRepositoryImpl::applyCoupon()
{
    if (!hasCouponCode() || items().isEmpty() || cart_.isApplyingCoupon)
        co_return;

    cart_.couponError.reset();
    auto call = remote_.applyCoupon(couponCodeToSend(*cart_.couponCode), cart_.customerId, toOrderItems());
    const Outcome outcome{
        .isCurrent = [this, seq = couponSeq_] { return seq == couponSeq_; },
        .onAnswer = [this](const Json& answer) { takeCouponAnswer(answer); },
        .onFailure = [this](const std::exception& failure) { refuseCoupon(ErrorMapper::coupon(failure)); },
    };
    co_await runCall(&CartData::isApplyingCoupon, withTimeout(std::move(call), applyLimit), outcome);
}

Task<> CartRepositoryImpl::selectCoupon(QString code)
{
    // Comes first because it also clears isApplyingCoupon, which would make applyCoupon() return
    // without sending.
    setCouponCode(std::move(code));
    return applyCoupon();
}

Task<> CartRepositoryImpl::fetchCoupons()
{
    const auto takeList = [this](const Json& answer) {
        if (json::at(answer, "success") == true && !json::at(answer, "coupons").is_null())
            cart_.coupons = json::objects(answer, "coupons", [](const Json& coupon) { return coupon; });
    };
    // The request takes nothing from the cart, so its answer holds whatever has changed there
    // meanwhile.
    const Outcome outcome{
        .isCurrent = [] { return true; },
        .onAnswer = takeList,
        .onFailure = [this](const std::exception& failure) { cart_.couponError = ErrorMapper::friendly(failure); },
    };
    return runCall(&CartData::isLoadingCoupons, withTimeout(remote_.fetchCoupons(), listLimit), outcome);
}

bool CartRepositoryImpl::hasCouponCode() const
{
    return cart_.couponCode && !cart_.couponCode->isEmpty();
}

void CartRepositoryImpl::takeCouponAnswer(const Json& answer)
{
    const Json& granted = json::at(answer, "data");
    if (json::at(answer, "success") != true || !granted.is_object())
        return refuseCoupon(couponFailed);

    cart_.couponDiscountValue = json::valueOr<double>(granted, "itemsOnlyDiscount");
    // Its presence marks a granted coupon, which repriceCoupon() looks for when the lines change.
    cart_.couponData.emplace(granted);
    cart_.couponError.reset();
    if (cart_.usePoints || cart_.pointsVerified) {
        resetPoints();
        // Set after resetPoints(), which wipes the whole points group, its error included.
        cart_.pointsError = pointsDroppedForCoupon;
    }
}

void CartRepositoryImpl::refuseCoupon(const QString& reason)
{
    cart_.coupon() = {.couponCode = cart_.couponCode, .couponError = reason};
}

void CartRepositoryImpl::repriceCoupon()
{
    if (!hasCouponCode())
        return;
    if (items().isEmpty())
        return clearCoupon();
    // A code that was merely typed, or was refused earlier, is not sent just because the lines
    // changed.
    if (!cart_.couponData && !cart_.isApplyingCoupon)
        return;

    // Until the server has priced the new lines the coupon shows as being applied, and checkout waits.
    ++couponSeq_;
    cart_.coupon() = {.couponCode = cart_.couponCode, .isApplyingCoupon = true};
    repriceTimer_.start(repriceAfter, [this] {
        // applyCoupon() returns at once while this flag is up, so it comes down first.
        cart_.isApplyingCoupon = false;
        spawn(applyCoupon());
    });
}

void CartRepositoryImpl::dropCouponForPoints()
{
    if (!hasCouponCode())
        return;
    clearCoupon();
    cart_.couponError = couponDroppedForPoints;
}

} // namespace vantrel::cart
