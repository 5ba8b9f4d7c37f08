#pragma once

#include "platform/sound_sequence.h"

namespace vantrel::driver {

/// The new-assignment sound: three full-volume plays, five seconds apart. Playing again starts over.
class DriverAssignmentChime {
public:
    explicit DriverAssignmentChime(Audio& audio) : sequence_(audio) {}

    void play() { sequence_.start(Sounds::newOrder, {.playback = {.volume = 1.0}}); }
    void stop() { sequence_.stop(); }
    /// The next `play` makes a new player.
    void dispose() { sequence_.release(); }

private:
    SoundSequence sequence_;
};

} // namespace vantrel::driver
