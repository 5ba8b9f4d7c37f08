#pragma once

#include "core/events/app_event_bus.h"
#include "core/utils/coalescing_refresh.h"
#include "features/kitchen/data/kitchen_remote_data_source.h"
#include "features/kitchen/domain/kitchen_repository.h"
#include "runtime/clock.h"

#include <QSet>

namespace vantrel {
class Preferences;
class WebSocketClient;
namespace menu {
class BranchRepository;
}
} // namespace vantrel

namespace vantrel::kitchen {

/// Ids in the order they were added, each once.
class OrderedIds {
public:
    OrderedIds() = default;
    explicit OrderedIds(const QStringList& ids);

    bool isEmpty() const { return list_.isEmpty(); }
    bool contains(const QString& id) const { return set_.contains(id); }
    bool add(const QString& id);
    bool remove(const QString& id);
    /// Keeps only the ids that `keep` names; false when none went.
    bool retainOnly(const QSet<QString>& keep);
    const QStringList& all() const { return list_; }

private:
    QStringList list_;
    QSet<QString> set_;
};

/// Keeps the board fresh from a poll every 10 seconds and from the live feed, sends stage changes before the server
/// answers and takes them back when it refuses, and remembers the orders cleared on this device.
class KitchenRepositoryImpl : public KitchenRepository {
public:
    static constexpr Duration pollEvery = 10s;
    /// While live messages come this often, the management board reads only the tills' orders, every second tick.
    static constexpr Duration liveFeedGap = 8s;
    static inline const QString clearedKey = QStringLiteral("kitchen_cleared_ids");

    KitchenRepositoryImpl(KitchenRemoteDataSource& remote, WebSocketClient& feed, menu::BranchRepository& branches,
                          Preferences& preferences, AppEventBus& bus);

    const QList<orders::OrderModel>& orders() const override { return orders_; }
    bool isLoading() const override { return isLoading_; }
    /// Whether a stage change is on its way: a tap on that order meanwhile changes nothing.
    bool isAdvancing() const { return !advancing_.isEmpty(); }
    BoardFeedStatus feedStatus() const override { return feedStatus_; }
    const Stream<>& changes() const override { return changes_; }
    bool chefScope() const override { return chefScope_; }
    void setChefScope(bool chef) override { chefScope_ = chef; }

    void startPolling() override;
    void stopPolling() override;
    Future<> refresh() override { return refreshes_.request(); }

    Task<bool> advance(orders::OrderModel order) override;
    void clearFromBoard(const QString& id) override;

    Task<QList<orders::OrderModel>> fetchHistory(int page) override;
    int session() const override { return session_; }

    const QStringList& clearedIds() const { return cleared_.all(); }

private:
    std::optional<QString> managementBranch() const;
    bool isShown(const orders::OrderModel& order) const;
    /// The fetched orders that belong on the board, with the local version of those whose change is on its way.
    QList<orders::OrderModel> boardOf(const QList<orders::OrderModel>& fetched) const;
    qsizetype indexOf(const QString& id) const;
    void sortBoard();
    void announce() { changes_.emit(); }
    void storeCleared();
    void loadCleared();
    void onSignedOut();

    void pollTick();
    Task<> fetchBoard();
    Task<> fetchCashierFeed();
    void onLiveMessage(const Json& message);
    Task<bool> send(QString id, QString progress, QString orderSource);
    /// Takes in one order as the live feed told it; none removes it.
    void take(const QString& id, const std::optional<orders::OrderModel>& order);

    KitchenRemoteDataSource& remote_;
    WebSocketClient& feed_;
    menu::BranchRepository& branches_;
    Preferences& preferences_;

    bool chefScope_ = true;
    QList<orders::OrderModel> orders_;
    bool isLoading_ = false;
    BoardFeedStatus feedStatus_ = BoardFeedStatus::Live;
    OrderedIds cleared_;
    QSet<QString> advancing_;
    std::optional<Duration> lastLiveMessageAt_;
    int skippedTicks_ = 0;
    int session_ = 0;
    /// For each fetch on its way, what the live feed told meanwhile: the answer may be older, and must not undo it.
    std::vector<std::weak_ptr<QList<std::pair<QString, std::optional<orders::OrderModel>>>>> toldMeanwhile_;

    Stream<> changes_;
    Timer pollTimer_;
    Subscription live_;
    Subscription signedOut_;
    CoalescingRefresh refreshes_{[this] { return fetchBoard(); }};
    CoalescingRefresh cashierRefreshes_{[this] { return fetchCashierFeed(); }};
};

} // namespace vantrel::kitchen
