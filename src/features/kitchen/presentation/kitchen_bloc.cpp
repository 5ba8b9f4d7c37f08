/*
 * Turns the kitchen repository into screen state and drives the alarm. Repository changes and the
 * one-second timer are added as events, so both pass through handle like the screen's own. A
 * change copies orders, loading flag and feed status into a snapshot, while a tick clears due
 * orders, checks the alarm and counts itself. Between start and stop, polling and the timer run.
 */
#include "features/kitchen/presentation/kitchen_bloc.h"

#include "core/settings/app_settings_repository.h"

namespace vantrel::kitchen {

QList<orders::OrderModel> KitchenState::lane(KitchenStage stage) const
{
    QList<orders::OrderModel> found;
    for (const orders::OrderModel& order : orders) {
        if (kitchenStageOf(order) == stage)
            found.append(order);
    }
    return found;
}

KitchenBloc::KitchenBloc(KitchenRepository& repository, AppSettingsRepository& settings, Audio& audio)
    : repository_(repository),
      settings_(settings),
      alarm_(audio),
      watch_(repository.changes().listen([this] { add(KitchenRepoChanged{}); }))
{}

KitchenBloc::~KitchenBloc()
{
    // The listener goes first, as its callback adds events to this object.
    watch_.cancel();
    tick_.stop();
    repository_.stopPolling();
    alarm_.dispose();
}

void KitchenBloc::handle(Event event)
{
    dispatch(std::move(event), [this](auto e) { return on(e); });
}

void KitchenBloc::on(KitchenStarted)
{
    started_ = true;
    repository_.startPolling();
    tick_.repeat(1s, [this] { add(KitchenTick{}); });
    emitSnapshot();
}

void KitchenBloc::on(KitchenStopped)
{
    started_ = false;
    repository_.stopPolling();
    tick_.stop();
    alarm_.stop();
}

Task<> KitchenBloc::on(KitchenRefreshRequested)
{
    co_await repository_.refresh();
}

void KitchenBloc::on(KitchenRepoChanged)
{
    reconcileAlarm();
    emitSnapshot();
}

void KitchenBloc::on(KitchenTick)
{
    // A tick that was queued before the stop does nothing.
    if (!started_)
        return;
    clearDueOrders();
    reconcileAlarm();
    emitWith([](KitchenState& state) { ++state.tick; });
}

void KitchenBloc::emitSnapshot()
{
    emitWith([this](KitchenState& state) {
        state.orders = repository_.orders();
        state.isLoading = repository_.isLoading();
        state.feedStatus = repository_.feedStatus();
    });
}

void KitchenBloc::clearDueOrders()
{
    const int delay = settings_.values().kitchenAutoClearSecs;
    // A delay under one second turns clearing off and forgets the times, so turning it on again
    // counts from then.
    if (delay < 1) {
        readySince_.clear();
        return;
    }
    const qint64 second = nowSeconds();
    QSet<QString> seen;
    QStringList due;
    for (const orders::OrderModel& order : repository_.orders()) {
        if (order.progress != "finished")
            continue;
        seen.insert(order.id);
        const qint64 since = readySince_.contains(order.id) ? readySince_[order.id] : second;
        readySince_.insert(order.id, since);
        // With a delay of 30, an order first seen ready at second 1000 stays at 1029 and is due at
        // 1030. Due ids are cleared after the loop, not while the list is walked.
        if (second - since >= delay)
            due.append(order.id);
    }
    // An order that left the board or is no longer finished loses its time, and waits the full
    // delay if it returns.
    readySince_.removeIf([&](const auto& entry) { return !seen.contains(entry.key()); });
    for (const QString& id : due) {
        readySince_.remove(id);
        repository_.clearFromBoard(id);
    }
}

void KitchenBloc::reconcileAlarm()
{
    // Only while the board is open: a fetch that ends after the screen closed must not start it.
    const bool newOrderWaits = std::ranges::any_of(repository_.orders(), [](const orders::OrderModel& order) {
        return kitchenStageOf(order) == KitchenStage::newOrder;
    });
    if (started_ && newOrderWaits && settings_.isChefScope() && settings_.values().kitchenSoundOn)
        alarm_.start();
    else
        alarm_.stop();
}

} // namespace vantrel::kitchen
