/*
 * Remembers whether the device is online; a notification is stored before it is passed on, so a
 * listener that reads `isOnline` already sees the new value.
 */
#include "core/network/connectivity_monitor.h"

#include "platform/reachability.h"

namespace vantrel {

ConnectivityMonitor::ConnectivityMonitor(Reachability& reachability)
    : reachability_(reachability), notifications_(reachability.notifications().listen([this](bool online) {
          online_.set(online);
          changes_.emit(online);
      }))
{}

Task<bool> ConnectivityMonitor::checkConnectivity()
{
    const bool online = reachability_.isOnline();
    online_.set(online);
    co_return online;
}

} // namespace vantrel
