#pragma once

#include <QByteArray>
#include <QString>

namespace vantrel::test {

/// Creates the file's folders too.
void writeFile(const QString& path, const QByteArray& bytes);
/// Throws when the file cannot be read.
QByteArray readFile(const QString& path);

} // namespace vantrel::test
