#include "platform/audio.h"

#include "platform/audio_voice.h"
#include "runtime/log.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QThread>

namespace vantrel {
namespace {

/// The library that holds the voices and the media framework. Loading it maps a dozen more libraries, which the start
/// would wait for; the first sound loads it, on the audio thread.
class VoiceLibrary {
public:
    /// On the audio thread only. Nothing when the library is missing or broken: the program then stays silent.
    std::unique_ptr<Voice> open()
    {
        if (!tried_) {
            tried_ = true;
            library_.setFileName(QCoreApplication::applicationDirPath() + '/' + voiceLibrary);
            open_ = reinterpret_cast<OpenVoice>(library_.resolve(openVoiceEntry));
            if (!open_)
                debugPrint("🔇 No sounds: " + library_.errorString());
        }
        return std::unique_ptr<Voice>{open_ ? open_() : nullptr};
    }

private:
    QLibrary library_;
    bool tried_ = false;
    OpenVoice open_ = nullptr;
};

/// One player's voice, on the audio thread.
class VoiceHost : public QObject {
public:
    explicit VoiceHost(VoiceLibrary& library) : library_(library) {}

    bool start(const QString& sound, Playback playback)
    {
        if (!voice_)
            voice_ = library_.open();
        return voice_ && voice_->start(sound, playback.volume, playback.loop);
    }

    void stop()
    {
        if (voice_)
            voice_->stop();
    }

private:
    VoiceLibrary& library_;
    std::unique_ptr<Voice> voice_;
};

class QtAudioPlayer : public AudioPlayer {
public:
    QtAudioPlayer(QThread& thread, VoiceLibrary& library) : thread_(thread), library_(library) {}

    ~QtAudioPlayer() override
    {
        if (voice_)
            voice_->deleteLater();
    }

    Task<bool> play(QString sound, Playback playback) override
    {
        if (!voice_) {
            voice_ = new VoiceHost{library_};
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
            QMetaObject::invokeMethod(voice_, &VoiceHost::stop);
    }

private:
    QThread& thread_;
    VoiceLibrary& library_;
    VoiceHost* voice_ = nullptr;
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

    std::unique_ptr<AudioPlayer> createPlayer() override { return std::make_unique<QtAudioPlayer>(thread_, library_); }

private:
    QThread thread_;
    VoiceLibrary library_;
};

} // namespace

std::unique_ptr<Audio> systemAudio()
{
    return std::make_unique<QtAudio>();
}

} // namespace vantrel
