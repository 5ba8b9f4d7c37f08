#pragma once

#include "features/settings/presentation/printers/printer_roles.h"
#include "runtime/action.h"

#include <QWidget>

namespace vantrel::settings {

/// Asks for the name, address and port of a network printer, and goes on to add it.
Action showTcpDialog(QWidget* context, PrinterRoles allowedRoles);

} // namespace vantrel::settings
