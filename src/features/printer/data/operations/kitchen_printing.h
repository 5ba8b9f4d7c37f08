#pragma once

#include "core/settings/kitchen_printer_settings.h"
#include "features/printer/data/operations/kitchen_line_products.h"
#include "features/printer/data/pending_jobs.h"
#include "features/printer/layouts/print_block.h"

namespace vantrel::printer {

struct KitchenPrintRequest {
    QList<menu::CategoryModel> categories;
    KitchenPrinterSettings settings;
    QString languageCode;
    orders::OrderModel order;
    /// Names the device that made the ticket.
    QString stationLabel;
    bool queueOnFailure = true;
};

/// Gives each kitchen printer its own lines of an order, as one ticket or as a card for each line.
class KitchenPrinting {
public:
    /// The printer's bytes for a view; empty when they could not be made.
    using Render = std::function<Task<QByteArray>(PrintBlock)>;

    KitchenPrinting(PrinterRegistry& registry, PrinterTransports& transports, PendingJobs& pending, Render render)
        : registry_(registry), transports_(transports), pending_(pending), render_(std::move(render))
    {}

    /// True when a printer took its ticket, or when none had a line to print. Never throws.
    Task<bool> printKitchenTicket(KitchenPrintRequest request);

private:
    using Lines = QList<orders::OrderItemModel>;

    Task<bool> printOn(QList<PrinterDeviceModel> printers, KitchenPrintRequest request);
    Task<bool> printFullTicket(PrinterDeviceModel printer, Lines lines, KitchenPrintRequest request);
    Task<bool> printCards(PrinterDeviceModel printer, Lines lines, KitchenPrintRequest request);
    Task<bool> send(PrinterDeviceModel printer, QByteArray commands, QString label, bool queueOnFailure);

    PrinterRegistry& registry_;
    PrinterTransports& transports_;
    PendingJobs& pending_;
    Render render_;
};

} // namespace vantrel::printer
