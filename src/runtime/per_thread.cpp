#include "runtime/per_thread.h"

#include <QCoreApplication>

#include <atomic>
#include <thread>

namespace vantrel {
namespace {

std::atomic<std::thread::id> mainThread;

void noteMainThread()
{
    mainThread.store(std::this_thread::get_id(), std::memory_order_relaxed);
}

} // namespace

// Run by each application object's constructor, on the thread that makes it.
Q_COREAPP_STARTUP_FUNCTION(noteMainThread)

bool onMainThread()
{
    return std::this_thread::get_id() == mainThread.load(std::memory_order_relaxed);
}

} // namespace vantrel
