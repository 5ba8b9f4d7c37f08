/*
 * Checks the preferences file both through the getters and as bytes on disk. Each test gets its
 * own temporary folder and builds a Preferences on the same path, so that a second object can
 * stand for the next run. The setters change the value in memory at once and return a task for the
 * write; awaiting the last task is enough to find the earlier changes in the file.
 */
#include "platform/preferences.h"

#include "support/async.h"
#include "support/files.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vantrel::test {
namespace {

class PreferencesTest : public testing::Test {
protected:
    QTemporaryDir root;
    // The folder "data" does not exist yet, so the first write has to create it. The path is built
    // from root, which must therefore be declared before it.
    const QString path = root.filePath("data/preferences.json");
};

TEST_F(PreferencesTest, KeepsValuesAndTheirTypes)
{
    Preferences written{path};
    spawn(written.setString("text", "old"));
    spawn(written.setString("text", "حمص"));
    // Read before any write was awaited: the newest value already counts.
    EXPECT_EQ(written.getString("text"), "حمص");
    spawn(written.setAll({{"flag", true}, {"whole", 5}, {"gone", 1}}));
    spawn(written.setDouble("amount", 500));
    spawn(written.setStringList("none", {}));
    spawn(written.setStringList("pair", {"a", "b"}));
    await(written.remove("gone"));

    // The keys come out sorted, and 500 stored as a double keeps its ".0", which tells it from a
    // whole number.
    EXPECT_EQ(readFile(path), R"({"amount":500.0,"flag":true,"none":[],"pair":["a","b"],"text":"حمص","whole":5})");
    const Preferences read{path};
    EXPECT_EQ(read.getBool("flag"), true);
    EXPECT_EQ(read.getInt("whole"), 5);
    EXPECT_EQ(read.getDouble("amount"), 500);
    EXPECT_EQ(read.getStringList("pair"), (QStringList{"a", "b"}));
    EXPECT_FALSE(read.contains("gone"));
}

TEST_F(PreferencesTest, AMistypedValueReadsAsAbsent)
{
    writeFile(path, R"({"flag": "yes", "text": 5, "list": ["a", 1], "words": "a", "whole": 1.5})");
    const Preferences preferences{path};
    EXPECT_FALSE(preferences.getBool("flag").has_value());
    EXPECT_FALSE(preferences.getString("text"));
    // A list keeps its texts: one damaged id must not cost the others.
    EXPECT_EQ(preferences.getStringList("list"), QStringList{"a"});
    EXPECT_FALSE(preferences.getStringList("words"));
    EXPECT_FALSE(preferences.getInt("whole"));
}

TEST_F(PreferencesTest, EveryDamagedFileIsSetAside)
{
    // The first text is cut off and does not parse; the second is valid JSON but not an object.
    for (const QByteArray damaged : {R"({"held_orders": "[)", "[]"}) {
        writeFile(path, damaged);
        Preferences preferences{path};
        await(preferences.setBool("flag", true));
    }
    EXPECT_EQ(readFile(path), R"({"flag":true})");
    EXPECT_EQ(readFile(path + ".damaged"), R"({"held_orders": "[)");
    // The name ".damaged" is taken by the first file, so the second gets a number and overwrites
    // nothing.
    EXPECT_EQ(readFile(path + ".damaged-2"), "[]");
}

TEST_F(PreferencesTest, AWriteThatFailsThrowsAndTheNextOneCatchesUp)
{
    Preferences preferences{path};
    // A plain file under the folder's name makes it impossible to create the folder, and so the
    // write fails.
    writeFile(root.filePath("data"), "a file where the folder should be");
    EXPECT_THROW(await(preferences.setInt("first", 1)), Error);

    QFile::remove(root.filePath("data"));
    await(preferences.setInt("second", 2));
    // The failed write lost nothing in memory: "first" reaches the disk together with "second".
    EXPECT_EQ(readFile(path), R"({"first":1,"second":2})");
}

} // namespace
} // namespace vantrel::test
