#pragma once

#include <QByteArray>
#include <QString>

namespace vantrel {

/// Writes a temporary file, flushes it to the disk and renames it, so that a failure leaves the earlier file as it
/// was. Creates the folder. Blocks, and throws `Error`.
void replaceFile(const QString& path, const QByteArray& bytes);

} // namespace vantrel
