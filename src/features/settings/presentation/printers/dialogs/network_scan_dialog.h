#pragma once

#include "runtime/action.h"

#include <QWidget>

namespace vantrel::settings {

/// Asks before the local network is searched for printers.
Action showNetworkScanDialog(QWidget* context);

} // namespace vantrel::settings
