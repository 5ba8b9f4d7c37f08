#pragma once

#include "runtime/stream.h"

#include <chrono>

namespace vantrel {

enum class RequestOutcome { Answered, TimedOut, Failed };

/// One time-out, or two slow attempts in a row, make the server slow; three quick answers in a row end that.
class ServerHealthMonitor {
public:
    void record(std::chrono::microseconds elapsed, RequestOutcome outcome);

    /// A binding that reads this follows it.
    bool isSlow() const { return slow_.get(); }
    const Stream<bool>& onChanged() const { return changes_; }

private:
    void setSlow(bool slow);

    Var<bool> slow_;
    int strikes_ = 0;
    int fastAnswers_ = 0;
    Stream<bool> changes_;
};

} // namespace vantrel
