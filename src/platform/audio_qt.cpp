#include "platform/audio.h"

#include "platform/audio_clip.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <QThread>

namespace vantrel {
namespace {

/// Short enough for a click to follow the tap, long enough not to run dry on a busy machine.
constexpr std::chrono::microseconds bufferLength = std::chrono::milliseconds{60};

/// One player's way to the speakers. It lives on the audio thread.
class Voice : public QObject {
public:
    bool start(const QString& sound, Playback playback)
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
        samples_ = std::make_unique<AudioClipStream>(clip_->samples, playback.loop);
        sink_ = std::make_unique<QAudioSink>(speakers, format);
        sink_->setBufferSize(format.bytesForDuration(bufferLength.count()));
        sink_->setVolume(playback.volume);
        sink_->start(samples_.get());
        return sink_->state() != QAudio::StoppedState;
    }

    void stop()
    {
        sink_.reset();
        samples_.reset();
    }

private:
    bool load(const QString& sound)
    {
        if (sound != loadedSound_)
            clip_ = AudioClip::fromMp3File(":/assets/" + sound);
        loadedSound_ = sound;
        return clip_.has_value();
    }

    QString loadedSound_;
    std::optional<AudioClip> clip_;
    std::unique_ptr<AudioClipStream> samples_;
    std::unique_ptr<QAudioSink> sink_;
};

class QtAudioPlayer : public AudioPlayer {
public:
    explicit QtAudioPlayer(QThread& thread) : thread_(thread) {}

    ~QtAudioPlayer() override
    {
        if (voice_)
            voice_->deleteLater();
    }

    Task<bool> play(QString sound, Playback playback) override
    {
        if (!voice_) {
            voice_ = new Voice;
            voice_->moveToThread(&thread_);
            thread_.start();
        }
        const Completer<bool> outcome;
        QMetaObject::invokeMethod(voice_, [voice = voice_, sound, playback, outcome] {
            post([outcome, started = voice->start(sound, playback)] { outcome.complete(started); });
        });
        return asTask(outcome.future());
    }

    void stop() override
    {
        if (voice_)
            QMetaObject::invokeMethod(voice_, &Voice::stop);
    }

private:
    QThread& thread_;
    Voice* voice_ = nullptr;
};

/// Finding and opening a device can block for a long time, so all of it happens on a thread that the first sound
/// starts.
class QtAudio : public Audio {
public:
    QtAudio() { thread_.setObjectName("audio"); }

    ~QtAudio() override
    {
        thread_.quit();
        thread_.wait();
    }

    std::unique_ptr<AudioPlayer> createPlayer() override { return std::make_unique<QtAudioPlayer>(thread_); }

private:
    QThread thread_;
};

} // namespace

std::unique_ptr<Audio> systemAudio()
{
    return std::make_unique<QtAudio>();
}

} // namespace vantrel
