/*
 * Plays one clip at a time by letting an audio sink pull samples from a stream over the decoded
 * bytes. `start` drops the old sink, reuses or decodes the clip and builds a new sink and stream;
 * the exported function hands such a voice to the program that loaded the library.
 */
#include "platform/audio_voice.h"

#include "platform/audio_clip.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

#include <memory>

namespace vantrel {
namespace {

/// Short enough for a click to follow the tap, long enough not to run dry on a busy machine.
constexpr std::chrono::microseconds bufferLength = std::chrono::milliseconds{60};

class SinkVoice : public Voice {
public:
    bool start(const QString& sound, double volume, bool loop) override
    {
        stop();
        // Asked every time: speakers come and go.
        const QAudioDevice speakers = QMediaDevices::defaultAudioOutput();
        if (speakers.isNull() || !load(sound))
            return false;

        QAudioFormat format;
        format.setSampleRate(clip_->sampleRate);
        format.setChannelCount(clip_->channels);
        format.setSampleFormat(QAudioFormat::Int16);
        samples_ = std::make_unique<AudioClipStream>(clip_->samples, loop);
        sink_ = std::make_unique<QAudioSink>(speakers, format);
        // At 44,100 Hz in stereo a frame takes 4 bytes, so 60 ms is 2,646 frames or 10,584 bytes.
        // The size has to be set before the sink starts.
        sink_->setBufferSize(format.bytesForDuration(bufferLength.count()));
        sink_->setVolume(volume);
        sink_->start(samples_.get());
        return sink_->state() != QAudio::StoppedState;
    }

    void stop() override
    {
        // The sink reads from the stream, so it goes first.
        sink_.reset();
        samples_.reset();
    }

private:
    bool load(const QString& sound)
    {
        if (sound != loadedSound_)
            clip_ = AudioClip::fromMp3File(":/assets/" + sound);
        // Kept after a failed decode too: the same name then fails again without another read.
        loadedSound_ = sound;
        return clip_.has_value();
    }

    QString loadedSound_;
    std::optional<AudioClip> clip_;
    std::unique_ptr<AudioClipStream> samples_;
    std::unique_ptr<QAudioSink> sink_;
};

} // namespace
} // namespace vantrel

extern "C" Q_DECL_EXPORT vantrel::Voice* vantrel_open_voice()
{
    return new vantrel::SinkVoice;
}

static_assert(std::is_same_v<decltype(&vantrel_open_voice), vantrel::OpenVoice>);
