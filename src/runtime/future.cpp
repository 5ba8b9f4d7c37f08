/*
 * Registers each suspended coroutine under a rising id until `resumeLater` or `cancelAll` extracts
 * it. Whichever extracts the entry resumes the coroutine; a queued resume whose id is gone does
 * nothing.
 */
#include "runtime/future.h"

#include "runtime/event_queue.h"

#include <map>

namespace vantrel::detail {
namespace {

std::map<std::uint64_t, Suspension*> suspended;
std::uint64_t lastId = 0;
bool cancelling = false;

} // namespace

bool Suspension::begin(std::coroutine_handle<> coroutine, std::vector<std::uint64_t>& waiting)
{
    // Returning false continues the coroutine at once, and `throwIfCancelled` then unwinds it, so
    // cancelling leaves no new waits behind.
    if (cancelling) {
        cancelled_ = true;
        return false;
    }
    coroutine_ = coroutine;
    suspended.emplace(++lastId, this);
    waiting.push_back(lastId);
    return true;
}

void Suspension::throwIfCancelled() const
{
    if (cancelled_)
        throw Cancelled{};
}

void Suspension::resumeLater(std::uint64_t id)
{
    post([id] {
        if (const auto node = suspended.extract(id))
            node.mapped()->coroutine_.resume();
    });
}

void Suspension::cancelAll()
{
    cancelling = true;
    while (!suspended.empty()) {
        // Taken from the map afresh each round, because the resumed code may change it.
        Suspension* const oldest = suspended.extract(suspended.begin()).mapped();
        oldest->cancelled_ = true;
        oldest->coroutine_.resume();
    }
    cancelling = false;
}

} // namespace vantrel::detail
