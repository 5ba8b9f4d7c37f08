/*
 * Opens a file with its default program and falls back to showing its folder, whose failure
 * reaches the caller as an `Error`.
 */
#include "platform/file_opener.h"

#include "runtime/service_locator.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace vantrel {
namespace {

class SystemFileOpener : public FileOpener {
public:
    bool open(const QString& path) override
    {
        return QFileInfo::exists(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }

    void share(const QString& path) override
    {
        const QFileInfo file{path};
        // `absolutePath()` leaves out the file name: for "/a/b.pdf" the system is asked to open
        // "/a".
        if (!file.exists() || !open(file.absolutePath()))
            throw Error{"The system could not show " + file.fileName()};
    }
};

} // namespace

std::unique_ptr<FileOpener> systemFileOpener()
{
    return std::make_unique<SystemFileOpener>();
}

Task<> openOrShareFile(QString path)
{
    FileOpener& opener = sl.get<FileOpener>();
    if (!opener.open(path))
        opener.share(path);
    co_return;
}

} // namespace vantrel
