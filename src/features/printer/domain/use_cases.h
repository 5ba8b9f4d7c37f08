/*
 * Gives callers one small object per printer action, each forwarding to a PrinterRepository. The
 * objects hold nothing but the base's reference and return the repository's task without awaiting
 * it, so results and exceptions reach the caller unchanged. The test receipt and test ticket also
 * fill in arguments: the first wraps the order in sample shop details, the second passes empty
 * categories and default settings.
 */
#pragma once

#include "features/printer/domain/printer_repository.h"
#include "features/printer/domain/test_prints.h"

namespace vantrel::printer {

// Refers to the repository without owning it, so the repository must outlive the use cases built
// on it.
class PrinterUseCase {
public:
    explicit PrinterUseCase(PrinterRepository& repository) : repository_(repository) {}

protected:
    PrinterRepository& repository_;
};

struct LoadSavedPrintersUseCase : PrinterUseCase {
    using PrinterUseCase::PrinterUseCase;
    Task<> call() const { return repository_.loadSavedPrinters(); }
};

struct ScanBluetoothUseCase : PrinterUseCase {
    using PrinterUseCase::PrinterUseCase;
    Task<QList<ScannedPrinterEntity>> call() const { return repository_.scanBluetooth(); }
};

struct ScanNetworkUseCase : PrinterUseCase {
    using PrinterUseCase::PrinterUseCase;
    Task<QList<ScannedPrinterEntity>> call() const { return repository_.scanNetwork(); }
};

struct ScanUsbUseCase : PrinterUseCase {
    using PrinterUseCase::PrinterUseCase;
    Task<QList<ScannedPrinterEntity>> call() const { return repository_.scanUsb(); }
};

struct ConnectPrinterUseCase : PrinterUseCase {
    using PrinterUseCase::PrinterUseCase;
    Task<bool> call(PrinterDeviceEntity printer) const { return repository_.connectDevice(std::move(printer)); }
};

struct ConnectSavedOnceUseCase : PrinterUseCase {
    using PrinterUseCase::PrinterUseCase;
    Task<> call() const { return repository_.connectSavedOnce(); }
};

struct DisconnectPrinterUseCase : PrinterUseCase {
    using PrinterUseCase::PrinterUseCase;
    // The repository takes both texts by value, so its task gets copies and does not depend on the
    // caller's references.
    Task<> call(const QString& role, const QString& id) const { return repository_.disconnect(role, id); }
};

struct RemovePrinterUseCase : PrinterUseCase {
    using PrinterUseCase::PrinterUseCase;
    Task<> call(const QString& id) const { return repository_.removePrinter(id); }
};

/// The test receipt.
struct PrintReceiptUseCase : PrinterUseCase {
    using PrinterUseCase::PrinterUseCase;
    Task<bool> call(orders::OrderModel order) const
    {
        // The default options apply: the drawer stays shut and queueOnFailure is true.
        return repository_.printReceipt(testReceiptOf(std::move(order)));
    }
};

/// The test ticket: all lines, in full, on every kitchen printer.
struct PrintKitchenTicketUseCase : PrinterUseCase {
    using PrinterUseCase::PrinterUseCase;
    Task<bool> call(orders::OrderModel order) const
    {
        // Empty categories keep the lines from being divided between printers. The language is
        // fixed to Arabic, and queueOnFailure keeps its default of true.
        return repository_.printKitchenTicket({}, {}, "ar", std::move(order));
    }
};

struct PrintStickerUseCase : PrinterUseCase {
    using PrinterUseCase::PrinterUseCase;
    Task<bool> call() const { return repository_.printSticker(); }
};

/// Pulses the drawer; the cash drawer feature's namesake opens one on the server.
struct OpenCashDrawerUseCase : PrinterUseCase {
    using PrinterUseCase::PrinterUseCase;
    Task<bool> call() const { return repository_.openCashDrawer(); }
};

struct PrintWidgetByDeviceTypeUseCase : PrinterUseCase {
    using PrinterUseCase::PrinterUseCase;
    Task<bool> call(const QByteArray& logo, const PrintBlock& narrowView, const PrintBlock& view) const
    {
        return repository_.printWidgetByDeviceType(logo, narrowView, view);
    }
};

} // namespace vantrel::printer
