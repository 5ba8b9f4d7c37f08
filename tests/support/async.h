#pragma once

#include "runtime/task.h"
#include "support/printers.h"

#include <functional>

namespace vantrel::test {

/// Runs the event loop until the workers are idle and nothing is queued. It does not wait for sockets.
void settle();

/// Runs the event loop until `condition` holds. False after so long that it never will.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

/// Like `eventually`, but throws, which ends the test.
void waitUntil(const std::function<bool()>& condition, const QString& what = "a condition");

/// Runs the event loop until the task has ended and its announcements are delivered; gives its result or failure.
template <typename T>
T await(Task<T> task)
{
    waitUntil([&] { return task.isReady(); }, "a task");
    settle();
    return task.operator co_await().await_resume();
}

template <typename T>
T await(Future<T> future)
{
    return await(asTask(std::move(future)));
}

} // namespace vantrel::test

#define ASSERT_EVENTUALLY(...) ASSERT_TRUE(::vantrel::test::eventually([&] { return bool(__VA_ARGS__); }))
