#pragma once

#include "core/settings/kitchen_printer_settings.h"
#include "features/menu/domain/category_model.h"
#include "features/printer/domain/printer_device.h"
#include "features/printer/layouts/cashier_receipt.h"
#include "runtime/stream.h"
#include "runtime/task.h"

#include <algorithm>

namespace vantrel::printer {

struct ReceiptOptions {
    /// Each copy pulses the drawer. A queued receipt never does.
    bool openDrawer = false;
    /// False for a reprint: its failure is only reported.
    bool queueOnFailure = true;
};

/// The saved printers, and printing on them.
class PrinterRepository {
public:
    virtual ~PrinterRepository() = default;

    /// In the order they were added; empty until they are loaded.
    virtual const QList<PrinterDeviceEntity>& savedPrinters() const = 0;
    /// Every change of the saved printers or of a connection.
    virtual const Stream<>& changes() const = 0;

    virtual bool isAnyPrinterConnected() const = 0;
    /// Writes a line to the printer log, as does `isAnyPrinterConnected` for each role it asks about.
    virtual bool isRoleConnected(const QString& role) const = 0;
    virtual bool isDeviceConnected(const QString& id) const = 0;

    virtual Task<> loadSavedPrinters() = 0;
    /// Loads and connects the saved printers and starts the health check. Later calls do nothing.
    virtual Task<> connectSavedOnce() = 0;
    /// Saves the printer when it can be reached.
    virtual Task<bool> connectDevice(PrinterDeviceEntity printer) = 0;
    /// The printer stays saved.
    virtual Task<> disconnect(QString role, QString id) = 0;
    virtual Task<> removePrinter(QString id) = 0;
    /// At least 1.
    virtual Task<> updatePrinterCopies(QString id, int copies) = 0;

    virtual Task<QList<ScannedPrinterEntity>> scanUsb() = 0;
    virtual Task<QList<ScannedPrinterEntity>> scanNetwork() = 0;
    /// Throws "bluetooth_off", or the host's failure.
    virtual Task<QList<ScannedPrinterEntity>> scanBluetooth() = 0;
    /// For a network printer.
    virtual Task<PrinterDiagnosis> diagnose(PrinterDeviceEntity printer) = 0;

    /// Rises with each failed job that is kept to print when its printer is back.
    virtual quint64 jobsQueuedSoFar() const = 0;

    // Printing never throws, and answers whether at least one printer took the job.

    virtual Task<bool> printReceipt(ReceiptData receipt, ReceiptOptions options = {}) = 0;
    /// `categories` tell which lines go to which printer; without them every printer gets all lines. Also true when
    /// no printer has a line to print.
    virtual Task<bool> printKitchenTicket(QList<menu::CategoryModel> categories, KitchenPrinterSettings settings,
                                          QString languageCode, orders::OrderModel order,
                                          bool queueOnFailure = true) = 0;
    /// A report on the cashier printers. `narrowView` is for a built-in printer, 384 dots wide; `logo` may be empty.
    virtual Task<bool> printWidgetByDeviceType(QByteArray logo, PrintBlock narrowView, PrintBlock view) = 0;
    /// A sample label.
    virtual Task<bool> printSticker() = 0;
    virtual Task<bool> openCashDrawer() = 0;

    // Through the device's local print channel, where there is one.
    virtual Task<bool> localPrintCustomWidget(PrintBlock view, int width) = 0;
    virtual Task<bool> localPrintReceipt(ReceiptData receipt) = 0;

    bool hasSavedPrinter(const QString& role) const
    {
        return std::ranges::find(savedPrinters(), role, &PrinterDeviceEntity::role) != savedPrinters().end();
    }
};

} // namespace vantrel::printer
