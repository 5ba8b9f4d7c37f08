#pragma once

#include <functional>

namespace vantrel {

using Callback = std::function<void()>;

/// Runs `job` on the UI thread after the running code and after every job posted before it. Jobs, and the jobs they
/// post, all run before the next paint. May be called from any thread.
void post(Callback job);

/// Calls `callback` now; a failure is reported and goes no further.
void runGuarded(const Callback& callback);

namespace detail {
bool hasPostedJobs();
void dropPostedJobs();
} // namespace detail

} // namespace vantrel
