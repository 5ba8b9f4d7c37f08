#pragma once

#include "core/events/app_event_bus.h"
#include "core/utils/coalescing_refresh.h"
#include "features/online_orders/data/menu_orders_data_source.h"
#include "features/online_orders/data/new_order_alert.h"
#include "features/online_orders/domain/menu_orders_repository.h"
#include "features/online_orders/domain/recent_ids.h"
#include "features/orders/domain/orders_local_data_source.h"

namespace vantrel {
class Preferences;
}

namespace vantrel::auth {
class AuthBloc;
}

namespace vantrel::menu {
class BranchRepository;
}

namespace vantrel::online_orders {

/// Three sources report orders: the poll, the feed and the user's own actions. Each of them has its own source file.
class MenuOrdersRepositoryImpl : public MenuOrdersRepository {
public:
    MenuOrdersRepositoryImpl(ApiClient& api, AppSettingsRepository& settings, AppEventBus& bus, auth::AuthBloc& auth,
                             menu::BranchRepository& branches, orders::OrdersLocalDataSource& cache, Audio& audio,
                             Preferences& preferences);

    const MenuOrdersBoard& board() const override { return board_; }
    const Stream<>& changes() const override { return changes_; }

    void listenToWebSocket(WebSocketClient& feed) override;
    void startPolling() override;
    void stopPolling() override { pollTimer_.stop(); }
    void stopNewOrderSound() override { alert_.stop(); }

    void showPage(MenuOrdersTab tab, int page) override;
    void closeBoard() override;
    Task<> refresh() override;

    Task<AnswerOutcome> acceptOrders(QStringList ids) override;
    Task<AnswerOutcome> rejectOrders(QStringList ids) override;
    Task<std::optional<orders::OrderModel>> fetchOrderDetails(QString id) override;
    Task<bool> cancelOrder(QString id) override;
    Task<bool> updateProgress(QString id, QString stage) override;
    Task<std::optional<QString>> changePaymentMethod(QString id, QString method) override;

private:
    /// What is known while one user serves one branch. A reply that finds another one in its place is dropped.
    struct Service {
        /// Empty for all branches.
        QString branchId;
        QList<orders::OrderModel> waiting;
        RecentIds alerted;
        /// Announced as accepted, or found so by the first poll.
        RecentIds accepted;
        RecentIds refusedAutomatically;
        bool hasPolledAccepted = false;
    };

    using Request = std::function<Task<>()>;
    using Answer = Task<> (MenuOrdersRepositoryImpl::*)(QString);

    bool servesUser() const;
    std::optional<QString> branchToServe() const;
    void followBranch();
    void beginService(const std::optional<QString>& branchId);
    void onSignedOut();
    bool isOwnBranch(const orders::OrderModel& order) const;
    std::optional<orders::OrderModel> find(const QString& id) const;
    void take(const orders::OrderModel& order);
    void noticeWaiting();
    void announceAccepted(const orders::OrderModel& order);

    void poll();
    Task<std::optional<MenuOrdersPage>> read(MenuOrdersQuery query);
    Task<> pollWaiting();
    Task<> pollAccepted();
    Task<QList<orders::OrderModel>> cachedOrders(MenuOrdersTab tab);

    void onMessage(const Json& message);
    void onOrderPushed(const orders::OrderModel& order);
    Task<> onOrderUpdated(QString id, orders::OrderChanges changes);

    Task<std::optional<orders::OrderModel>> change(QString id, Request request, orders::OrderChanges changes);
    Task<> accept(QString id);
    Task<> sendAcceptance(QString id);
    void forgetAccepting(const QStringList& ids);
    Task<> reject(QString id);
    Task<AnswerOutcome> answerEach(QStringList ids, Answer answer);
    Task<> acceptAutomatically(QString id);
    void recordSale(const orders::OrderModel& order);
    void recordRefund(const orders::OrderModel& order);

    MenuOrdersDataSource remote_;
    AppSettingsRepository& settings_;
    AppEventBus& bus_;
    auth::AuthBloc& auth_;
    menu::BranchRepository& branches_;
    orders::OrdersLocalDataSource& cache_;
    Preferences& preferences_;
    NewOrderAlert alert_;

    MenuOrdersBoard board_;
    bool boardOpen_ = false;
    /// Counts the reads of the board's page, so that only the latest one is shown.
    int pageRead_ = 0;
    /// Null while nobody is served, and until the branch is known.
    std::shared_ptr<Service> service_;
    /// For each list that is being read, the orders that changed since it was asked for.
    std::vector<std::weak_ptr<QList<orders::OrderModel>>> changedMeanwhile_;

    Stream<> changes_;
    Timer pollTimer_;
    CoalescingRefresh waitingPolls_{[this] { return pollWaiting(); }};
    CoalescingRefresh acceptedPolls_{[this] { return pollAccepted(); }};
    CoalescingRefresh pagePolls_{[this] { return refresh(); }};
    Subscription feed_;
    Subscription branchChanges_;
    Subscription signedOut_;
};

} // namespace vantrel::online_orders
