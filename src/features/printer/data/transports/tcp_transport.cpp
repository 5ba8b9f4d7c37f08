/*
 * Delivers a job to a printer's raw port while holding the lock of its endpoint. `send` waits for
 * the lock and follows a printer whose registered address has changed, then `sendLocked` works
 * through the retries. A first refusal leads to timed waits, a failure to one more attempt and
 * then to a search for a new address. The outcome reaches the registry through `finish`, or
 * directly just before that search.
 */
#include "features/printer/data/transports/tcp_transport.h"

#include "features/printer/domain/printer_logger.h"

namespace vantrel::printer {

Task<bool> TcpTransport::send(PrinterDeviceModel printer, QByteArray bytes)
{
    printerLog("📤 _sendViaTcp | device: ", printer.name, " (id: ", printer.id, ") | address: ", printer.address, ":",
               printer.tcpPort(), " | ", bytes.size(), " bytes");
    auto lock = co_await locks_.acquire(endpointOf(printer));

    const PrinterDeviceModel current = registry_.registeredNow(printer);
    if (current.type == PrinterType::tcp && endpointOf(current) != endpointOf(printer)) {
        // Let go first, or the old endpoint would stay locked while this job waits for the new
        // one.
        lock.release();
        printerLog("🛰️ TCP: ", printer.name, " moved to ", current.address, " while this job waited");
        co_return co_await send(current, bytes);
    }
    co_return co_await sendLocked(printer, bytes);
}

Task<bool> TcpTransport::pingSaved(PrinterDeviceModel printer)
{
    if (locks_.isHeld(endpointOf(printer)))
        co_return true;
    const auto lock = co_await locks_.acquire(endpointOf(printer));
    co_return co_await tcp_.ping(printer.address, printer.tcpPort());
}

Task<bool> TcpTransport::sendLocked(PrinterDeviceModel printer, QByteArray bytes)
{
    const TcpAttempt first = co_await attempt(printer, bytes);
    if (first == TcpAttempt::sent)
        co_return finish(printer, true, "✅ TCP: Sent successfully to " + printer.id);

    // Refusals that outlast the waits end the job without a search, because the printer did answer
    // at its address. A failure during the waits falls through to the retry below.
    if (first == TcpAttempt::refused) {
        const TcpAttempt last = co_await retryWhileBusy(printer, bytes);
        if (last == TcpAttempt::sent)
            co_return finish(printer, true, "✅ TCP: Sent to " + printer.id + " once it was free");
        if (last == TcpAttempt::refused)
            co_return finish(printer, false, "❌ TCP: " + printer.id + " kept refusing — not sent");
    }

    printerLog("🔄 TCP: Retrying ", printer.id, "...");
    if (co_await attempt(printer, bytes) == TcpAttempt::sent)
        co_return finish(printer, true, "✅ TCP: Retry successful for " + printer.id);

    // Has to come before the search: `sendToNewAddress` reports only a success to the registry.
    registry_.notifyStatusChange(printer.id, false);
    co_return co_await sendToNewAddress(printer, bytes);
}

Task<TcpAttempt> TcpTransport::retryWhileBusy(PrinterDeviceModel printer, QByteArray bytes)
{
    // Each wait comes before its attempt, so a busy printer gets three more attempts over 2.5 s of
    // waiting.
    static constexpr Duration waits[] = {300ms, 700ms, 1500ms};
    for (const Duration wait : waits) {
        printerLog("🔄 TCP: ", printer.id, " busy — retrying in ", wait.count(), "ms");
        co_await delay(wait);
        if (const TcpAttempt outcome = co_await attempt(printer, bytes); outcome != TcpAttempt::refused)
            co_return outcome;
    }
    co_return TcpAttempt::refused;
}

Task<bool> TcpTransport::sendToNewAddress(PrinterDeviceModel printer, QByteArray bytes)
{
    const std::optional<QString> address = co_await rediscovery_.rediscover(printer);
    if (address && co_await tcp_.connectAndSend(*address, printer.tcpPort(), bytes) == TcpAttempt::sent) {
        // Adopted only once the bytes have gone out, so an address that did not take the job is
        // not saved.
        co_await rediscovery_.adoptNewAddress(printer, *address);
        co_return finish(printer, true, "✅ TCP: Sent to " + printer.id + " via rediscovered IP " + *address);
    }
    printerLog("❌ TCP: All attempts failed for ", printer.id);
    co_return false;
}

Task<TcpAttempt> TcpTransport::attempt(const PrinterDeviceModel& printer, const QByteArray& bytes)
{
    return tcp_.connectAndSend(printer.address, printer.tcpPort(), bytes);
}

bool TcpTransport::finish(const PrinterDeviceModel& printer, bool sent, const QString& line)
{
    printerLog(line);
    registry_.notifyStatusChange(printer.id, sent);
    return sent;
}

} // namespace vantrel::printer
