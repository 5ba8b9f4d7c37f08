#pragma once

#include "platform/audio.h"
#include "runtime/clock.h"

#include <functional>

namespace vantrel {

/// One sound played a few times with a pause between, as the new-order chimes are. Starting again during a
/// sequence ends it and begins a fresh one.
class SoundSequence {
public:
    struct Options {
        int times = 3;
        Duration gap = 5s;
        Playback playback = {};
        /// Asked before each play; a false answer ends the sequence. Empty plays every time.
        std::function<bool()> wanted = {};
    };

    explicit SoundSequence(Audio& audio) : audio_(audio) {}

    void start(QString sound, Options options);
    /// Ends the sequence and silences the sound.
    void stop();
    /// Also lets go of the player; the next `start` makes a new one.
    void release();

private:
    void playNext(int generation, QString sound, std::shared_ptr<const Options> options, int left);

    Audio& audio_;
    std::unique_ptr<AudioPlayer> player_;
    Timer next_;
    int generation_ = 0;
};

} // namespace vantrel
