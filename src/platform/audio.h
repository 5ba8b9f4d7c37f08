#pragma once

#include "runtime/task.h"

#include <memory>

namespace vantrel {

/// The program's sounds, by their path below "assets/".
namespace Sounds {
inline constexpr auto cartAdd = "sounds/cart_add.mp3";
inline constexpr auto newOrder = "sounds/new_order.mp3";
} // namespace Sounds

struct Playback {
    /// From 0 to 1.
    double volume = 1;
    /// Repeats until it is stopped.
    bool loop = false;

    bool operator==(const Playback&) const = default;
};

/// Plays one sound at a time, and falls silent when destroyed. Separate players sound together.
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    /// Stops what was playing and starts `sound` from its beginning. False when it could not start, as on a machine
    /// without speakers; it never throws.
    virtual Task<bool> play(QString sound, Playback playback = {}) = 0;
    virtual void stop() = 0;
};

class Audio {
public:
    virtual ~Audio() = default;

    /// Cheap: nothing is loaded before the first sound. A player must not outlive this object.
    virtual std::unique_ptr<AudioPlayer> createPlayer() = 0;
};

/// This machine's speakers. The build picks the implementation.
std::unique_ptr<Audio> systemAudio();

} // namespace vantrel
