#pragma once

#include "runtime/stream.h"
#include "runtime/task.h"

namespace vantrel {

class Reachability;

/// Whether the device is online. It starts online and follows the system's notifications.
class ConnectivityMonitor {
public:
    explicit ConnectivityMonitor(Reachability& reachability);

    /// A binding that reads this follows it.
    bool isOnline() const { return online_.get(); }
    /// Asks the system and stores the answer, without publishing it.
    Task<bool> checkConnectivity();
    /// Every notification, also one that repeats the previous value.
    const Stream<bool>& onConnectivityChanged() const { return changes_; }

private:
    Reachability& reachability_;
    Var<bool> online_{true};
    Stream<bool> changes_;
    Subscription notifications_;
};

} // namespace vantrel
