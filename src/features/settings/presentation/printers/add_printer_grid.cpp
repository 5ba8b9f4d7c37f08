/*
 * Offers four cards that start the search for a printer or its entry by hand. Bluetooth and USB
 * send an event to the printer bloc, the other two open a dialog. Three of the cards watch their
 * own scanning flag in the bloc's state, so a running scan blocks its own card and leaves the
 * others usable.
 */
#include "features/settings/presentation/printers/add_printer_grid.h"

#include "features/printer/presentation/printer_bloc.h"
#include "features/settings/presentation/printers/dialogs/network_scan_dialog.h"
#include "features/settings/presentation/printers/dialogs/tcp_dialog.h"
#include "features/settings/presentation/printers/printer_parts.h"

namespace vantrel::settings {
namespace {

using namespace printer;

// Rounds to the nearest count, so cards may get narrower than 170: a width of 400 gives 2.35 and 2
// columns, 600 gives 3.53 and 4. The upper bound matches the number of cards added below; more
// columns would stay empty.
int columnsAt(int width)
{
    constexpr double cardWidth = 170;
    constexpr int cards = 4;
    return std::clamp(qRound(width / cardWidth), 2, cards);
}

// While busy, the card takes no taps, which prevents a second start of the same scan.
Node card(Icons icon, Color color, const Text& label, const Prop<bool>& busy, Callback onTap)
{
    constexpr Length iconSide = 46_r;
    // The opposite of busy, used for both the tap and the icon, so that the icon and the spinner
    // are never shown together.
    const auto idle = [busy] { return !busy(); };
    // The spinner is centered in a box of the icon's size, so the label keeps its place when they
    // swap.
    return Tappable{{.label = label, .enabled = idle, .decoration = AppDecor::inset(), .onTap = std::move(onTap)},
                    Column{
                        TintedIcon{icon, color, iconSide}.visible(idle),
                        Center{Spinner{24, color}}.size(iconSide).visible(busy).named("busy"),
                        Label{label, {.weight = 600, .align = Align::center, .maxLines = 1}},
                    }
                        .spacing(8)
                        .align(Align::center)
                        .padding(8, 14)};
}

} // namespace

AddPrinterGrid::AddPrinterGrid(const PrinterRoles& allowedRoles)
{
    auto& bloc = BlocScope::of<PrinterBloc>();
    // The handlers hold the bloc by reference, so it must outlive the grid. The card for manual
    // entry has nothing to wait for and passes a constant false. Its handler copies the allowed
    // roles, because the dialog opens after the constructor's reference has ended.
    Grid{columnsAt}
        .spacing(10)
        .add(card(Icons::bluetooth, AppColors::info, "Bluetooth", select(bloc, &PrinterState::isScanningBluetooth),
                  [&bloc] { bloc.add(PrinterScanBluetoothRequested{}); })
                 .named("scanBluetooth"))
        .add(card(Icons::wifiFind, AppColors::accent, tr("printerNetwork"),
                  select(bloc, &PrinterState::isScanningNetwork), [this] { showNetworkScanDialog(this); })
                 .named("scanNetwork"))
        .add(card(Icons::lan, AppColors::warning, tr("printerManualTcp"), false,
                  [this, allowedRoles] { showTcpDialog(this, allowedRoles); })
                 .named("addByAddress"))
        .add(card(Icons::usb, AppColors::success, "USB", select(bloc, &PrinterState::isScanningUsb),
                  [&bloc] { bloc.add(PrinterScanUsbRequested{}); })
                 .named("scanUsb"))
        .attachTo(this);
}

} // namespace vantrel::settings
