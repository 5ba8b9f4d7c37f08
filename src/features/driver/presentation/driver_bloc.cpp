/*
 * Keeps the screen's state a snapshot of the repository's. Each repository change is added as an
 * event, which first looks for new order ids and then emits a fresh snapshot; a start emits one at
 * once as well. A stop ends polling and the chime but keeps the subscription, so later changes
 * still reach the state.
 */
#include "features/driver/presentation/driver_bloc.h"

namespace vantrel::driver {

DriverBloc::DriverBloc(DriverRepository& repository, Audio& audio, std::function<bool()> soundOn)
    : repository_(repository),
      chime_(audio),
      soundOn_(std::move(soundOn)),
      watch_(repository.changes().listen([this] { add(DriverRepoChanged{}); }))
{}

DriverBloc::~DriverBloc()
{
    // Cancelled first, so that a change announced while polling stops adds no event to an object
    // being destroyed.
    watch_.cancel();
    repository_.stopPolling();
    chime_.dispose();
}

void DriverBloc::handle(DriverEvent event)
{
    dispatch(std::move(event), [this](auto e) { return on(std::move(e)); });
}

void DriverBloc::on(DriverStarted event)
{
    isDriverView_ = event.isDriverView;
    seen_.reset();
    repository_.startPolling();
    emit(fromRepository());
}

void DriverBloc::on(DriverStopped)
{
    repository_.stopPolling();
    chime_.stop();
}

Task<> DriverBloc::on(DriverRefreshRequested)
{
    co_await repository_.refresh();
}

void DriverBloc::on(DriverRepoChanged)
{
    noticeAssignments();
    emit(fromRepository());
}

void DriverBloc::noticeAssignments()
{
    if (repository_.isLoading())
        return;
    QSet<QString> ids;
    for (const DriverOrder& order : repository_.orders())
        ids.insert(order.id);
    if (!seen_) {
        seen_ = ids;
        return;
    }
    const QSet<QString> fresh = ids - *seen_;
    if (fresh.isEmpty())
        return;
    // Ids are only added between starts, so an order that leaves and returns stays silent: {1, 2}
    // then {2, 3} chimes for 3, and a later 1 does not. They are recorded with the sound off too,
    // so switching it on does not chime for old orders.
    seen_->unite(fresh);
    if (isDriverView_ && soundOn_())
        chime_.play();
}

DriverState DriverBloc::fromRepository() const
{
    return {
        .orders = repository_.orders(),
        .isLoading = repository_.isLoading(),
        .feedStatus = repository_.feedStatus(),
        .hasLoaded = repository_.hasLoaded(),
        .isTracking = repository_.isTracking(),
    };
}

} // namespace vantrel::driver
