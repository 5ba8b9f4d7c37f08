#pragma once

#include "features/printer/data/discovery/network_scanner.h"

namespace vantrel::printer {

/// Finds a network printer again after the router gave it another address.
class Rediscovery {
public:
    Rediscovery(PrinterRegistry& registry, NetworkScanner& scanner, TcpExchange& tcp)
        : registry_(registry), scanner_(scanner), tcp_(tcp)
    {}

    /// Stores the new address of one saved printer.
    std::function<Task<>(QString id, QString newAddress)> onDeviceAddressChanged;

    /// Only names an address. Nothing while another rediscovery runs.
    Task<std::optional<QString>> rediscover(PrinterDeviceModel printer);
    /// Moves every entry of the device, whatever its role.
    Task<> adoptNewAddress(PrinterDeviceModel printer, QString address);
    /// Adopts the address that rediscovery names, if the printer answers there.
    Task<bool> follow(PrinterDeviceModel printer);
    /// Why a printer that does not answer might not. Scans afresh and changes nothing.
    Task<PrinterDiagnosis> diagnoseSilent(PrinterDeviceModel printer);

private:
    Task<> scanUnlessRecent(PrinterDeviceModel printer);
    Task<> persistAddress(PrinterDeviceModel printer, QString address);
    QStringList otherPrinterAddresses(const PrinterDeviceModel& printer) const;

    PrinterRegistry& registry_;
    NetworkScanner& scanner_;
    TcpExchange& tcp_;
    bool running_ = false;
    std::optional<Duration> lastScanAt_;
    QStringList lastFound_;
};

} // namespace vantrel::printer
