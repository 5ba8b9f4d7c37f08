#pragma once

#include <QIODevice>

#include <optional>

namespace vantrel {

/// A sound decoded whole, so that playing it needs no media framework and starts at once.
struct AudioClip {
    int sampleRate = 0;
    int channels = 0;
    /// Signed 16-bit, interleaved.
    QByteArray samples;

    /// Nothing when the file is missing or holds no sound.
    static std::optional<AudioClip> fromMp3File(const QString& path);
};

/// Hands out samples once, or round and round without a gap.
class AudioClipStream : public QIODevice {
public:
    AudioClipStream(QByteArray samples, bool loop);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return samples_.size() - position_; }

private:
    qint64 readData(char* data, qint64 room) override;
    qint64 writeData(const char*, qint64) override { return -1; }

    QByteArray samples_;
    bool loop_;
    qint64 position_ = 0;
};

} // namespace vantrel
