/*
 * Asks for consent and then has the printer bloc search the network. The dialog only answers the
 * question; the request is sent after it has closed.
 */
#include "features/settings/presentation/printers/dialogs/network_scan_dialog.h"

#include "features/printer/presentation/printer_bloc.h"
#include "features/settings/presentation/printers/dialogs/printer_dialog.h"

namespace vantrel::settings {
namespace {

Node question(const Closer<bool>& close)
{
    const Column body{
        Center{Icon{Icons::routerOutlined, 56_sp}},
        Label{tr("printerNetworkSearchHint"),
              {.color = AppColors::secondaryText, .align = Align::center, .lineHeight = 1.55}},
    };
    // The search button closes with true, while cancelling gives no such answer.
    return PrinterDialog{
        {.icon = Icons::wifiFind, .text = tr("printerNetworkSearchTitle")},
        body.spacing(12),
        {CancelButton{close}, PrinterDialogButton{tr("search"), close.with(true), Icons::search}.named("search")}};
}

} // namespace

Action showNetworkScanDialog(QWidget* context)
{
    // Comparing with true covers both a false and an absent answer, so closing the dialog in any
    // other way starts nothing.
    if (co_await showDialog<bool>(context, {.name = "networkScanDialog"}, question) == true)
        BlocScope::of<printer::PrinterBloc>().add(printer::PrinterScanNetworkRequested{});
}

} // namespace vantrel::settings
