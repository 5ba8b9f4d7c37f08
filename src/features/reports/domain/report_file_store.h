#pragma once

#include "runtime/task.h"

#include <QByteArray>
#include <QString>

namespace vantrel::reports {

/// Keeps exported files in the "reports" folder of the user's documents.
class ReportFileStore {
public:
    virtual ~ReportFileStore() = default;

    /// Gives the file's full path. An earlier file of that name is replaced whole, or stays when this throws.
    virtual Task<QString> save(QByteArray bytes, QString fileName) = 0;
};

} // namespace vantrel::reports
