#pragma once

#include "features/driver/domain/driver_order.h"
#include "runtime/task.h"

#include <functional>

namespace vantrel {
class ApiClient;
}

namespace vantrel::driver {

/// The driver feature's door to the back office. A driver uses the driver's own endpoints, anyone else the general
/// order endpoints with filters; the choice is made at every call.
class DriverRemoteDataSource {
public:
    virtual ~DriverRemoteDataSource() = default;

    /// Throws the client's failures, and `JsonError` for an order that cannot be read.
    virtual Task<QList<DriverOrder>> fetchAssignedOrders() = 0;
    virtual Task<DriverHistoryPage> fetchHistory(int page, int length) = 0;
    /// False on any failure; never throws. The same call, while delivering, reports the position.
    virtual Task<bool> updateProgress(QString id, QString progress, QString orderType, std::optional<double> lat,
                                      std::optional<double> lng) = 0;
    /// Empty when the answer holds no "invoice" object. Throws the client's failures.
    virtual Task<Json> fetchInvoice(QString id, QString orderType) = 0;
};

class DriverRemoteDataSourceImpl : public DriverRemoteDataSource {
public:
    /// `isDriverView` is asked afresh at every call.
    DriverRemoteDataSourceImpl(ApiClient& api, std::function<bool()> isDriverView)
        : api_(api), isDriverView_(std::move(isDriverView))
    {}

    Task<QList<DriverOrder>> fetchAssignedOrders() override;
    Task<DriverHistoryPage> fetchHistory(int page, int length) override;
    Task<bool> updateProgress(QString id, QString progress, QString orderType, std::optional<double> lat,
                              std::optional<double> lng) override;
    Task<Json> fetchInvoice(QString id, QString orderType) override;

private:
    ApiClient& api_;
    std::function<bool()> isDriverView_;
};

} // namespace vantrel::driver
