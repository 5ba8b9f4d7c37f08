#pragma once

#include "features/printer/domain/use_cases.h"
#include "runtime/bloc.h"

namespace vantrel::printer {

struct PrinterStarted {};
struct PrinterScanBluetoothRequested {};
struct PrinterScanNetworkRequested {};
struct PrinterScanUsbRequested {};
struct PrinterConnectRequested {
    PrinterDeviceEntity printer;
};
struct PrinterDisconnectRequested {
    QString role;
    QString id;
};
struct PrinterRemoveRequested {
    QString id;
};
struct PrinterTestReceiptRequested {};
struct PrinterTestKitchenRequested {};
struct PrinterTestStickerRequested {};
struct PrinterOpenDrawerRequested {};
struct PrinterRepoChanged {};

using PrinterEvent = std::variant<PrinterStarted, PrinterScanBluetoothRequested, PrinterScanNetworkRequested,
                                  PrinterScanUsbRequested, PrinterConnectRequested, PrinterDisconnectRequested,
                                  PrinterRemoveRequested, PrinterTestReceiptRequested, PrinterTestKitchenRequested,
                                  PrinterTestStickerRequested, PrinterOpenDrawerRequested, PrinterRepoChanged>;

/// The outcome of a test action.
struct PrinterFeedback {
    QString messageKey;
    bool success = false;
    /// Counts from 1, so that two equal outcomes in a row are two different values.
    qint64 seq = 0;

    bool operator==(const PrinterFeedback&) const = default;
};

struct PrinterState {
    QList<PrinterDeviceEntity> savedPrinters;
    QList<ScannedPrinterEntity> scannedBluetooth;
    QList<ScannedPrinterEntity> scannedNetwork;
    QList<ScannedPrinterEntity> scannedUsb;
    bool isScanningBluetooth = false;
    bool isScanningNetwork = false;
    bool isScanningUsb = false;
    bool isManualConnecting = false;
    /// A translation key.
    QString manualConnectStatus;
    bool manualConnectSuccess = false;
    /// The last scan's failure: a translation key or a finished sentence.
    std::optional<QString> error;
    /// Rises with every change in the repository, also of a connection, which the state does not hold.
    qint64 revision = 0;
    std::optional<PrinterFeedback> feedback;
    /// Why the last network scan found nothing.
    std::optional<PrinterDiagnosis> scanDiagnosis;

    bool hasScannedDevices() const;

    bool operator==(const PrinterState&) const = default;
};

/// Everything the user does with printers in the settings: scans, connections and test prints.
class PrinterBloc : public Bloc<PrinterEvent, PrinterState> {
public:
    struct UseCases {
        LoadSavedPrintersUseCase& loadSaved;
        ScanBluetoothUseCase& scanBluetooth;
        ScanNetworkUseCase& scanNetwork;
        ScanUsbUseCase& scanUsb;
        ConnectPrinterUseCase& connect;
        DisconnectPrinterUseCase& disconnect;
        RemovePrinterUseCase& remove;
        PrintReceiptUseCase& printReceipt;
        PrintKitchenTicketUseCase& printKitchenTicket;
        PrintStickerUseCase& printSticker;
        OpenCashDrawerUseCase& openCashDrawer;
    };

    PrinterBloc(PrinterRepository& repository, UseCases useCases);

    /// A binding that reads this follows it.
    bool isDeviceConnected(const QString& id) const;
    Task<> updatePrinterCopies(const QString& id, int copies) { return repository_.updatePrinterCopies(id, copies); }

private:
    using Scanned = QList<ScannedPrinterEntity>;

    void handle(PrinterEvent event) override;

    Task<> on(PrinterStarted);
    Task<> on(PrinterScanBluetoothRequested);
    Task<> on(PrinterScanNetworkRequested);
    Task<> on(PrinterScanUsbRequested);
    Task<> on(PrinterConnectRequested event);
    Task<> on(PrinterDisconnectRequested event);
    Task<> on(PrinterRemoveRequested event);
    Task<> on(PrinterTestReceiptRequested);
    Task<> on(PrinterTestKitchenRequested);
    Task<> on(PrinterTestStickerRequested);
    Task<> on(PrinterOpenDrawerRequested);
    void on(PrinterRepoChanged);

    Task<> showScan(Task<Scanned> scan, bool PrinterState::* isScanning, Scanned PrinterState::* list,
                    QString emptyKey);
    void showScanFailure(bool PrinterState::* isScanning, const std::exception& error);
    Task<std::optional<PrinterDiagnosis>> diagnoseFirstNetworkPrinter();
    Task<> showFeedback(Task<bool> action, QString successKey, QString failureKey);
    void reread(PrinterState& next) const;

    PrinterRepository& repository_;
    UseCases useCases_;
    qint64 feedbackCount_ = 0;
    Subscription watch_;
};

} // namespace vantrel::printer
