#pragma once

namespace vantrel {

/// Whether this is the thread that made the application object.
bool onMainThread();

/// A `T` of its own for each thread that asks, made on its first use there; `Site` names the caller's keep, so that
/// each caller has its own. The main thread's is made on the heap and never destroyed, and only the other threads'
/// are `thread_local`: a `thread_local` with a destructor takes the dynamic loader's lock when a thread first touches
/// it, and during the start that lock is held for milliseconds at a time while workers load Qt's plugins.
template <typename T, typename Site>
T& perThread()
{
    if (onMainThread()) {
        static T& main = *new T;
        return main;
    }
    thread_local T other;
    return other;
}

} // namespace vantrel
