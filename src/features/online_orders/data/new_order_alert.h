#pragma once

#include "platform/audio.h"
#include "runtime/clock.h"

namespace vantrel {
class AppSettingsRepository;
}

namespace vantrel::online_orders {

/// The chime for a new online order: three plays, five seconds apart.
class NewOrderAlert {
public:
    NewOrderAlert(Audio& audio, AppSettingsRepository& settings) : audio_(audio), settings_(settings) {}

    /// Starts over when it is sounding already.
    void sound() { play(3); }
    void stop();

private:
    void play(int times);

    Audio& audio_;
    AppSettingsRepository& settings_;
    std::unique_ptr<AudioPlayer> player_;
    Timer repeat_;
};

} // namespace vantrel::online_orders
