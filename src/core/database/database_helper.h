#pragma once

#include "core/database/database.h"
#include "core/settings/stored_keys.h"

#include <QStringList>

namespace vantrel {

/// The till's one database, with its schema (see schema.cpp) and its counters. Data sources take this.
class DatabaseHelper : public Database {
public:
    /// The file lies in `home`; when there is none yet, the newest of `legacyPaths` is copied there.
    explicit DatabaseHelper(const QString& home, const QStringList& legacyPaths = {});

    /// The next receipt number for a sale taken offline; the first is 1000.
    Task<qint64> getNextOfflineOrderId();
    /// The first is 1.
    Task<qint64> getNextShiftNumber();

private:
    Task<qint64> nextNumber(keys::Counter counter);
};

} // namespace vantrel
