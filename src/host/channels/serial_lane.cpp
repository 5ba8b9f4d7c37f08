#include "host/channels/serial_lane.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace vantrel::host {

struct SerialLane::State {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> queue;
    bool stop = false;

    /// Sleeps until there is a job. Gives none once the lane has stopped and run dry.
    Job take()
    {
        std::unique_lock lock{mutex};
        changed.wait(lock, [this] { return stop || !queue.empty(); });
        if (queue.empty())
            return {};
        Job job = std::move(queue.front());
        queue.pop_front();
        return job;
    }
};

void SerialLane::StartDetachedThread(Job job)
{
    std::thread{std::move(job)}.detach();
}

SerialLane::SerialLane(const ThreadStarter& startThread) : state_{std::make_shared<State>()}
{
    startThread([state = state_] { WorkerLoop(*state); });
}

SerialLane::~SerialLane()
{
    {
        const std::scoped_lock lock{state_->mutex};
        state_->stop = true;
    }
    state_->changed.notify_all();
}

void SerialLane::Post(Job job)
{
    {
        const std::scoped_lock lock{state_->mutex};
        state_->queue.push_back(std::move(job));
    }
    state_->changed.notify_one();
}

void SerialLane::WorkerLoop(State& state)
{
    while (const Job job = state.take())
        job();
}

} // namespace vantrel::host
