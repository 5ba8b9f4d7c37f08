#include "app/platform_layers.h"

#include "core/database/windows_database_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace vantrel {

PlatformLayers PlatformLayers::system()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString executableFolder = QCoreApplication::applicationDirPath();
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString keyringService = "Vantrel POS";
    QString positionFile;

#ifndef Q_OS_WIN
    // Here the variable is only set to keep a run apart from the real till, so the logo and the token move too.
    if (const QString apart = environment.value("LOCALAPPDATA"); !apart.isEmpty()) {
        documents = apart + "/Documents";
        keyringService += " (" + apart + ")";
    } else {
        environment.insert("LOCALAPPDATA", QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    }
    // A development machine seldom knows where it is: a recorded track stands in for the system's position.
    positionFile = environment.value("VANTREL_POSITION_FILE");
#endif

    const QString home = WindowsDatabaseLocation::home(environment, executableFolder);
    return {
        .folders = {.data = home, .documents = documents, .cache = home + "/cache"},
        .legacyDatabasePaths = WindowsDatabaseLocation::legacyPaths(environment, executableFolder, QDir::currentPath()),
        .secureStorage = systemSecureStorage(keyringService),
        .reachability = systemReachability(),
        .fileOpener = systemFileOpener(),
        .localNetwork = std::make_unique<SystemLocalNetwork>(),
        .builtInPrinter = std::make_unique<NoBuiltInPrinter>(),
        .audio = systemAudio(),
        .geolocation = systemGeolocation(positionFile),
        .urlLauncher = systemUrlLauncher(),
    };
}

} // namespace vantrel
