/*
 * Declares the cart's server calls over an ApiClient that it shares with its owner; each method
 * builds one request and returns the task for its answer.
 */
#pragma once

#include "core/network/api_client.h"
#include "features/cart/domain/cart_remote_data_source.h"

namespace vantrel::cart {

class CartRemoteDataSourceImpl : public CartRemoteDataSource {
public:
    explicit CartRemoteDataSourceImpl(ApiClient& api) : api_(api) {}

    Task<Json> applyCoupon(QString code, std::optional<QString> customerId, Json items) override;
    Task<Json> fetchCoupons() override;
    Task<Json> findCustomer(QString phone, std::optional<QString> branchId) override;
    Task<Json> requestPointsOtp(QString phone) override;
    Task<Json> verifyPointsOtp(QString token, QString code) override;
    Task<Json> resendPointsOtp(QString token) override;

private:
    // Held by reference, so the client must outlive this object.
    ApiClient& api_;
};

} // namespace vantrel::cart
