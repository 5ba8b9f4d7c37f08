#pragma once

#include "features/printer/data/printer_data_source.h"
#include "features/printer/data/saved_printers_store.h"
#include "features/printer/domain/printer_repository.h"

namespace vantrel {
class AppSettingsRepository;
}

namespace vantrel::printer {

class PrinterRepositoryImpl : public PrinterRepository {
public:
    PrinterRepositoryImpl(PrinterDataSource& source, Preferences& preferences, AppSettingsRepository& appSettings);

    const QList<PrinterDeviceEntity>& savedPrinters() const override { return saved_.printers(); }
    const Stream<>& changes() const override { return changes_; }

    quint64 jobsQueuedSoFar() const override { return source_.pending.queuedSoFar(); }

    bool isAnyPrinterConnected() const override;
    bool isRoleConnected(const QString& role) const override { return source_.registry.isConnected(role); }
    bool isDeviceConnected(const QString& id) const override { return source_.registry.isDeviceConnected(id); }

    Task<> loadSavedPrinters() override;
    Task<> connectSavedOnce() override;
    Task<bool> connectDevice(PrinterDeviceEntity printer) override;
    Task<> disconnect(QString role, QString id) override;
    Task<> removePrinter(QString id) override;
    Task<> updatePrinterCopies(QString id, int copies) override;

    Task<QList<ScannedPrinterEntity>> scanUsb() override { return source_.transports.usb.scan(); }
    Task<QList<ScannedPrinterEntity>> scanNetwork() override;
    Task<QList<ScannedPrinterEntity>> scanBluetooth() override { return source_.transports.bluetooth.scan(); }
    Task<PrinterDiagnosis> diagnose(PrinterDeviceEntity printer) override;

    Task<bool> printReceipt(ReceiptData receipt, ReceiptOptions options) override;
    Task<bool> printKitchenTicket(QList<menu::CategoryModel> categories, KitchenPrinterSettings settings,
                                  QString languageCode, orders::OrderModel order, bool queueOnFailure) override;
    Task<bool> printWidgetByDeviceType(QByteArray logo, PrintBlock narrowView, PrintBlock view) override;
    Task<bool> printSticker() override { return source_.stickers.printSticker(); }
    Task<bool> openCashDrawer() override { return source_.cashier.openCashDrawer(); }
    Task<bool> localPrintCustomWidget(PrintBlock view, int width) override;
    Task<bool> localPrintReceipt(ReceiptData receipt) override;

private:
    Task<> storeNewAddress(QString id, QString address);
    Task<> rememberSubnet(QString address);
    Task<> warmUpOnceIdle();
    void giveUpAdding(const PrinterDeviceModel& printer, const QList<PrinterDeviceModel>& registeredBefore);
    void preloadLogo(const QByteArray& logo);
    QString stationLabel(const QString& languageCode) const;

    PrinterDataSource& source_;
    AppSettingsRepository& appSettings_;
    SavedPrintersStore saved_;
    Stream<> changes_;
    bool connectedOnce_ = false;
};

} // namespace vantrel::printer
