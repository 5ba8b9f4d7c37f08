/*
 * Plays one click per accepted call, through a player that is built on first use and then kept.
 */
#include "features/cart/data/cart_add_sound.h"

namespace vantrel::cart {
namespace {

/// Clicks closer than this would only rattle.
constexpr Duration shortestGap = 60ms;
constexpr double volume = 0.45;

} // namespace

CartAddSound::CartAddSound(std::function<bool()> isEnabled, PlayerFactory createPlayer)
    : isEnabled_(std::move(isEnabled)), createPlayer_(std::move(createPlayer))
{}

void CartAddSound::play()
{
    if (!isEnabled_() || (lastClick_ && monotonicNow() - *lastClick_ < shortestGap))
        return;
    // Refused clicks leave this time alone, so of clicks 40 ms apart every second one sounds.
    lastClick_ = monotonicNow();
    if (!player_)
        player_ = createPlayer_();
    spawn(player_->play(Sounds::cartAdd, {.volume = volume}));
}

} // namespace vantrel::cart
