#pragma once

#include "runtime/task.h"

#include <QHash>
#include <QString>

#include <utility>

namespace vantrel::printer {

/// Lets one job at a time reach one device. Keyed by `endpointOf`.
class EndpointLocks {
public:
    /// Holds a device until it is destroyed.
    class [[nodiscard]] Lock {
    public:
        Lock(EndpointLocks& locks, QString endpoint) : locks_(&locks), endpoint_(std::move(endpoint)) {}
        Lock(Lock&& other) noexcept
            : locks_(std::exchange(other.locks_, nullptr)), endpoint_(std::move(other.endpoint_))
        {}
        ~Lock() { release(); }

        void release();

    private:
        EndpointLocks* locks_;
        QString endpoint_;
    };

    /// Takes a free device without suspending.
    Task<Lock> acquire(QString endpoint);
    bool isHeld(const QString& endpoint) const { return released_.contains(endpoint); }

private:
    QHash<QString, Completer<>> released_;
};

} // namespace vantrel::printer
