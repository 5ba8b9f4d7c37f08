#pragma once

#include <QString>

namespace vantrel {

/// One player's way to the speakers. It lives in a library of its own with the media framework, which the program
/// loads at its first sound rather than at its start.
class Voice {
public:
    virtual ~Voice() = default;

    /// Stops what was playing and starts `sound`, a path below "assets/". False when it could not start.
    virtual bool start(const QString& sound, double volume, bool loop) = 0;
    virtual void stop() = 0;
};

/// The library's file, beside the program, without its suffix.
inline constexpr auto voiceLibrary = "vantrel_audio";

/// The library's one entry point, by the name `openVoiceEntry`: a new voice, owned by the caller.
using OpenVoice = Voice* (*)();
inline constexpr auto openVoiceEntry = "vantrel_open_voice";

} // namespace vantrel
