/*
 * Turns printer events into calls on the use cases and shows their progress and outcome in
 * `PrinterState`. `handle` picks the `on` overload for an event; scans and test actions then share
 * `showScan` and `showFeedback`, while the network scan has its own path because it adds a
 * diagnosis. The repository stays the owner of the saved printers: its changes come back as
 * `PrinterRepoChanged`, and `reread` copies the list into the state.
 */
#include "features/printer/presentation/printer_bloc.h"

#include "core/network/error_mapper.h"

namespace vantrel::printer {
namespace {

// Yields a translation key; a failed Windows printer gets a hint of its own, all other types share
// one.
QString connectStatusKey(const PrinterDeviceEntity& printer, bool connected)
{
    if (connected)
        return "printerConnected";
    return printer.type == PrinterType::windows ? "printerConnectFailedWindowsHint" : "printerConnectFailedHint";
}

} // namespace

bool PrinterState::hasScannedDevices() const
{
    return !scannedBluetooth.isEmpty() || !scannedNetwork.isEmpty() || !scannedUsb.isEmpty();
}

// The listener holds `this`. `watch_` is declared last and so is destroyed first, before the
// members that handling an event uses.
PrinterBloc::PrinterBloc(PrinterRepository& repository, UseCases useCases)
    : repository_(repository),
      useCases_(useCases),
      watch_(repository.changes().listen([this] { add(PrinterRepoChanged{}); }))
{}

bool PrinterBloc::isDeviceConnected(const QString& id) const
{
    // Registers the calling binding with the repository's changes. Connections are not part of the
    // state, so without this the binding would keep its first answer.
    repository_.changes().track();
    return repository_.isDeviceConnected(id);
}

void PrinterBloc::handle(PrinterEvent event)
{
    // The variant's alternative selects the overload, so a new event type needs its own `on` to
    // compile.
    dispatch(std::move(event), [this](auto e) { return on(std::move(e)); });
}

Task<> PrinterBloc::on(PrinterStarted)
{
    co_await useCases_.loadSaved.call();
    // Called directly, so the state is filled after loading even if the repository announced no
    // change.
    on(PrinterRepoChanged{});
}

Task<> PrinterBloc::on(PrinterScanBluetoothRequested)
{
    return showScan(useCases_.scanBluetooth.call(), &PrinterState::isScanningBluetooth, &PrinterState::scannedBluetooth,
                    "noPairedBluetoothPrinters");
}

Task<> PrinterBloc::on(PrinterScanUsbRequested)
{
    return showScan(useCases_.scanUsb.call(), &PrinterState::isScanningUsb, &PrinterState::scannedUsb,
                    "printerNoUsbFoundWindows");
}

Task<> PrinterBloc::on(PrinterScanNetworkRequested)
{
    // The diagnosis is cleared along with the error, or the explanation of an earlier scan would
    // stand beside the new one.
    emitWith([](PrinterState& next) {
        next.isScanningNetwork = true;
        next.error.reset();
        next.scanDiagnosis.reset();
    });
    try {
        const Scanned found = co_await useCases_.scanNetwork.call();
        std::optional<PrinterDiagnosis> diagnosis;
        // Only an empty result is diagnosed. The scanning flag is still set during this wait, so
        // the scan counts as running until the diagnosis is there.
        if (found.isEmpty())
            diagnosis = co_await diagnoseFirstNetworkPrinter();
        emitWith([&](PrinterState& next) {
            next.isScanningNetwork = false;
            next.scannedNetwork = found;
            next.scanDiagnosis = diagnosis;
        });
    } catch (const std::exception& error) {
        // Also reached when the diagnosis throws; the list of the previous scan is then left as it
        // was.
        showScanFailure(&PrinterState::isScanningNetwork, error);
    }
}

Task<> PrinterBloc::on(PrinterConnectRequested event)
{
    emitWith([](PrinterState& next) {
        next.isManualConnecting = true;
        next.manualConnectSuccess = false;
        next.manualConnectStatus = "printerConnectingShort";
    });
    const bool connected = co_await useCases_.connect.call(event.printer);
    emitWith([&](PrinterState& next) {
        next.isManualConnecting = false;
        next.manualConnectSuccess = connected;
        next.manualConnectStatus = connectStatusKey(event.printer, connected);
        // Rereading in the same emission lets the outcome and the current list of printers appear
        // together.
        reread(next);
    });
}

Task<> PrinterBloc::on(PrinterDisconnectRequested event)
{
    return useCases_.disconnect.call(event.role, event.id);
}

Task<> PrinterBloc::on(PrinterRemoveRequested event)
{
    co_await useCases_.remove.call(event.id);
    on(PrinterRepoChanged{});
}

Task<> PrinterBloc::on(PrinterTestReceiptRequested)
{
    return showFeedback(useCases_.printReceipt.call(buildTestOrder()), "printerCmdSent", "printerConnectFailedShort");
}

Task<> PrinterBloc::on(PrinterTestKitchenRequested)
{
    return showFeedback(useCases_.printKitchenTicket.call(buildTestOrder()), "printerPrintSuccess",
                        "printerPrintFailed");
}

Task<> PrinterBloc::on(PrinterTestStickerRequested)
{
    return showFeedback(useCases_.printSticker.call(), "printerPrintSuccess", "printerPrintFailed");
}

Task<> PrinterBloc::on(PrinterOpenDrawerRequested)
{
    return showFeedback(useCases_.openCashDrawer.call(), "printerDrawerCmdSent", "printerConnectFailedShort");
}

void PrinterBloc::on(PrinterRepoChanged)
{
    emitWith([this](PrinterState& next) { reread(next); });
}

// Runs a scan for whichever flag and list the member pointers name: for USB, `isScanningUsb` and
// `scannedUsb`. `emptyKey` is taken by value because it is needed after the wait, when a caller's
// temporary would be gone. An empty result replaces the list and sets the error; a failure sets
// the error and keeps the old list.
Task<> PrinterBloc::showScan(Task<Scanned> scan, bool PrinterState::* isScanning, Scanned PrinterState::* list,
                             QString emptyKey)
{
    emitWith([&](PrinterState& next) {
        next.*isScanning = true;
        next.error.reset();
    });
    try {
        const Scanned found = co_await scan;
        emitWith([&](PrinterState& next) {
            next.*isScanning = false;
            next.*list = found;
            if (found.isEmpty())
                next.error = emptyKey;
        });
    } catch (const std::exception& error) {
        showScanFailure(isScanning, error);
    }
}

void PrinterBloc::showScanFailure(bool PrinterState::* isScanning, const std::exception& error)
{
    emitWith([&](PrinterState& next) {
        next.*isScanning = false;
        next.error = ErrorMapper::friendly(error);
    });
}

Task<std::optional<PrinterDiagnosis>> PrinterBloc::diagnoseFirstNetworkPrinter()
{
    // This local list must live as long as `first`, which points into it.
    const QList<PrinterDeviceEntity> saved = repository_.savedPrinters();
    const auto first = std::ranges::find(saved, PrinterType::tcp, &PrinterDeviceEntity::type);
    // With no saved TCP printer there is nothing to diagnose, and the scan simply ends empty.
    if (first == saved.end())
        co_return std::nullopt;
    co_return co_await repository_.diagnose(*first);
}

Task<> PrinterBloc::showFeedback(Task<bool> action, QString successKey, QString failureKey)
{
    const bool success = co_await action;
    emitWith([&](PrinterState& next) {
        // The number is drawn after the action has ended, so overlapping actions are counted in
        // the order they finish.
        next.feedback = {.messageKey = success ? successKey : failureKey, .success = success, .seq = ++feedbackCount_};
    });
}

void PrinterBloc::reread(PrinterState& next) const
{
    next.savedPrinters = repository_.savedPrinters();
    // When only a connection changed, the list comes back equal; the raised revision still makes
    // the state differ from the last one.
    ++next.revision;
}

} // namespace vantrel::printer
