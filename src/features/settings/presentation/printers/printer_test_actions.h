#pragma once

#include "features/settings/presentation/printers/printer_roles.h"
#include "shared/kit/node.h"

namespace vantrel::settings {

/// A test print for each role, and a pulse for the drawer.
struct PrinterTestActions : Node {
    explicit PrinterTestActions(const PrinterRoles& allowedRoles);
};

} // namespace vantrel::settings
