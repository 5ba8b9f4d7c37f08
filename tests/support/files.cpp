/*
 * Writes and reads whole files for tests, and turns a failure to open into an exception that names
 * the path.
 */
#include "support/files.h"

#include <QDir>
#include <QFileInfo>

namespace vantrel::test {

void writeFile(const QString& path, const QByteArray& bytes)
{
    // The result is not checked: without the folder, the open below fails and throws.
    QDir{}.mkpath(QFileInfo{path}.absolutePath());
    QFile file{path};
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::logic_error("Cannot write " + path.toStdString());
}

QByteArray readFile(const QString& path)
{
    QFile file{path};
    if (!file.open(QIODevice::ReadOnly))
        throw std::logic_error("Cannot read " + path.toStdString());
    return file.readAll();
}

} // namespace vantrel::test
