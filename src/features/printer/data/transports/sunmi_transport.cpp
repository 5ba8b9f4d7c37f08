/*
 * Prints on the built-in printer through its service. A job starts with beginJob, which takes the
 * lock, binds, initialises and opens a transaction; the caller then prints, ends the transaction
 * and frees the printer when the returned lock goes out of scope.
 */
#include "features/printer/data/transports/sunmi_transport.h"

#include "features/printer/domain/printer_logger.h"

namespace vantrel::printer {

Task<bool> SunmiTransport::send(PrinterDeviceModel printer, QByteArray bytes)
{
    printerLog("📤 _sendViaSunmi | device: ", printer.name, " (id: ", printer.id, ") | ", bytes.size(), " bytes");
    try {
        const auto lock = co_await beginJob();
        co_await service_.printRaw(bytes);
        co_await service_.endTransaction();
        registry_.notifyStatusChange(printer.id, true);
        printerLog("✅ Sunmi: Sent successfully to ", printer.id);
        co_return true;
    } catch (const std::exception& error) {
        printerLog("❌ Sunmi send error (", printer.id, "): ", error);
        registry_.notifyStatusChange(printer.id, false);
        co_return false;
    }
}

Task<> SunmiTransport::printImage(QByteArray png)
{
    const auto lock = co_await beginJob();
    co_await service_.printImage(png);
    co_await service_.feedLines(3);
    co_await service_.endTransaction();
}

Task<> SunmiTransport::bind()
{
    if (sunmiBound_)
        co_return;
    co_await service_.bind();
    // Set only once the bind has succeeded, so that after a failure the next job tries again.
    sunmiBound_ = true;
    printerLog("✅ Sunmi printer binded");
}

Task<EndpointLocks::Lock> SunmiTransport::beginJob()
{
    // The key is the type and not an address, so raw jobs and images wait for each other.
    auto lock = co_await locks_.acquire(PrinterType::sunmi);
    co_await bind();
    co_await service_.initialise();
    co_await service_.beginTransaction();
    // The lock can be moved but not copied. If a step above throws, its destructor frees the
    // printer.
    co_return std::move(lock);
}

} // namespace vantrel::printer
