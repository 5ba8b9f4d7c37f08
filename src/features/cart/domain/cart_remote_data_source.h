#pragma once

#include "runtime/json.h"
#include "runtime/task.h"

namespace vantrel::cart {

/// The back office's coupons, customers and points. Each call gives the decoded answer or throws.
class CartRemoteDataSource {
public:
    virtual ~CartRemoteDataSource() = default;

    virtual Task<Json> applyCoupon(QString code, std::optional<QString> customerId, Json items) = 0;
    virtual Task<Json> fetchCoupons() = 0;
    /// Phones are in E.164 form.
    virtual Task<Json> findCustomer(QString phone, std::optional<QString> branchId) = 0;
    virtual Task<Json> requestPointsOtp(QString phone) = 0;
    virtual Task<Json> verifyPointsOtp(QString token, QString code) = 0;
    virtual Task<Json> resendPointsOtp(QString token) = 0;
};

} // namespace vantrel::cart
