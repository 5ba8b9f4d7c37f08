/*
 * Runs secure_storage_probe as a separate process, since keeping a secret across runs can only be
 * seen from outside one. The steps are passed as arguments and the printed words are compared. One
 * way of running gives the probe a fresh session bus with an unlocked keyring, the other gives it
 * no reachable bus. Both share the test's home folder, which is also searched for secrets in plain
 * text.
 */
#include "support/files.h"
#include "support/printers.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vantrel::test {
namespace {

class SecureStorageTest : public testing::Test {
protected:
    /// Runs a command as a user who has nothing but this home folder, and gives its output.
    QByteArray run(const QString& program, const QStringList& arguments)
    {
        // Starts empty rather than from the system's environment, so that the keyring and bus of
        // whoever runs the tests stay out of reach.
        QProcessEnvironment environment;
        environment.insert("PATH", QCoreApplication::applicationDirPath() + ':' + qEnvironmentVariable("PATH"));
        environment.insert("HOME", home.path());
        environment.insert("XDG_RUNTIME_DIR", home.path());
        // No socket exists at this path. dbus-run-session replaces the address for its child, so
        // only withoutBus is left with it.
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home.filePath("no-bus"));
        environment.insert("LC_ALL", "C.UTF-8");
        // What the system's keyring libraries leave behind at exit is not ours to free.
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");

        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(120'000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return process.readAllStandardOutput().trimmed();
    }

    /// One desktop session; the keyring's daemon ends with its bus.
    QByteArray inSession(const QString& steps)
    {
        // The daemon takes its password from the pipe. The loop then waits until the secrets
        // service has an owner on the bus; without it the probe could ask too early.
        const QString script = "printf login | gnome-keyring-daemon --unlock --components=secrets >/dev/null && "
                               "until dbus-send --session --print-reply --dest=org.freedesktop.DBus / "
                               "org.freedesktop.DBus.GetNameOwner string:org.freedesktop.secrets >/dev/null 2>&1; "
                               "do :; done && secure_storage_probe ";
        return run("dbus-run-session", {"--", "sh", "-c", script + steps});
    }

    QByteArray withoutBus(const QString& steps) { return run("sh", {"-c", "secure_storage_probe " + steps}); }

    void expectNoFileHolds(const QByteArray& secret)
    {
        // Hidden entries are included, because data folders in a home often begin with a dot.
        QDirIterator files{home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories};
        while (files.hasNext())
            EXPECT_FALSE(readFile(files.next()).contains(secret)) << files.filePath().toStdString();
    }

    // One folder for each test: two sessions within a test see the same keyring files, and two
    // tests share nothing.
    QTemporaryDir home;
};

TEST_F(SecureStorageTest, TheKeyringKeepsASecretAcrossSessions)
{
    // Nothing is stored at first, removing what is absent prints no failure, and the second write
    // replaces the first.
    EXPECT_EQ(inSession("read remove first-token second-token read"), "nothing second-token");
    expectNoFileHolds("second-token");
    EXPECT_EQ(inSession("read remove read"), "second-token nothing");
}

TEST_F(SecureStorageTest, WithoutAKeyringASecretLastsOneRun)
{
    // The last step writes without reading, so it adds no word to the output; the next process
    // then finds nothing.
    EXPECT_EQ(withoutBus("first-token read remove read second-token"), "first-token nothing");
    expectNoFileHolds("second-token");
    EXPECT_EQ(withoutBus("read"), "nothing");
}

} // namespace
} // namespace vantrel::test
