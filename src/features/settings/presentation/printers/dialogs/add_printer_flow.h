#pragma once

#include "features/settings/presentation/printers/printer_roles.h"
#include "runtime/action.h"

#include <QWidget>

namespace vantrel::settings {

/// A printer that was found or typed in, before it has a role.
struct NewPrinter {
    QString name;
    QString type;
    QString address;
    std::optional<int> port;
};

/// Asks for the role unless only one is allowed, for a cashier printer also for its copies, and connects it.
Action showRoleDialog(QWidget* context, NewPrinter found, PrinterRoles allowedRoles);

} // namespace vantrel::settings
