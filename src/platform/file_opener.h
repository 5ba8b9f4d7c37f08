#pragma once

#include "runtime/task.h"

namespace vantrel {

/// Hands a file to the system.
class FileOpener {
public:
    virtual ~FileOpener() = default;

    /// With its default program. False when that did not work.
    virtual bool open(const QString& path) = 0;
    /// Offers the file to the user in another way. Throws `Error`.
    virtual void share(const QString& path) = 0;
};

/// The desktop has no share sheet: sharing shows the file's folder.
std::unique_ptr<FileOpener> systemFileOpener();

/// Opens the file through the registered `FileOpener`, or else shares it; a failure to share reaches the caller.
Task<> openOrShareFile(QString path);

} // namespace vantrel
