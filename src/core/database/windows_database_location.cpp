#include "core/database/windows_database_location.h"

#include "core/database/sql.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace vantrel {
namespace {

constexpr char fileName[] = "vantrel_pos.db";

QString join(const QString& folder, const QString& name)
{
    return QDir::cleanPath(folder + '/' + name);
}

std::optional<QString> newestExisting(const QStringList& paths)
{
    std::optional<QString> newest;
    for (const QString& path : paths) {
        const QFileInfo file{path};
        if (file.isFile() && (!newest || file.lastModified() > QFileInfo{*newest}.lastModified()))
            newest = path;
    }
    return newest;
}

/// Leaves at `to` a copy of `from`, or nothing when there is no `from`.
bool mirror(const QString& from, const QString& to)
{
    if (QFile::exists(to) && !QFile::remove(to))
        return false;
    return !QFile::exists(from) || QFile::copy(from, to);
}

/// The target appears last and whole, so an interrupted copy is simply made again.
bool copyDatabase(const QString& from, const QString& to)
{
    return mirror(from + "-journal", to + "-journal") && mirror(from + "-wal", to + "-wal") &&
           mirror(from, to + ".moving") && QFile::rename(to + ".moving", to);
}

} // namespace

QString WindowsDatabaseLocation::home(const QProcessEnvironment& environment, const QString& executableFolder)
{
    const QString profile = environment.value("USERPROFILE", executableFolder);
    return join(environment.value("LOCALAPPDATA", join(profile, "AppData/Local")), "Vantrel POS");
}

QStringList WindowsDatabaseLocation::legacyPaths(const QProcessEnvironment& environment,
                                                 const QString& executableFolder, const QString& currentFolder)
{
    const QString windows = environment.value("SystemRoot", environment.value("windir", "C:\\Windows"));
    QStringList folders{currentFolder, executableFolder, join(windows, "System32")};
    if (environment.contains("USERPROFILE"))
        folders.append(environment.value("USERPROFILE"));

    QStringList paths;
    for (const QString& folder : std::as_const(folders))
        paths.append(join(folder, fileName));
    paths.removeDuplicates();
    return paths;
}

QString WindowsDatabaseLocation::resolve(const QString& home, const QStringList& legacyPaths)
{
    const QString target = join(home, fileName);
    if (QFile::exists(target))
        return target;

    const bool hasHome = QDir{}.mkpath(home);
    if (const auto legacy = newestExisting(legacyPaths))
        return hasHome && copyDatabase(*legacy, target) ? target : *legacy;
    if (!hasHome)
        throw DatabaseException{"cannot create " + home};
    return target;
}

} // namespace vantrel
