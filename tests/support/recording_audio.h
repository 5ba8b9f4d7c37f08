#pragma once

#include "platform/audio.h"

#include <QList>

namespace vantrel::test {

struct PlayedSound {
    QString sound;
    Playback playback;
    /// Its player was stopped, destroyed or given another sound.
    bool stopped = false;
};

/// What a test sets and hears of the machine's speakers.
struct Speakers {
    bool work = true;
    int playersMade = 0;
    /// Oldest first.
    QList<PlayedSound> played;

    int count(const QString& sound) const;
    /// Whether a sound is repeating right now.
    bool isLooping() const;
};

class RecordingAudio : public Audio {
public:
    explicit RecordingAudio(Speakers& speakers) : speakers_(speakers) {}

    std::unique_ptr<AudioPlayer> createPlayer() override;

private:
    Speakers& speakers_;
};

} // namespace vantrel::test
