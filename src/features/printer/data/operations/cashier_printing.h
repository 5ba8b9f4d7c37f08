#pragma once

#include "features/printer/data/encoding/print_renderer.h"
#include "features/printer/data/printer_connector.h"
#include "features/printer/domain/printer_repository.h"

namespace vantrel::printer {

/// What goes to the printers at the till: receipts, reports and the drawer pulse. Each printer has its own job, so a
/// slow one holds up no other. Nothing here throws.
class CashierPrinting {
public:
    CashierPrinting(PrinterRegistry& registry, PrinterTransports& transports, PrinterConnector& connector,
                    PendingJobs& pending, PrintRenderer& renderer)
        : registry_(registry), transports_(transports), connector_(connector), pending_(pending), renderer_(renderer)
    {}

    Task<bool> printReceipt(ReceiptData receipt, ReceiptOptions options);
    Task<bool> printWidgetByDeviceType(PrintBlock narrowView, PrintBlock view);
    /// Never queued: a drawer must not open later by itself.
    Task<bool> openCashDrawer();

private:
    Task<bool> printReceiptOn(QList<PrinterDeviceModel> printers, ReceiptData receipt, ReceiptOptions options);
    Task<bool> reconnectForReceipt(PrinterDeviceModel printer);
    Task<bool> sendCopies(PrinterDeviceModel printer, QByteArray commands, bool queueOnFailure);
    Task<bool> printCopiesOnSunmi(PrintBlock view, int copies);
    Task<bool> printViaSunmiDirect(PrintBlock view);

    PrinterRegistry& registry_;
    PrinterTransports& transports_;
    PrinterConnector& connector_;
    PendingJobs& pending_;
    PrintRenderer& renderer_;
};

} // namespace vantrel::printer
