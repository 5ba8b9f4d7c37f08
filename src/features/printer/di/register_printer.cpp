/*
 * Wires the printer feature into the service locator, from the data source through the repository
 * and the use cases up to the bloc. The order matters at the end: the bloc is built on the spot
 * from use cases fetched out of the locator, so their registrations must come before it. What they
 * depend on from outside the feature, such as the message channels and preferences, must be
 * available by then too.
 */
#include "features/printer/di/register_printer.h"

#include "core/network/remote_image.h"
#include "core/settings/app_settings_repository.h"
#include "core/settings/settings_repository.h"
#include "core/utils/zatca_qr.h"
#include "features/menu/domain/branch_repository.h"
#include "features/printer/data/printer_repository_impl.h"
#include "features/printer/domain/print_paid_order_use_case.h"
#include "features/printer/domain/printer_logger.h"
#include "features/printer/presentation/printer_bloc.h"

namespace vantrel::printer {
namespace {

// The fold over the comma operator registers the use cases one by one, from left to right, each
// with the repository as its one dependency.
template <typename... UseCase>
void registerOverRepository(ServiceLocator& locator)
{
    (locator.lazy<UseCase>(needs<PrinterRepository>), ...);
}

} // namespace

void registerPrinter(ServiceLocator& locator)
{
    // A function pointer needs one concrete instance of the log template, here the one for a
    // single QString.
    ZatcaQr::setLog(&printerLog<QString>);

    locator.lazy<PrinterDataSource>(needs<MessageChannels, LocalNetwork, BuiltInPrinter>);
    locator.lazy<PrinterRepository, PrinterRepositoryImpl>(
        needs<PrinterDataSource, Preferences, AppSettingsRepository>);
    registerOverRepository<LoadSavedPrintersUseCase, ScanBluetoothUseCase, ScanNetworkUseCase, ScanUsbUseCase,
                           ConnectPrinterUseCase, ConnectSavedOnceUseCase, DisconnectPrinterUseCase,
                           RemovePrinterUseCase, PrintReceiptUseCase, PrintKitchenTicketUseCase, PrintStickerUseCase,
                           OpenCashDrawerUseCase, PrintWidgetByDeviceTypeUseCase>(locator);
    // The dependencies stand in the order of the constructor's parameters.
    locator.lazy<PrintPaidOrderUseCase>(
        needs<PrinterRepository, menu::BranchRepository, SettingsRepository, RemoteImage>);

    const PrinterBloc::UseCases useCases{
        .loadSaved = locator.get<LoadSavedPrintersUseCase>(),
        .scanBluetooth = locator.get<ScanBluetoothUseCase>(),
        .scanNetwork = locator.get<ScanNetworkUseCase>(),
        .scanUsb = locator.get<ScanUsbUseCase>(),
        .connect = locator.get<ConnectPrinterUseCase>(),
        .disconnect = locator.get<DisconnectPrinterUseCase>(),
        .remove = locator.get<RemovePrinterUseCase>(),
        .printReceipt = locator.get<PrintReceiptUseCase>(),
        .printKitchenTicket = locator.get<PrintKitchenTicketUseCase>(),
        .printSticker = locator.get<PrintStickerUseCase>(),
        .openCashDrawer = locator.get<OpenCashDrawerUseCase>(),
    };
    locator.put(std::make_unique<PrinterBloc>(locator.get<PrinterRepository>(), useCases));
}

} // namespace vantrel::printer
