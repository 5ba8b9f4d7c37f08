/*
 * Turns the cart's coupon, customer and points calls into requests to the dashboard API and hands
 * back the JSON as it came. Judging the answer, limiting the wait and dropping overtaken replies
 * are left to the caller.
 */
#include "features/cart/data/cart_remote_data_source_impl.h"

namespace vantrel::cart {
namespace {

const QString pointsPath = QStringLiteral("/dashboard/cashier/acquire-points-usage");

} // namespace

Task<Json> CartRemoteDataSourceImpl::applyCoupon(QString code, std::optional<QString> customerId, Json items)
{
    Json body = {{"code", code}, {"items", std::move(items)}};
    // An empty id counts as no customer, and the field is left out rather than sent blank.
    if (customerId && !customerId->isEmpty())
        body["customerId"] = *customerId;
    return api_.post("/dashboard/cashier/apply-coupon", {.body = std::move(body)});
}

Task<Json> CartRemoteDataSourceImpl::fetchCoupons()
{
    return api_.get("/dashboard/coupons");
}

Task<Json> CartRemoteDataSourceImpl::findCustomer(QString phone, std::optional<QString> branchId)
{
    // Encoded because an international number begins with a plus sign, which a query string can
    // read as a space.
    QueryParams query = {{"phone", queryComponent(phone)}};
    if (branchId)
        query.append({"branchId", queryComponent(*branchId)});
    return api_.get("/dashboard/clients/find", {.queryParams = query});
}

Task<Json> CartRemoteDataSourceImpl::requestPointsOtp(QString phone)
{
    return api_.post(pointsPath, {.body = {{"phone", phone}}});
}

Task<Json> CartRemoteDataSourceImpl::verifyPointsOtp(QString token, QString code)
{
    return api_.post(pointsPath + "/verify", {.body = {{"token", token}, {"code", code}}});
}

Task<Json> CartRemoteDataSourceImpl::resendPointsOtp(QString token)
{
    return api_.post(pointsPath + "/resend", {.body = {{"token", token}}});
}

} // namespace vantrel::cart
