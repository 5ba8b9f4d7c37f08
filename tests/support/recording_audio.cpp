/*
 * Replaces sound output with a record: players append what they are told to play to a shared
 * `Speakers`, and the questions about counts and loops read that same list. Players hold it by
 * reference, so it must outlive them. While `work` is false, a play still stops the previous sound
 * but records nothing.
 */
#include "support/recording_audio.h"

#include <algorithm>

namespace vantrel::test {
namespace {

class RecordingPlayer final : public AudioPlayer {
public:
    explicit RecordingPlayer(Speakers& speakers) : speakers_(speakers) {}
    ~RecordingPlayer() override { stop(); }

    Task<bool> play(QString sound, Playback playback) override
    {
        stop();
        if (speakers_.work) {
            current_ = speakers_.played.size();
            speakers_.played.append({sound, playback});
        }
        co_return speakers_.work;
    }

    void stop() override
    {
        // An index stays usable when the list grows and moves its entries; the bound covers a list
        // emptied in between.
        if (current_ && *current_ < speakers_.played.size())
            speakers_.played[*current_].stopped = true;
        current_.reset();
    }

private:
    Speakers& speakers_;
    std::optional<qsizetype> current_;
};

} // namespace

int Speakers::count(const QString& sound) const
{
    return static_cast<int>(std::ranges::count(played, sound, &PlayedSound::sound));
}

bool Speakers::isLooping() const
{
    return std::ranges::any_of(played, [](const PlayedSound& each) { return each.playback.loop && !each.stopped; });
}

std::unique_ptr<AudioPlayer> RecordingAudio::createPlayer()
{
    ++speakers_.playersMade;
    return std::make_unique<RecordingPlayer>(speakers_);
}

} // namespace vantrel::test
