#pragma once

#include "platform/sound_sequence.h"

namespace vantrel {
class AppSettingsRepository;
}

namespace vantrel::online_orders {

/// The chime for a new online order: three plays, five seconds apart, while the setting is on.
class NewOrderAlert {
public:
    NewOrderAlert(Audio& audio, AppSettingsRepository& settings) : sequence_(audio), settings_(settings) {}

    /// Starts over when it is sounding already.
    void sound();
    void stop() { sequence_.stop(); }

private:
    SoundSequence sequence_;
    AppSettingsRepository& settings_;
};

} // namespace vantrel::online_orders
