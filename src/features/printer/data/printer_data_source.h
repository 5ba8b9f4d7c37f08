#pragma once

#include "features/printer/data/operations/cashier_printing.h"
#include "features/printer/data/operations/kitchen_printing.h"
#include "features/printer/data/operations/local_printing.h"
#include "features/printer/data/operations/sticker_printing.h"
#include "features/printer/data/printer_health_check.h"

namespace vantrel::printer {

/// The parts that reach the printers, wired together. Each depends only on those above it.
struct PrinterDataSource {
    PrinterDataSource(MessageChannels& channels, LocalNetwork& network, BuiltInPrinter& builtInPrinter);
    PrinterDataSource(const PrinterDataSource&) = delete;
    PrinterDataSource& operator=(const PrinterDataSource&) = delete;

    PrinterRegistry registry;
    TcpExchange exchange;
    NetworkScanner scanner;
    Rediscovery rediscovery;
    PrinterTransports transports;
    PendingJobs pending;
    PrinterConnector connector;
    PrinterHealthCheck healthCheck;
    PrintRenderer renderer;
    CashierPrinting cashier;
    KitchenPrinting kitchen;
    StickerPrinting stickers;
    LocalPrinting local;
};

} // namespace vantrel::printer
