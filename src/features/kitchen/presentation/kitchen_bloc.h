#pragma once

#include "features/kitchen/data/kitchen_alarm.h"
#include "features/kitchen/domain/kitchen_repository.h"
#include "features/kitchen/domain/kitchen_stage.h"
#include "runtime/bloc.h"
#include "runtime/clock.h"

namespace vantrel {
class AppSettingsRepository;
}

namespace vantrel::kitchen {

struct KitchenState {
    /// The board, oldest first. Every change of the board brings a new list; the same board keeps its list.
    QList<orders::OrderModel> orders;
    bool isLoading = false;
    BoardFeedStatus feedStatus = BoardFeedStatus::Live;
    /// One-second ticks handled.
    int tick = 0;

    QList<orders::OrderModel> lane(KitchenStage stage) const;
    QList<orders::OrderModel> newOrders() const { return lane(KitchenStage::newOrder); }
    QList<orders::OrderModel> preparingOrders() const { return lane(KitchenStage::preparing); }
    QList<orders::OrderModel> readyOrders() const { return lane(KitchenStage::ready); }

    bool operator==(const KitchenState&) const = default;
};

/// Sent by the kitchen screen when it opens and when it closes.
struct KitchenStarted {};
struct KitchenStopped {};
/// The refresh button and pull-to-refresh.
struct KitchenRefreshRequested {};
/// Added by the state holder itself.
struct KitchenRepoChanged {};
struct KitchenTick {};

using KitchenEvent =
    std::variant<KitchenStarted, KitchenStopped, KitchenRefreshRequested, KitchenRepoChanged, KitchenTick>;

/// Mirrors the kitchen board while the kitchen screen is open: clears ready orders after the set delay and loops the
/// alarm while new orders wait on a chef's board. For actions, screens call the repository.
class KitchenBloc : public Bloc<KitchenEvent, KitchenState> {
public:
    KitchenBloc(KitchenRepository& repository, AppSettingsRepository& settings, Audio& audio);
    ~KitchenBloc() override;

    bool isStarted() const { return started_; }
    bool alarmIsPlaying() const { return alarm_.isPlaying(); }

private:
    void handle(Event event) override;
    void on(KitchenStarted);
    void on(KitchenStopped);
    Task<> on(KitchenRefreshRequested);
    void on(KitchenRepoChanged);
    void on(KitchenTick);

    void emitSnapshot();
    void clearDueOrders();
    void reconcileAlarm();

    KitchenRepository& repository_;
    AppSettingsRepository& settings_;
    KitchenAlarm alarm_;
    /// For each ready order, the whole second in which it was first seen ready.
    QHash<QString, qint64> readySince_;
    bool started_ = false;
    Timer tick_;
    Subscription watch_;
};

} // namespace vantrel::kitchen
