/*
 * Answers the program's platform calls from one shared `Machine`, and notes there what the program
 * did. The fakes hold only a reference to it, so a change a test makes counts from the next call
 * on, and the `Machine` has to outlive them.
 */
#include "support/fake_platform.h"

namespace vantrel::test {

Task<std::optional<QString>> InMemorySecureStorage::read(QString key)
{
    // An empty stored value is still found; only an absent key gives nullopt.
    co_return secrets().contains(key) ? std::optional{secrets().value(key)} : std::nullopt;
}

Task<> InMemorySecureStorage::write(QString key, QString value)
{
    secrets().insert(key, value);
    co_return;
}

Task<> InMemorySecureStorage::remove(QString key)
{
    secrets().remove(key);
    co_return;
}

QHash<QString, QString>& InMemorySecureStorage::secrets()
{
    // Tested on every access, so a test can lock and unlock the storage midway.
    if (machine_.secureStorageFails)
        throw Error{"Secure storage exception: the keyring is locked"};
    return machine_.secrets;
}

// The notice is posted because no listener can be attached before the constructor returns.
ScriptedReachability::ScriptedReachability(Machine& machine) : machine_(machine)
{
    // Like the system's, it announces a start without a network.
    if (!machine.hasNetwork)
        post([this] { notify(); });
}

bool RecordingFileOpener::open(const QString& path)
{
    // A refused file is not recorded.
    if (machine_.opensFiles)
        machine_.openedFiles.append(path);
    return machine_.opensFiles;
}

void RecordingFileOpener::share(const QString& path)
{
    if (!machine_.sharesFiles)
        throw Error{"Nothing can show the file"};
    machine_.sharedFiles.append(path);
}

Task<bool> ScriptedGeolocation::isServiceEnabled()
{
    co_return machine_.whereabouts.serviceOn;
}

Task<LocationPermission> ScriptedGeolocation::checkPermission()
{
    co_return machine_.whereabouts.permission;
}

Task<LocationPermission> ScriptedGeolocation::requestPermission()
{
    Whereabouts& where = machine_.whereabouts;
    ++where.permissionRequests;
    // The answer is not stored: a later `checkPermission` still gives `permission`, which is also
    // the reply when no answer is set.
    co_return where.answer.value_or(where.permission);
}

Task<GeoPosition> ScriptedGeolocation::currentPosition()
{
    Whereabouts& where = machine_.whereabouts;
    // Counted before the check, so failed requests count too.
    ++where.positionRequests;
    if (!where.position)
        throw Error("No position");
    co_return *where.position;
}

Task<std::optional<GeoPosition>> ScriptedGeolocation::lastKnownPosition()
{
    co_return machine_.whereabouts.lastKnown;
}

bool ScriptedGeolocation::openAppSettings()
{
    ++machine_.whereabouts.settingsOpened;
    return true;
}

bool RecordingUrlLauncher::open(const QUrl& url)
{
    // QUrl gives schemes in lower case, so list "tel", not "TEL".
    if (machine_.launches.refusedSchemes.contains(url.scheme()))
        return false;
    machine_.launches.opened.append(url);
    return true;
}

} // namespace vantrel::test
