#pragma once

#include "back_office/request.h"

#include <chrono>
#include <optional>

namespace vantrel::back_office {

/// What happens to a request in place of the ordinary answer. Use the named constructors.
struct Fault {
    enum class Timing { Now, Delayed, HeldRequest, HeldAnswer };

    bool commits = true; ///< The request takes effect.
    bool drops = false;  ///< The connection closes without an answer.
    std::optional<Reply> reply = {};
    Timing timing = Timing::Now;
    std::chrono::milliseconds wait = {};

    /// No fault: lets one request through in a series of one-shot faults.
    static Fault pass() { return {}; }

    /// Nothing happens until `BackOffice::release`; then the request is handled.
    static Fault hang() { return {.timing = Timing::HeldRequest}; }
    /// The request is handled at once, and its answer waits for `BackOffice::release`.
    static Fault commitThenHang() { return {.timing = Timing::HeldAnswer}; }
    /// The request is handled after this much real time.
    static Fault delay(std::chrono::milliseconds wait) { return {.timing = Timing::Delayed, .wait = wait}; }

    /// The request is read and the connection closed; nothing is booked.
    static Fault close() { return {.commits = false, .drops = true}; }
    /// The request is booked and the connection closed without an answer.
    static Fault commitThenDrop() { return {.drops = true}; }

    /// This answer, and nothing is booked.
    static Fault answer(int status, const Json& body) { return {.commits = false, .reply = Reply::of(body, status)}; }
    /// {"success": false, "error": message}, and nothing is booked.
    static Fault error(int status, const std::string& message = "The back office refused the request")
    {
        return {.commits = false, .reply = Reply::error(status, message)};
    }
    /// Exactly these bytes and headers, and nothing is booked.
    static Fault raw(int status, QByteArray body, Headers headers = {})
    {
        return {.commits = false, .reply = Reply{status, std::move(body), std::move(headers)}};
    }
    /// A proxy's HTML page, and nothing is booked.
    static Fault garbage(int status = 200)
    {
        return raw(status, "<html><body><h1>Bad gateway</h1></body></html>", {{"Content-Type", "text/html"}});
    }

    /// The same fault after the request was booked, as in `Fault::error(504).afterCommit()`.
    Fault afterCommit() const
    {
        Fault fault = *this;
        fault.commits = true;
        return fault;
    }
    /// The same fault once it is released, as in `Fault::error(401).held()`.
    Fault held() const
    {
        Fault fault = *this;
        fault.timing = Timing::HeldRequest;
        return fault;
    }
};

} // namespace vantrel::back_office
