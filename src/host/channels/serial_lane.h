#pragma once

#include <functional>
#include <memory>

namespace vantrel::host {

/// A thread that runs jobs one at a time, in the order given.
///
/// Nobody waits for it: destroying the lane lets the queued jobs run out, and a device that hangs cannot keep the
/// program from ending. So a job must own everything it uses.
class SerialLane {
public:
    using Job = std::function<void()>;
    /// Starts a thread on the job, or throws.
    using ThreadStarter = std::function<void(Job)>;

    static void StartDetachedThread(Job job);

    explicit SerialLane(const ThreadStarter& startThread);
    ~SerialLane();
    SerialLane(const SerialLane&) = delete;
    SerialLane& operator=(const SerialLane&) = delete;

    /// The job must not throw.
    void Post(Job job);

private:
    struct State;
    static void WorkerLoop(State& state);

    std::shared_ptr<State> state_;
};

} // namespace vantrel::host
