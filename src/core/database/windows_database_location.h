#pragma once

#include <QProcessEnvironment>
#include <QStringList>

namespace vantrel {

/// Where the database file lives, and the one-time copy of a file that an earlier build left elsewhere.
class WindowsDatabaseLocation {
public:
    static QString home(const QProcessEnvironment& environment, const QString& executableFolder);

    /// Earlier builds opened the file by its bare name, so it lies in the folder they were started in.
    static QStringList legacyPaths(const QProcessEnvironment& environment, const QString& executableFolder,
                                   const QString& currentFolder);

    /// The path to open: the legacy file itself when it cannot be copied. Blocks; throws `DatabaseException`.
    static QString resolve(const QString& home, const QStringList& legacyPaths);
};

} // namespace vantrel
