#pragma once

#include "platform/file_opener.h"
#include "platform/geolocation.h"
#include "platform/reachability.h"
#include "platform/secure_storage.h"
#include "platform/url_launcher.h"
#include "support/fake_printer_platform.h"
#include "support/recording_audio.h"

#include <QHash>
#include <QStringList>

namespace vantrel::test {

/// What the machine knows of where it is.
struct Whereabouts {
    bool serviceOn = true;
    LocationPermission permission = LocationPermission::whileInUse;
    /// What the user answers when asked; nothing keeps the refusal.
    std::optional<LocationPermission> answer;
    int permissionRequests = 0;
    /// Nothing makes a position request fail.
    std::optional<GeoPosition> position = GeoPosition{24.7136, 46.6753};
    std::optional<GeoPosition> lastKnown = GeoPosition{24.7100, 46.6700};
    int positionRequests = 0;
    int settingsOpened = 0;
};

/// The addresses handed to other programs.
struct Launches {
    /// Schemes that nothing on the machine takes.
    QStringList refusedSchemes;
    QList<QUrl> opened;
};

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
    Whereabouts whereabouts;
    Launches launches;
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

class ScriptedGeolocation : public Geolocation {
public:
    explicit ScriptedGeolocation(Machine& machine) : machine_(machine) {}

    Task<bool> isServiceEnabled() override;
    Task<LocationPermission> checkPermission() override;
    Task<LocationPermission> requestPermission() override;
    Task<GeoPosition> currentPosition() override;
    Task<std::optional<GeoPosition>> lastKnownPosition() override;
    bool openAppSettings() override;

private:
    Machine& machine_;
};

class RecordingUrlLauncher : public UrlLauncher {
public:
    explicit RecordingUrlLauncher(Machine& machine) : machine_(machine) {}

    bool open(const QUrl& url) override;

private:
    Machine& machine_;
};

} // namespace vantrel::test
