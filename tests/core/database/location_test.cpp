/*
 * Checks where the Windows build keeps its database and how a file from an older place gets there.
 * The folder and the older paths are worked out from an environment made up by the test. resolve()
 * then gets the folder and a list of older files, copies one if the folder has no database yet,
 * and returns the path to open.
 */
#include "core/database/sql.h"
#include "core/database/windows_database_location.h"
#include "support/files.h"
#include "support/printers.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace vantrel::test {
namespace {

class DatabaseLocation : public testing::Test {
protected:
    // The content is the file's own name, so a copy tells where it came from. The time is set
    // last, as writing would change it.
    QString legacyFile(const QString& name, int year)
    {
        const QString path = root.filePath(name + "/vantrel_pos.db");
        writeFile(path, name.toUtf8());
        QFile file{path};
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(QDate{year, 1, 1}.startOfDay(), QFile::FileModificationTime);
        return path;
    }

    QTemporaryDir root;
    // Initialised from `root`, so it has to be declared after it, and `target` after both.
    const QString home = root.filePath("home");
    const QString target = home + "/vantrel_pos.db";
};

TEST_F(DatabaseLocation, FollowsTheEnvironment)
{
    QProcessEnvironment environment;
    EXPECT_EQ(WindowsDatabaseLocation::home(environment, "/bin"), "/bin/AppData/Local/Vantrel POS");
    environment.insert("USERPROFILE", "/me");
    EXPECT_EQ(WindowsDatabaseLocation::home(environment, "/bin"), "/me/AppData/Local/Vantrel POS");
    environment.insert("LOCALAPPDATA", "/local");
    EXPECT_EQ(WindowsDatabaseLocation::home(environment, "/bin"), "/local/Vantrel POS");

    environment.insert("windir", "/win");
    // The same folder is passed twice and listed once.
    EXPECT_THAT(WindowsDatabaseLocation::legacyPaths(environment, "/bin", "/bin"),
                testing::ElementsAre("/bin/vantrel_pos.db", "/win/System32/vantrel_pos.db", "/me/vantrel_pos.db"));
}

TEST_F(DatabaseLocation, CopiesTheNewestLegacyFileOnce)
{
    // "newer" and "as-new" have the same time, and the one listed first wins.
    const QStringList legacy{legacyFile("older", 2020), legacyFile("newer", 2022), legacyFile("as-new", 2022)};
    // The log can hold commits that are not in the main file yet, so it has to travel along.
    writeFile(legacy[1] + "-wal", "log");
    // SQLite would take a journal left beside the new copy for its own and roll it back into it,
    // so it has to go.
    writeFile(target + "-journal", "stale");
    writeFile(target + ".moving", "interrupted");

    EXPECT_EQ(WindowsDatabaseLocation::resolve(home, legacy), target);
    EXPECT_EQ(readFile(target), "newer");
    EXPECT_EQ(readFile(target + "-wal"), "log");
    EXPECT_FALSE(QFile::exists(target + "-journal"));
    EXPECT_TRUE(QFile::exists(legacy[1]));

    // This file is newer still, but the target exists by now and is not replaced.
    EXPECT_EQ(WindowsDatabaseLocation::resolve(home, {legacyFile("newest", 2024)}), target);
    EXPECT_EQ(readFile(target), "newer");
}

TEST_F(DatabaseLocation, UsesTheLegacyFileWhereItLiesWhenItCannotBeCopied)
{
    // With a file in its place the folder cannot be made, so the copy fails. Without an older file
    // to fall back on, resolve() throws.
    writeFile(home, "a file where the folder should be");
    const QString legacy = legacyFile("old", 2020);
    EXPECT_EQ(WindowsDatabaseLocation::resolve(home, {legacy}), legacy);
    EXPECT_THROW(WindowsDatabaseLocation::resolve(home, {}), DatabaseException);
}

} // namespace
} // namespace vantrel::test
