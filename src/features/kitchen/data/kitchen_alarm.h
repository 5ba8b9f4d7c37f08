#pragma once

#include "platform/audio.h"

namespace vantrel::kitchen {

/// The new-order sound, looping until it is stopped.
class KitchenAlarm {
public:
    explicit KitchenAlarm(Audio& audio) : audio_(audio) {}
    ~KitchenAlarm() { dispose(); }

    /// Does nothing while it sounds. When the sound cannot start, the next call tries again.
    void start();
    void stop();
    void dispose();

    bool isPlaying() const { return state_->playing; }

private:
    struct State {
        bool playing = false;
        /// Counts the starts, so that a late failure of one start does not end a later one.
        int attempt = 0;
    };

    static Task<> play(std::weak_ptr<State> state, int attempt, AudioPlayer* player);

    Audio& audio_;
    std::unique_ptr<AudioPlayer> player_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace vantrel::kitchen
