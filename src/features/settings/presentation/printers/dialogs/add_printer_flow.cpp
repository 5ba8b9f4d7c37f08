/*
 * Takes a found printer through role and copies to the connecting dialog. showRoleDialog settles
 * the role, startAdd asks for copies where the role needs them, and connectPrinter builds the
 * device entry and passes it on. Closing a question without an answer ends the flow before
 * anything is connected.
 */
#include "features/settings/presentation/printers/dialogs/add_printer_flow.h"

#include "features/printer/domain/printer_repository.h"
#include "features/settings/presentation/printers/dialogs/connecting_dialog.h"
#include "features/settings/presentation/printers/dialogs/copies_dialog.h"
#include "features/settings/presentation/printers/dialogs/printer_dialog.h"
#include "features/settings/presentation/printers/printer_parts.h"

namespace vantrel::settings {
namespace {

using namespace printer;

Node roleTile(const PrinterRoleOption& option, Callback onTap)
{
    return Tappable{{.decoration = AppDecor::inset(), .onTap = std::move(onTap)},
                    Row{TintedIcon{option.icon, option.color}, TitledText{option.label, option.description}.expanded(),
                        Icon{Icons::chevronRight, 22_sp, AppColors::mutedText}}
                        .spacing(12)
                        .padding(12)}
        .named("role_" + option.role);
}

// The dialog's result is the role of the tapped tile; an empty result means that none was chosen.
// The options are captured by value, so the dialog's builder does not rely on the caller's list.
Task<std::optional<QString>> askRole(QWidget* context, const QList<PrinterRoleOption>& options)
{
    return showDialog<QString>(context, {.name = "roleDialog"}, [options](const Closer<QString>& close) {
        const Column tiles;
        for (const PrinterRoleOption& option : options)
            tiles.add(roleTile(option, close.with(option.role)));
        return PrinterDialog{{.icon = Icons::printOutlined, .text = tr("printerChooseRole")}, tiles.spacing(10)};
    });
}

// Network printers always get a port, the default one if none was given. USB printers keep what
// was found, possibly nothing, and for other types a port is dropped even if one is set.
std::optional<int> portOf(const NewPrinter& found)
{
    if (found.type == PrinterType::tcp)
        return found.port.value_or(defaultPrinterPort);
    return found.type == PrinterType::usb ? found.port : std::nullopt;
}

/// A printer that is added again keeps its id, under which its categories and its print mode are stored.
QString idFor(const PrinterDeviceEntity& device)
{
    // The comparison takes the whole device, so its other fields must be filled in before this is
    // called.
    for (const PrinterDeviceEntity& saved : BlocScope::of<PrinterRepository>().savedPrinters()) {
        if (isSameEntry(saved, device))
            return saved.id;
    }
    // A new id joins the role and the current time: role "r" at millisecond 5000 gives "r_5000".
    return device.role + '_' + QString::number(nowMillis());
}

void connectPrinter(QWidget* context, const NewPrinter& found, const QString& role, int copies = 1)
{
    PrinterDeviceEntity device{.name = found.name,
                               .type = found.type,
                               .address = found.address,
                               .port = portOf(found),
                               .role = role,
                               .copies = copies};
    // Comes last, as idFor reads the fields set above to find an earlier entry.
    device.id = idFor(device);
    showConnectingDialog(context, device);
}

// Printer and role are taken by value, because a coroutine may resume after the caller's variables
// are gone.
Action startAdd(QWidget* context, NewPrinter found, QString role)
{
    // Other roles connect at once with the default of one copy. For the cashier an empty answer
    // skips the connection altogether.
    if (role != PrinterRole::cashier)
        connectPrinter(context, found, role);
    else if (const std::optional<int> copies = co_await showCashierCopiesDialog(context))
        connectPrinter(context, found, role, *copies);
}

} // namespace

Action showRoleDialog(QWidget* context, NewPrinter found, PrinterRoles allowedRoles)
{
    QList<PrinterRoleOption> options = printerRoleOptions();
    // Filters the full list, so the tiles keep its order whatever the order of the allowed roles.
    options.removeIf([&](const PrinterRoleOption& option) { return !allowedRoles.contains(option.role); });
    // With no role left there is nothing to ask, and the flow ends without a dialog.
    if (options.isEmpty())
        co_return;
    // A single choice needs no question. startAdd is started here and not awaited, so this action
    // may end while the copies dialog is still open.
    if (options.size() == 1)
        startAdd(context, found, options.first().role);
    else if (const std::optional<QString> role = co_await askRole(context, options))
        startAdd(context, found, *role);
}

} // namespace vantrel::settings
