#include "platform/audio.h"

// For a build without Qt Multimedia: it behaves like a machine without speakers.

namespace vantrel {
namespace {

class SilentPlayer : public AudioPlayer {
public:
    Task<bool> play(QString, Playback) override { co_return false; }
    void stop() override {}
};

class SilentAudio : public Audio {
public:
    std::unique_ptr<AudioPlayer> createPlayer() override { return std::make_unique<SilentPlayer>(); }
};

} // namespace

std::unique_ptr<Audio> systemAudio()
{
    return std::make_unique<SilentAudio>();
}

} // namespace vantrel
