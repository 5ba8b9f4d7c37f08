#include "app/platform_layers.h"

#include "app/file_dialog_image_picker.h"
#include "core/database/windows_database_location.h"

#include "app/screen_second_display.h"
#include "features/customer_display/presentation/customer_display_app.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace vantrel {

QWidget* secondaryDisplayMain(SecondDisplay& display)
{
    return new customer_display::CustomerDisplayApp(display);
}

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
    PlatformLayers layers{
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
    layers.imagePicker = std::make_unique<FileDialogImagePicker>();
#ifndef Q_OS_WIN
    // Windows serves no second display: there the customer's window stays off.
    auto display = std::make_unique<ScreenSecondDisplay>(
        ScreenSecondDisplay::modeFrom(environment.value("VANTREL_CUSTOMER_DISPLAY")));
    display->setEntry("customer_display", secondaryDisplayMain);
    layers.secondDisplay = std::move(display);
#endif
    return layers;
}

} // namespace vantrel
