#pragma once

#include "runtime/stream.h"

namespace vantrel {

/// Whether the device has any network connection, as the operating system sees it.
class Reachability {
public:
    virtual ~Reachability() = default;

    virtual bool isOnline() const = 0;
    /// One value for each change of the connections, so the same value may come twice.
    const Stream<bool>& notifications() const { return notifications_; }

protected:
    void notify() { notifications_.emit(isOnline()); }

private:
    Stream<bool> notifications_;
};

/// Online when the system cannot tell.
std::unique_ptr<Reachability> systemReachability();

} // namespace vantrel
