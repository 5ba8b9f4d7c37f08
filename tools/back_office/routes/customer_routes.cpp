/*
 * Serves coupons, customer lookup and the confirmation by code that precedes spending points.
 * Requesting points stores a grant under a new token, verifying marks that grant, and resending
 * swaps it for a fresh one. The grants live in the shared state, so the steps are linked only by
 * the token the client sends back.
 */
#include "back_office/routes/routes.h"
#include "back_office/rules/pricing.h"

#include <algorithm>

namespace vantrel::back_office {
namespace {

// Both are in seconds, like call.now.
constexpr std::int64_t codeLifetime = 600;
constexpr std::int64_t resendPause = 30;

Reply applyCoupon(Call& call)
{
    const Json& coupon = couponNamed(call.state, textAt(call.body(), "code"));
    const Json lines = priceLines(call.state, field(call.body(), "items"), "cash").lines;
    // A copy, so the discount for this basket is added to the answer and not to the stored coupon.
    Json data = coupon;
    data["itemsOnlyDiscount"] = riyals(couponDiscount(call.state, coupon, lines));
    return success({{"data", data}});
}

Reply findCustomer(Call& call)
{
    const auto customer = std::ranges::find(call.state.customers, call.param("phone"), &Customer::phone);
    // An unknown phone is a normal answer with exists set to false, not an error.
    if (customer == call.state.customers.end())
        return success({{"exists", false}});
    const bool taxed = chargesVat(call.state, call.branchOrOwn(call.param("branchId")));
    const Json client{{"_id", customer->id},
                      {"name", customer->name},
                      {"phone", customer->phone},
                      {"points", customer->points},
                      {"pointsValue", riyals(pointsValue(customer->points))}};
    return success({{"exists", true}, {"client", client}, {"taxMultiplier", taxed ? vatMultiplier : 1.0}});
}

// Records the phone and the time under the new token. The code itself is the fixed sample one, so
// it is not stored with the grant.
std::string sendCode(const Call& call, const std::string& phone)
{
    const std::string token = call.state.newId("points");
    call.state.pointsGrants[token] = {phone, call.now};
    return token;
}

Reply requestPoints(Call& call)
{
    const Customer& customer = call.state.customer(textAt(call.body(), "phone"));
    if (pointsValue(customer.points) == 0)
        throw Refusal{200, "The customer has too few points.", "رصيد نقاط العميل لا يكفي."};
    // Customers who do not confirm by code get no token, and no grant is stored for them.
    if (!customer.confirmsWithCode)
        return success({{"verficationRequired", false}});
    return success({{"verficationRequired", true}, {"token", sendCode(call, customer.phone)}});
}

// An unknown token and an expired one get the same refusal. A grant sent at second 1000 works up
// to 1599 and is refused from 1600. The result refers to the stored entry, which is how
// verifyPoints makes its mark last.
PointsGrant& grantOf(const Call& call)
{
    const auto grant = call.state.pointsGrants.find(textAt(call.body(), "token"));
    if (grant == call.state.pointsGrants.end() || call.now - grant->second.sentAt >= codeLifetime)
        throw Refusal{200, "The code has expired.", "انتهت صلاحية الرمز."};
    return grant->second;
}

Reply verifyPoints(Call& call)
{
    PointsGrant& grant = grantOf(call);
    if (textAt(call.body(), "code") != sample::oneTimeCode)
        throw Refusal{200, "The code is not correct.", "رمز التحقق غير صحيح."};
    grant.verified = true;
    return success();
}

Reply resendPoints(Call& call)
{
    // Has to be a copy: the entry is erased below before its phone is used again.
    const PointsGrant grant = grantOf(call);
    // A code sent at second 1000 and asked for again at 1012 reports 18 seconds to wait; from 1030
    // on it is replaced.
    if (const std::int64_t remaining = grant.sentAt + resendPause - call.now; remaining > 0)
        return Reply::of({{"success", false}, {"remainingTime", remaining}});
    // Ends the old token, so that only the newest one can be verified. A verification made on the
    // old grant is not carried over.
    call.state.pointsGrants.erase(textAt(call.body(), "token"));
    return success({{"token", sendCode(call, grant.phone)}});
}

} // namespace

void addCustomerRoutes(Router& router)
{
    router.add("GET /dashboard/coupons", Access::SignedIn,
               [](Call& call) { return success({{"coupons", call.state.coupons}}); });
    router.add("POST /dashboard/cashier/apply-coupon", Access::Selling, applyCoupon);
    router.add("GET /dashboard/clients/find", Access::SignedIn, findCustomer);
    router.add("POST /dashboard/cashier/acquire-points-usage", Access::Selling, requestPoints);
    router.add("POST /dashboard/cashier/acquire-points-usage/verify", Access::Selling, verifyPoints);
    router.add("POST /dashboard/cashier/acquire-points-usage/resend", Access::Selling, resendPoints);
}

} // namespace vantrel::back_office
