/*
 * Parks waiters on the holder's completer. Release removes the entry before completing it, and a
 * woken waiter checks again, since another may have taken the device first.
 */
#include "features/printer/data/transports/endpoint_locks.h"

namespace vantrel::printer {

void EndpointLocks::Lock::release()
{
    if (EndpointLocks* locks = std::exchange(locks_, nullptr))
        locks->released_.take(endpoint_).complete();
}

Task<EndpointLocks::Lock> EndpointLocks::acquire(QString endpoint)
{
    while (isHeld(endpoint))
        co_await released_.value(endpoint).future();
    released_.insert(endpoint, {});
    co_return Lock{*this, endpoint};
}

} // namespace vantrel::printer
