#include "app/start_up.h"
#include "app/vantrel_app.h"
#include "host/channels/printer_channel_host.h"
#include "host/host_window.h"
#include "host/system_shell.h"
#include "runtime/service_locator.h"

#include <QApplication>

using namespace vantrel;

namespace {

struct MainWindow {
    VantrelApp view;
    host::HostWindow frame{view};
};

/// The window is built only after the settings are loaded, so its first frame has the stored language and theme.
Task<> launch(PlatformLayers platform, std::optional<MainWindow>* window)
{
    co_await startUp(Configuration::loadInstalled(), std::move(platform));
    if (!window->emplace().frame.Create())
        QApplication::exit(EXIT_FAILURE);
}

int run(int& argc, char** argv)
{
    const QApplication application{argc, argv};
    QApplication::setApplicationVersion(VANTREL_VERSION);

    PlatformLayers platform = PlatformLayers::system();
    const host::PrinterChannelHost printers{*platform.channels, host::SystemDevices()};
    std::optional<MainWindow> window;
    spawn(launch(std::move(platform), &window));
    const int exitCode = QApplication::exec();

    window.reset();
    sl.reset();
    return exitCode;
}

} // namespace

int main(int argc, char** argv)
{
    host::AttachParentConsole();
    host::ChooseFontEngine();
    const int exitCode = run(argc, argv);
    host::EndProcess(exitCode);
    return exitCode;
}
