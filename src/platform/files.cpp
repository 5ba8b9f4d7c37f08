#include "platform/files.h"

#include "runtime/log.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vantrel {
namespace {

/// Makes a rename in this folder survive a power loss. Windows journals renames itself.
void flushFolder([[maybe_unused]] const QString& folder)
{
#ifdef Q_OS_UNIX
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
#endif
}

} // namespace

void replaceFile(const QString& path, const QByteArray& bytes)
{
    const QString folder = QFileInfo{path}.absolutePath();
    QDir{}.mkpath(folder);
    QSaveFile file{path};
    // Unless flushed first, a small file that does not fit on the disk is committed cut short.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        throw Error{"FileException: could not save (OS error: " + file.errorString() + ")"};
    flushFolder(folder);
}

} // namespace vantrel
