#include "features/printer/data/printer_repository_impl.h"

#include "core/settings/app_settings_repository.h"
#include "features/printer/layouts/capture.h"

#include <algorithm>

namespace vantrel::printer {

PrinterRepositoryImpl::PrinterRepositoryImpl(PrinterDataSource& source, Preferences& preferences,
                                             AppSettingsRepository& appSettings)
    : source_(source), appSettings_(appSettings), saved_(preferences)
{
    source_.registry.onStatusChanged = [this] { changes_.emit(); };
    source_.rediscovery.onDeviceAddressChanged = std::bind_front(&PrinterRepositoryImpl::storeNewAddress, this);
}

bool PrinterRepositoryImpl::isAnyPrinterConnected() const
{
    return std::ranges::any_of(savedPrinters(), [this](const auto& printer) { return isRoleConnected(printer.role); });
}

Task<> PrinterRepositoryImpl::loadSavedPrinters()
{
    co_await saved_.load();
    source_.scanner.setKnownSubnets(saved_.subnets());
    changes_.emit();
}

Task<> PrinterRepositoryImpl::connectSavedOnce()
{
    if (std::exchange(connectedOnce_, true))
        co_return;
    co_await loadSavedPrinters();

    // All are registered before the first is tried. Otherwise a silent printer could take over the address of one
    // further down the list, and a sale made meanwhile would find no printer.
    const QList<PrinterDeviceModel> printers = savedPrinters();
    for (const PrinterDeviceModel& printer : printers)
        source_.registry.add(printer);

    spawn(warmUpOnceIdle());
    for (const PrinterDeviceModel& printer : printers) {
        if (const auto registered = source_.registry.find(printer.role, printer.id))
            co_await source_.connector.registerAndConnect(*registered);
    }
    source_.healthCheck.startAutoReconnect();
    changes_.emit();
}

Task<> PrinterRepositoryImpl::warmUpOnceIdle()
{
    // At sign-in the first screen is still being built, and the encoder's first picture needs Qt's picture plugins,
    // whose loading a worker may be holding.
    co_await loopIdle();
    co_await source_.renderer.warmUp();
}

Task<bool> PrinterRepositoryImpl::connectDevice(PrinterDeviceEntity printer)
{
    const QList<PrinterDeviceModel> registeredBefore = source_.registry.all();
    const bool connected = co_await source_.connector.registerAndConnect(printer);
    if (connected) {
        // It may have answered at another address than the one it was given.
        const PrinterDeviceModel reached = source_.registry.registeredNow(printer);
        co_await saved_.add(reached);
        if (reached.type == PrinterType::tcp)
            co_await rememberSubnet(reached.address);
    } else {
        giveUpAdding(printer, registeredBefore);
    }
    changes_.emit();
    co_return connected;
}

Task<> PrinterRepositoryImpl::disconnect(QString role, QString id)
{
    source_.connector.disconnect(role, id);
    changes_.emit();
    co_return;
}

Task<> PrinterRepositoryImpl::removePrinter(QString id)
{
    if (const auto printer = saved_.find(id)) {
        source_.connector.disconnect(printer->role, id);
        co_await saved_.remove(id);
    }
    changes_.emit();
}

Task<> PrinterRepositoryImpl::updatePrinterCopies(QString id, int copies)
{
    std::optional<PrinterDeviceModel> printer = saved_.find(id);
    if (!printer)
        co_return;
    printer->copies = std::max(copies, 1);
    source_.registry.setDeviceCopies(id, printer->copies);
    co_await saved_.update(*printer);
    changes_.emit();
}

Task<QList<ScannedPrinterEntity>> PrinterRepositoryImpl::scanNetwork()
{
    const QList<ScannedPrinterEntity> found = co_await source_.scanner.scanNetwork();
    for (const ScannedPrinterEntity& printer : found)
        co_await rememberSubnet(printer.address);
    co_return found;
}

Task<PrinterDiagnosis> PrinterRepositoryImpl::diagnose(PrinterDeviceEntity printer)
{
    if (co_await source_.transports.tcp.pingSaved(printer))
        co_return {.kind = PrinterFaultKind::none, .savedAddress = printer.address};
    co_return co_await source_.rediscovery.diagnoseSilent(printer);
}

Task<bool> PrinterRepositoryImpl::printReceipt(ReceiptData receipt, ReceiptOptions options)
{
    preloadLogo(receipt.logo);
    return source_.cashier.printReceipt(std::move(receipt), options);
}

Task<bool> PrinterRepositoryImpl::printKitchenTicket(QList<menu::CategoryModel> categories,
                                                     KitchenPrinterSettings settings, QString languageCode,
                                                     orders::OrderModel order, bool queueOnFailure)
{
    return source_.kitchen.printKitchenTicket({
        .categories = std::move(categories),
        .settings = std::move(settings),
        .languageCode = languageCode,
        .order = std::move(order),
        .stationLabel = stationLabel(languageCode),
        .queueOnFailure = queueOnFailure,
    });
}

Task<bool> PrinterRepositoryImpl::printWidgetByDeviceType(QByteArray logo, PrintBlock narrowView, PrintBlock view)
{
    preloadLogo(logo);
    return source_.cashier.printWidgetByDeviceType(std::move(narrowView), std::move(view));
}

Task<bool> PrinterRepositoryImpl::localPrintCustomWidget(PrintBlock view, int width)
{
    return source_.local.localPrint(std::move(view), width);
}

Task<bool> PrinterRepositoryImpl::localPrintReceipt(ReceiptData receipt)
{
    return source_.local.localPrint(buildReceiptTemplate(receipt, /*embedLogo=*/true), receiptWidth);
}

Task<> PrinterRepositoryImpl::storeNewAddress(QString id, QString address)
{
    std::optional<PrinterDeviceModel> printer = saved_.find(id);
    if (!printer)
        co_return;
    printer->address = address;
    co_await saved_.update(*printer);
    changes_.emit();
}

Task<> PrinterRepositoryImpl::rememberSubnet(QString address)
{
    co_await saved_.rememberSubnetOf(address);
    source_.scanner.setKnownSubnets(saved_.subnets());
}

void PrinterRepositoryImpl::giveUpAdding(const PrinterDeviceModel& printer,
                                         const QList<PrinterDeviceModel>& registeredBefore)
{
    source_.connector.disconnect(printer.role, printer.id);

    // Adding a saved printer once more while it is off took its place, and must not leave it out of use.
    for (const PrinterDeviceModel& earlier : registeredBefore) {
        if (earlier.id != printer.id && isSameEntry(earlier, printer))
            source_.registry.add(earlier);
    }
}

void PrinterRepositoryImpl::preloadLogo(const QByteArray& logo)
{
    if (!logo.isEmpty())
        source_.renderer.preloadLogo(logo);
}

QString PrinterRepositoryImpl::stationLabel(const QString& languageCode) const
{
    const bool arabic = languageCode == "ar";
    if (appSettings_.values().kdsPrintOnArrival)
        return arabic ? "شاشة المطبخ" : "Kitchen display";
    return arabic ? "الكاشير" : "Cashier";
}

} // namespace vantrel::printer
