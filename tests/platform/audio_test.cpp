/*
 * Checks sound from the decoder up to the player, without listening to anything. Clips are decoded
 * from the program's resources and measured, a stream is read as plain bytes, and the voice
 * library is loaded by hand through its entry point. The last test goes through the system's audio
 * and awaits the result of play.
 */
#include "platform/audio.h"
#include "platform/audio_clip.h"
#include "platform/audio_voice.h"
#include "support/async.h"

#include <QCoreApplication>
#include <QLibrary>

#include <gmock/gmock.h>

namespace vantrel {
namespace {

TEST(Audio, BothSoundsDecodeToTheirFullLength)
{
    for (const auto& [sound, seconds] : {std::pair{Sounds::cartAdd, 0.2}, std::pair{Sounds::newOrder, 2.2}}) {
        const auto clip = AudioClip::fromMp3File(QString{":/assets/"} + sound);
        ASSERT_TRUE(clip) << sound;
        // Samples are two bytes each and interleaved by channel: 35280 bytes in stereo at 44100 Hz
        // make 35280 / 2 / 2 / 44100 = 0.2 seconds.
        EXPECT_NEAR(clip->samples.size() / 2.0 / clip->channels / clip->sampleRate, seconds, 0.01);
    }
    EXPECT_FALSE(AudioClip::fromMp3File(":/assets/lang/en.json"));
}

TEST(Audio, ALoopHasNoGapAndNoEnd)
{
    // Eight bytes from a three-byte loop wrap twice and stop inside the third pass.
    EXPECT_EQ(AudioClipStream("abc", true).read(8), "abcabcab");
    EXPECT_EQ(AudioClipStream("abc", false).read(8), "abc");
}

TEST(Audio, TheVoicesLibraryBesideTheProgramGivesAVoice)
{
    QLibrary library{QCoreApplication::applicationDirPath() + '/' + voiceLibrary};
    const auto open = reinterpret_cast<OpenVoice>(library.resolve(openVoiceEntry));
    ASSERT_TRUE(open) << library.errorString().toStdString();
    const std::unique_ptr<Voice> voice{open()};
    EXPECT_FALSE(voice->start("sounds/missing.mp3", 1, false));
}

TEST(Audio, ASoundThatCannotStartIsNoFailure)
{
    const auto audio = systemAudio();
    const auto player = audio->createPlayer();
    player->stop();
    EXPECT_FALSE(test::await(player->play("sounds/missing.mp3", {.loop = true})));
}

} // namespace
} // namespace vantrel
