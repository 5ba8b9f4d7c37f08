#include "host/channels/printer_channel_host.h"
#include "host/host_window.h"
#include "host/system_shell.h"

#include <QApplication>

using namespace vantrel;

int main(int argc, char** argv)
{
    host::AttachParentConsole();
    const QApplication application{argc, argv};
    QApplication::setApplicationVersion(VANTREL_VERSION);

    MessageChannels channels;
    const host::PrinterChannelHost printers{channels, host::SystemDevices()};
    QWidget view;
    host::HostWindow window{view};
    const int exitCode = window.Create() ? QApplication::exec() : EXIT_FAILURE;
    cancelPendingWork();
    return exitCode;
}
