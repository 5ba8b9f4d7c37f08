#pragma once

#include "features/settings/presentation/printers/printer_roles.h"
#include "shared/kit/view.h"

namespace vantrel::settings {

/// The four ways to find a printer.
class AddPrinterGrid : public View {
public:
    explicit AddPrinterGrid(const PrinterRoles& allowedRoles);
};

} // namespace vantrel::settings
