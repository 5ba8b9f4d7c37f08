#pragma once

#include <chrono>
#include <thread>

namespace vantrel::host {

using Milliseconds = std::chrono::milliseconds;

/// Time as a lane sees it. Lanes have no event loop, so unlike the app's clock this one blocks.
class DeviceClock {
public:
    virtual ~DeviceClock() = default;

    /// Monotonic, from an arbitrary start.
    virtual Milliseconds now() = 0;
    virtual void sleep(Milliseconds duration) = 0;
};

class SteadyDeviceClock final : public DeviceClock {
public:
    Milliseconds now() override
    {
        return std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    }

    void sleep(Milliseconds duration) override { std::this_thread::sleep_for(duration); }
};

} // namespace vantrel::host
