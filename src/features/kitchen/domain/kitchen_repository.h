#pragma once

#include "core/network/error_mapper.h"
#include "features/orders/domain/order_model.h"
#include "runtime/stream.h"
#include "runtime/task.h"

namespace vantrel::kitchen {

/// The kitchen board: the open orders that the kitchen still has to prepare, oldest first.
class KitchenRepository {
public:
    static constexpr int historyPageSize = 20;

    virtual ~KitchenRepository() = default;

    virtual const QList<orders::OrderModel>& orders() const = 0;
    /// A full fetch of the board is running.
    virtual bool isLoading() const = 0;
    virtual BoardFeedStatus feedStatus() const = 0;
    /// Once for every change of the board, the loading flag or the feed status.
    virtual const Stream<>& changes() const = 0;

    /// True: the chef's own board; false: the board of the selected branch, or of all branches.
    virtual bool chefScope() const = 0;
    virtual void setChefScope(bool chef) = 0;

    /// Fetches now, then every 10 seconds, and listens to the live feed.
    virtual void startPolling() = 0;
    virtual void stopPolling() = 0;
    /// A run of full fetches that callers share.
    virtual Future<> refresh() = 0;

    /// Moves the order one stage on at once, and back when the server refuses. True when the server took it, or
    /// while a change of the same order is on its way.
    virtual Task<bool> advance(orders::OrderModel order) = 0;
    /// Hides the order on this device, also across restarts. The server is not told.
    virtual void clearFromBoard(const QString& id) = 0;

    /// One page of handed-over orders, newest first; throws on failure.
    virtual Task<QList<orders::OrderModel>> fetchHistory(int page) = 0;
    /// Counts the sign-ins: an answer asked for in an earlier one is dropped.
    virtual int session() const = 0;
};

} // namespace vantrel::kitchen
