/*
 * Plays a sound, then lets a timer call `playNext` again with one play fewer left. Each start or
 * stop raises the generation, so a step from an earlier sequence does nothing.
 */
#include "platform/sound_sequence.h"

namespace vantrel {

void SoundSequence::start(QString sound, Options options)
{
    next_.stop();
    // Read before `options` is moved from, as the evaluation order of arguments is unspecified.
    const int times = options.times;
    playNext(++generation_, std::move(sound), std::make_shared<const Options>(std::move(options)), times);
}

void SoundSequence::stop()
{
    ++generation_;
    next_.stop();
    if (player_)
        player_->stop();
}

void SoundSequence::release()
{
    stop();
    player_.reset();
}

void SoundSequence::playNext(int generation, QString sound, std::shared_ptr<const Options> options, int left)
{
    if (generation != generation_ || left <= 0 || (options->wanted && !options->wanted()))
        return;
    if (!player_)
        player_ = audio_.createPlayer();
    player_->stop();
    spawn(player_->play(sound, options->playback));
    // The gap runs from one start to the next: three times with 5 s play at about 0, 5 and 10 s.
    if (left > 1)
        next_.start(options->gap,
                    [this, generation, sound, options, left] { playNext(generation, sound, options, left - 1); });
}

} // namespace vantrel
