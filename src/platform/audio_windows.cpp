// Sound through Windows's own media interface (MCI), which plays MP3 without Qt Multimedia.

#include "platform/audio.h"
#include "platform/service_thread.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

#include <windows.h>

#include <mmsystem.h>

namespace vantrel {
namespace {

bool sendCommand(const QString& command)
{
    return mciSendStringW(command.toStdWString().c_str(), nullptr, 0, nullptr) == 0;
}

/// One MCI device. It belongs to the thread that opened it.
class MediaDevice {
public:
    MediaDevice(QString alias, QDir folder) : alias_(std::move(alias)), folder_(std::move(folder)) {}

    bool play(const QString& sound, Playback playback)
    {
        if (sound != openSound_ && !open(sound))
            return false;
        const int volume = qRound(std::clamp(playback.volume, 0.0, 1.0) * 1000);
        sendCommand(QString{"setaudio %1 volume to %2"}.arg(alias_).arg(volume));
        if (sendCommand(QString{"play %1 from 0%2"}.arg(alias_, playback.loop ? " repeat" : "")))
            return true;
        // The speakers may have been unplugged; the next sound opens whatever there is then.
        close();
        return false;
    }

    void stop()
    {
        if (!openSound_.isEmpty())
            sendCommand("stop " + alias_);
    }

    void close()
    {
        if (!std::exchange(openSound_, {}).isEmpty())
            sendCommand("close " + alias_);
    }

private:
    bool open(const QString& sound)
    {
        close();
        // MCI reads only real files.
        const QString path = folder_.filePath(QFileInfo{sound}.fileName());
        if (!QFile::exists(path) && !QFile::copy(":/assets/" + sound, path))
            return false;
        if (!sendCommand(QString{R"(open "%1" type mpegvideo alias %2)"}.arg(QDir::toNativeSeparators(path), alias_)))
            return false;
        openSound_ = sound;
        return true;
    }

    const QString alias_;
    const QDir folder_;
    QString openSound_;
};

class WindowsAudioPlayer final : public AudioPlayer {
public:
    WindowsAudioPlayer(ServiceThread& thread, std::shared_ptr<MediaDevice> device)
        : thread_(thread), device_(std::move(device))
    {}

    ~WindowsAudioPlayer() override
    {
        thread_.run([device = device_] { device->close(); });
    }

    Task<bool> play(QString sound, Playback playback) override
    {
        const Completer<bool> started;
        thread_.run([device = device_, sound, playback, started] {
            post([started, playing = device->play(sound, playback)] { started.complete(playing); });
        });
        return asTask(started.future());
    }

    void stop() override
    {
        thread_.run([device = device_] { device->stop(); });
    }

private:
    ServiceThread& thread_;
    std::shared_ptr<MediaDevice> device_;
};

class WindowsAudio final : public Audio {
public:
    std::unique_ptr<AudioPlayer> createPlayer() override
    {
        if (!folder_)
            folder_.emplace();
        const QString alias = QString{"vantrel%1"}.arg(++playerCount_);
        return std::make_unique<WindowsAudioPlayer>(thread_, std::make_shared<MediaDevice>(alias, folder_->path()));
    }

private:
    /// Declared first, so that it is removed only after the thread has closed its files.
    std::optional<QTemporaryDir> folder_;
    // Opening a sound takes long enough to be felt at the till, and MCI wants a thread that handles window messages.
    ServiceThread thread_;
    int playerCount_ = 0;
};

} // namespace

std::unique_ptr<Audio> systemAudio()
{
    return std::make_unique<WindowsAudio>();
}

} // namespace vantrel
