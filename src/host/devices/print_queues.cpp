#include "host/devices/print_queues.h"

#include "host/devices/ascii.h"

#include <algorithm>
#include <array>

namespace vantrel::host {
namespace {

constexpr auto virtualPorts = std::to_array<std::string_view>({"portprompt:", "xpsport:", "shrfax:", "nul:", "file:"});

constexpr auto virtualDriverPrefixes = std::to_array<std::string_view>({
    "microsoft print to pdf",
    "microsoft xps document writer",
    "microsoft shared fax driver",
    "microsoft software printer driver",
    "send to microsoft onenote",
});

bool IsVirtualPrinter(const QueueRecord& queue)
{
    const std::string port = LowerAscii(queue.port);
    const std::string driver = LowerAscii(queue.driver);
    return std::ranges::find(virtualPorts, port) != virtualPorts.end() ||
           std::ranges::any_of(virtualDriverPrefixes, [&](auto prefix) { return driver.starts_with(prefix); });
}

int ComparePrinterPorts(const std::string& port)
{
    const std::string kind = LowerAscii(port.substr(0, 3));
    if (kind == "usb")
        return 0;
    return kind == "com" || kind == "lpt" ? 1 : 2;
}

/// Paper-out and error bits are left to the job: drivers keep reporting them after the trouble is over.
DeviceResult PrinterReadiness(QueueState state)
{
    if (state.attributes & spool::printerWorksOffline)
        return {false, "offline"};
    if (state.status & spool::printerPaused)
        return {false, "paused"};
    if (state.status & spool::printerPendingDeletion)
        return {false, "being_deleted"};
    if (state.status & spool::printerNotAvailable)
        return {false, "not_available"};
    return {true, "ready"};
}

Fallible<std::unique_ptr<PrintQueue>> OpenPrinterByName(Spooler& spooler, const std::string& name)
{
    // The spooler would take an empty name for the print server itself.
    if (name.empty())
        return {std::nullopt, spool::invalidPrinterName};
    return spooler.open(name);
}

DeviceResult QueryPrinterStatus(const Fallible<std::unique_ptr<PrintQueue>>& opened)
{
    if (!opened.value)
        return {false, ErrorCodeText("not_found", opened.error)};
    const auto state = (*opened.value)->state();
    if (!state.value)
        return {false, ErrorCodeText("status_failed", state.error)};
    return PrinterReadiness(*state.value);
}

} // namespace

std::vector<InstalledPrinter> ListInstalledPrinters(Spooler& spooler)
{
    std::vector<InstalledPrinter> printers;
    for (const QueueRecord& queue : spooler.queues()) {
        if (!queue.name.empty() && !IsVirtualPrinter(queue))
            printers.push_back(
                {queue.name, queue.port, queue.driver, queue.isDefault, PrinterReadiness(queue.state).ok});
    }
    std::ranges::stable_sort(printers, {}, [](const auto& printer) { return ComparePrinterPorts(printer.port); });
    return printers;
}

DeviceResult CheckPrinterReady(Spooler& spooler, const std::string& name)
{
    return QueryPrinterStatus(OpenPrinterByName(spooler, name));
}

SpoolerResult PrintRawToSpooler(Spooler& spooler, DeviceClock& clock, const std::string& name, Bytes bytes,
                                Milliseconds deadline)
{
    const auto opened = OpenPrinterByName(spooler, name);
    if (auto readiness = QueryPrinterStatus(opened); !readiness.ok)
        return readiness;
    return RunSpoolerJob(**opened.value, clock, bytes, deadline);
}

} // namespace vantrel::host
