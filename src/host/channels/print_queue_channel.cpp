#include "host/channels/channel_values.h"
#include "host/channels/printer_channel_host.h"
#include "host/devices/print_queues.h"

namespace vantrel::host {
namespace {

constexpr Milliseconds jobDeadline{20'000};

QVariant BuildPrinterListReply(Spooler& spooler)
{
    QVariantList reply;
    for (const InstalledPrinter& printer : ListInstalledPrinters(spooler)) {
        reply.append(QVariantMap{
            {"name", QString::fromStdString(printer.name)},
            {"port", QString::fromStdString(printer.port)},
            {"driver", QString::fromStdString(printer.driver)},
            {"isDefault", printer.isDefault},
            {"ready", printer.ready},
        });
    }
    return reply;
}

QVariant BuildPrinterReadyReply(const DeviceResult& readiness)
{
    return QVariantMap{{"ready", readiness.ok}, {"reason", QString::fromStdString(readiness.reason)}};
}

QVariant NotReady(const std::string& reason)
{
    return BuildPrinterReadyReply({false, reason});
}

} // namespace

PrinterChannelHost::Reply PrinterChannelHost::HandleWindowsPrinterCall(const QString& method,
                                                                       const QVariantMap& arguments)
{
    const auto spooler = devices_.spooler;
    if (method == "listPrinters")
        return PostToLane("scan", Always(QVariantList{}), [spooler] { return BuildPrinterListReply(*spooler); });

    const std::string name = StringArgument(arguments, "printerName");
    const std::string lane = "spooler:" + name;
    if (method == "isPrinterReady") {
        return PostToLane(lane, NotReady,
                          [spooler, name] { return BuildPrinterReadyReply(CheckPrinterReady(*spooler, name)); });
    }
    if (method == "printRaw") {
        const auto bytes = BytesArgument(arguments);
        if (!bytes)
            return AtOnce(FailureMap("no_bytes"));
        return PostToLane(lane, FailureMap, [spooler, clock = devices_.clock, name, bytes] {
            return OkReasonMap(PrintRawToSpooler(*spooler, *clock, name, ViewOf(*bytes), jobDeadline));
        });
    }
    return std::nullopt;
}

} // namespace vantrel::host
