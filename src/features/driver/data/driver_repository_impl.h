#pragma once

#include "core/events/app_event_bus.h"
#include "core/utils/coalescing_refresh.h"
#include "core/utils/dates.h"
#include "features/driver/data/driver_location_service.h"
#include "features/driver/data/driver_remote_data_source.h"
#include "features/driver/domain/driver_repository.h"
#include "runtime/clock.h"

#include <QSet>

namespace vantrel {
class WebSocketClient;
}

namespace vantrel::driver {

class DriverRepositoryImpl : public DriverRepository {
public:
    static constexpr Duration pollEvery = 12s;
    static constexpr Duration reportEvery = 12s;

    DriverRepositoryImpl(DriverLocationService& location, DriverRemoteDataSource& remote, WebSocketClient& feed,
                         AppEventBus& bus);

    const QList<DriverOrder>& orders() const override { return orders_; }
    bool isLoading() const override { return isLoading_; }
    BoardFeedStatus feedStatus() const override { return feedStatus_; }
    bool hasLoaded() const override { return hasLoaded_; }
    bool isTracking() const override { return isTracking_; }
    const Stream<>& changes() const override { return changes_; }

    Task<> refresh() override;
    void startPolling() override;
    void stopPolling() override;

    Task<LocationResult> startDelivering(DriverOrder order) override;
    Task<bool> markDelivered(DriverOrder order) override;

    Task<DriverHistoryPage> fetchHistory(int length, int page) override;
    Task<Json> fetchInvoice(DriverOrder order) override;

private:
    /// A stage change on its way to the server.
    struct Change {
        QString progress;
        Completer<> ended;
    };

    Task<> fetchBoard();
    void onWsMessage(const Json& message);
    void onSignedOut();
    static bool isBoardOrder(const DriverOrder& order);
    static bool isBoardOrder(const DriverOrder& order, const BoardWindow& window);
    void sort();
    qsizetype indexOf(const QString& id) const;
    /// Replaces the board's copy, or appends one.
    void place(const DriverOrder& order);
    void beginChange(const QString& id, const QString& progress, const Completer<>& ended);
    void endChange(const QString& id, const Completer<>& ended);

    void ensureLocationTimer();
    void maybeStopLocationTimer();
    bool tracksLocation(const DriverOrder& order) const;
    Task<> pushLocation();

    DriverLocationService& location_;
    DriverRemoteDataSource& remote_;
    WebSocketClient& feed_;

    QList<DriverOrder> orders_;
    bool isLoading_ = false;
    BoardFeedStatus feedStatus_ = BoardFeedStatus::Live;
    bool hasLoaded_ = false;
    bool isTracking_ = false;
    Stream<> changes_;

    QHash<QString, Change> inFlight_;
    /// Marked delivered here: never reported again.
    QSet<QString> finishedIds_;
    /// Started here and taken by the server: only these are reported.
    QSet<QString> startedHere_;
    /// The orders whose change was in flight at some moment of the running fetch.
    std::optional<QSet<QString>> changedDuringFetch_;
    /// Raised at sign-out, so that replies for the previous user are dropped.
    int session_ = 0;

    Timer pollTimer_;
    Timer locationTimer_;
    Subscription feedSubscription_;
    Subscription signedOut_;
    CoalescingRefresh refreshes_{[this] { return fetchBoard(); }};
    CoalescingRefresh locationPushes_{[this] { return pushLocation(); }};
};

} // namespace vantrel::driver
