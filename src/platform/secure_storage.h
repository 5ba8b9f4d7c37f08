#pragma once

#include "runtime/task.h"

#include <optional>

namespace vantrel {

/// Secrets by name. Calls take effect in their order; a failure throws `Error`.
class SecureStorage {
public:
    virtual ~SecureStorage() = default;

    virtual Task<std::optional<QString>> read(QString key) = 0;
    virtual Task<> write(QString key, QString value) = 0;
    virtual Task<> remove(QString key) = 0;
};

/// The system's credential store. On a machine that has none, secrets stay in memory for this run.
std::unique_ptr<SecureStorage> systemSecureStorage(const QString& service);

} // namespace vantrel
