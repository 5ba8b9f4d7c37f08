/*
 * Loops the new-order sound until it is stopped. The play coroutine reaches the shared state
 * through a weak pointer, so dispose can replace that state.
 */
#include "features/kitchen/data/kitchen_alarm.h"

namespace vantrel::kitchen {

void KitchenAlarm::start()
{
    if (state_->playing)
        return;
    state_->playing = true;
    if (!player_)
        player_ = audio_.createPlayer();
    spawn(play(state_, ++state_->attempt, player_.get()));
}

Task<> KitchenAlarm::play(std::weak_ptr<State> state, int attempt, AudioPlayer* player)
{
    const bool started = co_await player->play(Sounds::newOrder, {.volume = 1.0, .loop = true});
    // A failed start clears the flag only for the latest attempt; stop raises the count, so an
    // earlier failure is ignored.
    if (const auto alive = state.lock(); alive && !started && alive->attempt == attempt)
        alive->playing = false;
}

void KitchenAlarm::stop()
{
    if (!std::exchange(state_->playing, false))
        return;
    ++state_->attempt;
    if (player_)
        player_->stop();
}

void KitchenAlarm::dispose()
{
    state_ = std::make_shared<State>();
    player_.reset();
}

} // namespace vantrel::kitchen
