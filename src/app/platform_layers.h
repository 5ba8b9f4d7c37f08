#pragma once

#include "platform/app_folders.h"
#include "platform/audio.h"
#include "platform/built_in_printer.h"
#include "platform/card_terminal.h"
#include "platform/file_opener.h"
#include "platform/geolocation.h"
#include "platform/local_network.h"
#include "platform/message_channels.h"
#include "platform/reachability.h"
#include "platform/second_display.h"
#include "platform/secure_storage.h"
#include "platform/url_launcher.h"

#include <QStringList>

namespace vantrel {

/// Everything that the program takes from the machine it runs on. Start-up registers each layer under its
/// interface; tests pass their own.
struct PlatformLayers {
    AppFolders folders;
    QStringList legacyDatabasePaths;
    std::unique_ptr<SecureStorage> secureStorage;
    std::unique_ptr<Reachability> reachability;
    std::unique_ptr<FileOpener> fileOpener;
    std::unique_ptr<LocalNetwork> localNetwork;
    std::unique_ptr<BuiltInPrinter> builtInPrinter;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<Geolocation> geolocation = systemGeolocation();
    std::unique_ptr<UrlLauncher> urlLauncher = systemUrlLauncher();
    std::unique_ptr<CardTerminal> cardTerminal = std::make_unique<CardTerminal>();
    std::unique_ptr<SecondDisplay> secondDisplay = std::make_unique<SecondDisplay>();
    /// The host sets its handlers on these.
    std::unique_ptr<MessageChannels> channels = std::make_unique<MessageChannels>();

    /// This machine's own.
    static PlatformLayers system();
};

} // namespace vantrel
