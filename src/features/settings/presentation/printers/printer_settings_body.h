/*
 * Declares a view bound to a fixed set of printer roles, with the printer bloc looked up once,
 * when the view is constructed, and held by reference.
 */
#pragma once

#include "features/printer/presentation/printer_bloc.h"
#include "features/settings/presentation/printers/printer_roles.h"
#include "shared/ui.h"

namespace vantrel::settings {

class PrinterSettingsBody : public View {
public:
    PrinterSettingsBody(PrinterRoles allowedRoles, std::optional<Length> maxWidth);

private:
    QList<printer::PrinterDeviceEntity> shownPrinters() const;
    bool offersKitchenSource() const;
    Node savedSection();
    Node scanOutcome();

    const PrinterRoles allowedRoles_;
    printer::PrinterBloc& bloc_ = BlocScope::of<printer::PrinterBloc>();
};

} // namespace vantrel::settings
