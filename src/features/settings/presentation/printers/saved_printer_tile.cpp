/*
 * Shows one saved printer as a tile: its identity and its actions, side by side or stacked when
 * narrow. Texts, colours and visibility are mostly closures over the device property and the bloc,
 * so they read the current device and connection when evaluated. Actions go back through the bloc,
 * directly or after a dialog, and the tile keeps no connection status of its own.
 */
#include "features/settings/presentation/printers/saved_printer_tile.h"

#include "features/settings/presentation/printers/dialogs/connecting_dialog.h"
#include "features/settings/presentation/printers/dialogs/copies_dialog.h"
#include "features/settings/presentation/printers/dialogs/diagnosis_dialog.h"
#include "features/settings/presentation/printers/printer_parts.h"
#include "features/settings/presentation/printers/printer_roles.h"

namespace vantrel::settings {
namespace {

using namespace printer;

Icons typeIcon(const QString& type)
{
    if (type == PrinterType::bluetooth)
        return Icons::bluetooth;
    if (type == PrinterType::usb)
        return Icons::usb;
    // Types other than the four named in this function, tcp among them, get the wifi icon.
    return type == PrinterType::sunmi || type == PrinterType::windows ? Icons::print : Icons::wifi;
}

Node actionButton(Prop<Icons> icon, Text tooltip, Prop<AppIconTone> tone, Callback onPressed)
{
    return AppIconButton{{.icon = std::move(icon),
                          .tooltip = std::move(tooltip),
                          .tone = std::move(tone),
                          .style = AppIconButtonStyle::tinted,
                          .onPressed = std::move(onPressed)}};
}

} // namespace

SavedPrinterTile::SavedPrinterTile(Prop<PrinterDeviceEntity> device) : device_(std::move(device))
{
    setObjectName("printer_" + device_().id);
    // Builds the parts anew on each call, so a change of arrangement does not move existing
    // widgets from one layout to the other.
    const auto arrange = [this](bool narrow) -> Node {
        if (narrow)
            return Column{identity(), actions()}.spacing(10);
        return Row{identity().expanded(), actions()}.spacing(12);
    };
    const auto border = [this] { return isConnected() ? AppColors::success.withAlpha(0.55) : AppColors::borderColor; };
    Keyed{isPhone, arrange}
        .padding(12)
        .decorated({.fill = AppColors::subtleBg, .border = border, .radius = 12})
        .attachTo(this);
}

QString SavedPrinterTile::addressLine() const
{
    const PrinterDeviceEntity device = device_();
    // Address "printer-a" with port 9100 gives "printer-a:9100"; without a port the address stands
    // alone.
    return device.port ? device.address + ':' + QString::number(*device.port) : device.address;
}

Node SavedPrinterTile::identity()
{
    const auto roleColor = [this] { return printerRoleColor(device_().role); };
    const auto statusColor = [this] { return isConnected() ? AppColors::success : AppColors::danger; };
    const Node nameLine =
        Row{
            Label{[this] { return device_().name; }, {.role = TextRole::figure, .maxLines = 1}},
            Box{{.fill = statusColor, .radius = fullyRounded}}.size(9),
        }
            .spacing(8);
    // The role label is itself a text, so it is called inside the closure to give the string for
    // the role held at that moment.
    const Node detailLine =
        Row{
            Pill{[this] { return printerRoleLabel(device_().role)(); }, roleColor,
                 [roleColor] { return roleColor().withAlpha(0.12); }, 11.5_sp},
            Label{[this] { return addressLine(); },
                  {.size = 12.5_sp, .color = AppColors::mutedText, .maxLines = 1, .ltr = true}},
        }
            .spacing(8);
    return Row{TintedIcon{[this] { return typeIcon(device_().type); }, roleColor, 46_r},
               Column{nameLine, detailLine}.spacing(4).expanded()}
        .spacing(12);
}

Node SavedPrinterTile::copiesChip()
{
    // Two copies read as the label followed by " ×2"; the same text goes into the accessible name
    // together with the printer's name.
    const Text label = tr("printerCopies") + Text{[this] { return " ×" + QString::number(device_().copies); }};
    return AppChoicePill{{.label = label,
                          .icon = Icons::contentCopy,
                          .height = 44_r,
                          .onTap = [this] { editCopies(); },
                          .isChoice = false,
                          .accessibleName = actingOn(label, printerName())}};
}

Text SavedPrinterTile::printerName() const
{
    return [this] { return device_().name; };
}

Node SavedPrinterTile::actions()
{
    // Every printer has them: their names say which one they act on.
    const Text name = printerName();
    // Names what a press will do, not the present state: a connected printer shows the disconnect
    // text, the unlink icon and the danger tone.
    const Text link = [this]() -> QString { return isConnected() ? tr("printerDisconnect") : tr("printerConnect"); };
    // Copies are offered for cashier printers alone, and diagnosis only for tcp printers that are
    // not connected. Both conditions are closures, so they are read from the device and the bloc
    // rather than settled when the row is built.
    return Row{
        copiesChip().visible([this] { return device_().role == PrinterRole::cashier; }).named("copies"),
        actionButton([this] { return isConnected() ? Icons::linkOff : Icons::link; }, actingOn(link, name),
                     [this] { return isConnected() ? AppIconTone::danger : AppIconTone::info; },
                     [this] { toggleConnection(); })
            .named("link"),
        actionButton(Icons::helpOutline, actingOn(tr("printerDiagnosis"), name), AppIconTone::warning,
                     [this] { spawn(showPrinterDiagnosisDialog(this, device_())); })
            .visible([this] { return !isConnected() && device_().type == PrinterType::tcp; })
            .named("diagnose"),
        actionButton(Icons::deleteOutline, actingOn(tr("delete"), name), AppIconTone::danger,
                     [this] { confirmRemoval(); })
            .named("delete"),
    }
        .spacing(8)
        .justify(Align::end);
}

void SavedPrinterTile::toggleConnection()
{
    // A press during a manual connection is dropped, so it neither opens another connecting dialog
    // nor queues a disconnect in the middle.
    if (bloc_.state().isManualConnecting)
        return;
    if (isConnected())
        bloc_.add(PrinterDisconnectRequested{device_().role, device_().id});
    else
        showConnectingDialog(this, device_());
}

Action SavedPrinterTile::editCopies()
{
    const std::optional<int> copies = co_await showCopiesEditor(this, device_());
    // An empty result changes nothing. The device is read again after the wait, so choosing 2 when
    // the count is 2 by then writes nothing.
    if (copies && *copies != device_().copies)
        spawn(bloc_.updatePrinterCopies(device_().id, *copies));
}

Action SavedPrinterTile::confirmRemoval()
{
    const AppDialog::Question question{.title = tr("printerDeleteTitle"),
                                       .message = tr("printerDeleteConfirm").with("name", device_().name),
                                       .icon = Icons::deleteOutline,
                                       .confirmLabel = tr("delete"),
                                       .isDestructive = true};
    // The answer is optional, so comparing with true makes an empty result count as a refusal.
    if (co_await AppDialog::confirm(this, question) == true)
        bloc_.add(PrinterRemoveRequested{device_().id});
}

} // namespace vantrel::settings
