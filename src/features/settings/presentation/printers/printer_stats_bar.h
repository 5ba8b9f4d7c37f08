#pragma once

#include "features/settings/presentation/printers/printer_roles.h"
#include "shared/kit/node.h"

namespace vantrel::settings {

/// How many printers are connected, and how many serve the cashier and the kitchen.
struct PrinterStatsBar : Node {
    explicit PrinterStatsBar(const PrinterRoles& allowedRoles);
};

} // namespace vantrel::settings
