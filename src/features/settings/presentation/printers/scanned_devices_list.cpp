/*
 * Lists scan results in three sections, Bluetooth, network and USB, built by the same code from a
 * small descriptor of each kind. A section selects its own list from the printer state, counts it
 * in the header and is hidden while the list is empty. A row's button hands the found device to
 * the role dialog, along with the allowed roles.
 */
#include "features/settings/presentation/printers/scanned_devices_list.h"

#include "features/printer/presentation/printer_bloc.h"
#include "features/settings/presentation/printers/dialogs/add_printer_flow.h"
#include "features/settings/presentation/printers/printer_parts.h"

namespace vantrel::settings {

using namespace printer;

struct ScannedDevicesList::Kind {
    // Points at the member of the state that holds this kind's results, so one section function
    // serves all three lists.
    QList<ScannedPrinterEntity> PrinterState::* results;
    QString type;
    Text title;
    Icons headerIcon;
    Icons rowIcon;
    Color color;
};

ScannedDevicesList::ScannedDevicesList(PrinterRoles allowedRoles) : allowedRoles_(std::move(allowedRoles))
{
    Column{
        section({&PrinterState::scannedBluetooth, PrinterType::bluetooth, "Bluetooth", Icons::bluetooth,
                 Icons::bluetooth, AppColors::info}),
        section({&PrinterState::scannedNetwork, PrinterType::tcp, tr("printerNetwork"), Icons::wifi, Icons::print,
                 AppColors::accent}),
        section({&PrinterState::scannedUsb, PrinterType::usb, "USB", Icons::usb, Icons::usb, AppColors::success}),
    }
        .spacing(8)
        .attachTo(this);
}

Node ScannedDevicesList::section(const Kind& kind)
{
    const auto results = select(BlocScope::of<PrinterBloc>(), kind.results);
    const Node header = Row{Icon{kind.headerIcon, 18_sp, kind.color}, Label{kind.title, {.weight = 600}},
                            CountPill{[results] { return static_cast<int>(results().size()); }, kind.color}}
                            .spacing(8);
    // Rows are keyed by address, so two results with the same name are still told apart.
    return Column{header}
        .spacing(8)
        .each(results, &ScannedPrinterEntity::address,
              [this, kind](const Prop<ScannedPrinterEntity>& found) { return row(kind, found); })
        .visible([results] { return !results().isEmpty(); })
        .named("found_" + kind.type);
}

Node ScannedDevicesList::row(const Kind& kind, const Prop<ScannedPrinterEntity>& found)
{
    // The type is copied because the descriptor is only a reference here, and the handler runs
    // after this function has returned.
    const auto add = [this, found, type = kind.type] {
        // Read at the press, not when the row was built, so the dialog gets the name and port the
        // property holds by then.
        const ScannedPrinterEntity device = found();
        showRoleDialog(this, {.name = device.name, .type = type, .address = device.address, .port = device.port},
                       allowedRoles_);
    };
    return Row{
        TintedIcon{kind.rowIcon, kind.color},
        TitledText{[found] { return found().name; }, [found] { return found().detail; }, 14_sp, 1}.expanded(),
        AppIconButton{{.icon = Icons::add,
                       .tooltip = actingOn(tr("printerAddFound"), [found] { return found().name; }),
                       .tone = AppIconTone::success,
                       .style = AppIconButtonStyle::tinted,
                       .onPressed = add}}
            .named("add"),
    }
        .spacing(12)
        .padding(12, 10)
        .decorated(AppDecor::inset())
        .named("device_" + found().address);
}

} // namespace vantrel::settings
