#pragma once

#include "core/network/error_mapper.h"
#include "features/driver/domain/driver_location.h"
#include "features/driver/domain/driver_order.h"
#include "runtime/stream.h"
#include "runtime/task.h"

namespace vantrel::driver {

/// The delivery board in memory: the orders a driver, or a manager watching deliveries, acts on now. Kept fresh by
/// a poll and the live feed; stage changes show at once and roll back when the server refuses them. While an order
/// started here is out, the device's position is reported. Sign-out forgets everything.
class DriverRepository {
public:
    virtual ~DriverRepository() = default;

    /// Delivering orders first, then the oldest.
    virtual const QList<DriverOrder>& orders() const = 0;
    virtual bool isLoading() const = 0;
    virtual BoardFeedStatus feedStatus() const = 0;
    /// A board fetch has ended, well or badly.
    virtual bool hasLoaded() const = 0;
    /// Location reports are running.
    virtual bool isTracking() const = 0;
    virtual const Stream<>& changes() const = 0;

    /// Ends when the fetch, or the extra pass it joined, has ended. Never fails.
    virtual Task<> refresh() = 0;
    /// Fetches now and every 12 seconds, and follows the live feed.
    virtual void startPolling() = 0;
    /// The board and the location reports stay.
    virtual void stopPolling() = 0;

    /// The location check's outcome; `updateFailed` when the server did not take the change.
    virtual Task<LocationResult> startDelivering(DriverOrder order) = 0;
    /// True when the server took it, or when "delivered" is being sent for it already.
    virtual Task<bool> markDelivered(DriverOrder order) = 0;

    /// Throw the client's failures.
    virtual Task<DriverHistoryPage> fetchHistory(int length, int page) = 0;
    virtual Task<Json> fetchInvoice(DriverOrder order) = 0;
};

} // namespace vantrel::driver
