#pragma once

#include "platform/file_opener.h"
#include "platform/reachability.h"
#include "platform/secure_storage.h"
#include "support/fake_printer_platform.h"
#include "support/recording_audio.h"

#include <QHash>
#include <QStringList>

namespace vantrel::test {

/// What a test sets and reads of the machine. It outlives a restart of the program.
struct Machine {
    QHash<QString, QString> secrets;
    bool secureStorageFails = false;

    bool hasNetwork = true;

    bool opensFiles = true;
    bool sharesFiles = true;
    QStringList openedFiles;
    QStringList sharedFiles;

    Lan lan;
    BuiltInDevice builtInPrinter;
    Speakers speakers;
};

class InMemorySecureStorage : public SecureStorage {
public:
    explicit InMemorySecureStorage(Machine& machine) : machine_(machine) {}

    Task<std::optional<QString>> read(QString key) override;
    Task<> write(QString key, QString value) override;
    Task<> remove(QString key) override;

private:
    QHash<QString, QString>& secrets();

    Machine& machine_;
};

class ScriptedReachability : public Reachability {
public:
    explicit ScriptedReachability(Machine& machine);

    bool isOnline() const override { return machine_.hasNetwork; }
    using Reachability::notify;

private:
    Machine& machine_;
};

class RecordingFileOpener : public FileOpener {
public:
    explicit RecordingFileOpener(Machine& machine) : machine_(machine) {}

    bool open(const QString& path) override;
    void share(const QString& path) override;

private:
    Machine& machine_;
};

} // namespace vantrel::test
