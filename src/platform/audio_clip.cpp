/*
 * Decodes a whole MP3 file into 16-bit samples in memory and serves such samples as a Qt device,
 * once or in a loop. A file that cannot be opened, has another sample format or yields no sound
 * gives no clip.
 */
#include "platform/audio_clip.h"

#include <QFile>

#include <mpg123.h>

#include <algorithm>
#include <memory>

namespace vantrel {

std::optional<AudioClip> AudioClip::fromMp3File(const QString& path)
{
    QFile file{path};
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> owner{mpg123_new(nullptr, nullptr), mpg123_delete};
    mpg123_handle* const decoder = owner.get();
    if (!decoder || !file.open(QIODevice::ReadOnly))
        return std::nullopt;

    const QByteArray mp3 = file.readAll();
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    // In feed mode the decoder gets the bytes that Qt has read and never opens a file itself.
    mpg123_open_feed(decoder);
    mpg123_feed(decoder, reinterpret_cast<const unsigned char*>(mp3.constData()), mp3.size());

    long sampleRate = 0;
    int encoding = 0;
    AudioClip clip;
    // Asking for the format first also acknowledges it; otherwise the first decode call would
    // report a new format instead of MPG123_OK and end the loop below.
    if (mpg123_getformat(decoder, &sampleRate, &clip.channels, &encoding) != MPG123_OK ||
        encoding != MPG123_ENC_SIGNED_16)
        return std::nullopt;
    clip.sampleRate = static_cast<int>(sampleRate);

    unsigned char* frame = nullptr;
    std::size_t size = 0;
    // Stops at the first result other than MPG123_OK, normally the request for more data after the
    // last frame.
    while (mpg123_decode_frame(decoder, nullptr, &frame, &size) == MPG123_OK)
        clip.samples.append(reinterpret_cast<const char*>(frame), static_cast<qsizetype>(size));
    return clip.samples.isEmpty() ? std::nullopt : std::optional{clip};
}

AudioClipStream::AudioClipStream(QByteArray samples, bool loop) : samples_(std::move(samples)), loop_(loop)
{
    // Unbuffered, so QIODevice does not read ahead and `position_` matches what has been handed
    // out.
    open(ReadOnly | Unbuffered);
}

qint64 AudioClipStream::readData(char* data, qint64 room)
{
    qint64 given = 0;
    // When looping, one read can cross the end. At position 8 of 10 with 2 bytes available and
    // room for 5, it copies 2, wraps to 0, copies 3 and stops at position 3.
    while (given < room && bytesAvailable() > 0) {
        const qint64 count = std::min(room - given, bytesAvailable());
        std::copy_n(samples_.constData() + position_, count, data + given);
        given += count;
        position_ += count;
        if (loop_)
            position_ %= samples_.size();
    }
    return given;
}

} // namespace vantrel
