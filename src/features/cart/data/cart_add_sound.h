#pragma once

#include "platform/audio.h"
#include "runtime/clock.h"

namespace vantrel::cart {

/// The click of a product going into a cart.
class CartAddSound {
public:
    using PlayerFactory = std::function<std::unique_ptr<AudioPlayer>()>;

    CartAddSound(std::function<bool()> isEnabled, PlayerFactory createPlayer);

    void play();

private:
    std::function<bool()> isEnabled_;
    PlayerFactory createPlayer_;
    std::unique_ptr<AudioPlayer> player_;
    std::optional<Duration> lastClick_;
};

} // namespace vantrel::cart
