#pragma once

#include "features/printer/domain/printer_device.h"
#include "runtime/task.h"

#include <QWidget>

namespace vantrel::settings {

// Both give a number of receipt copies from 1 to 5, or nothing when cancelled.

/// For a cashier printer that is being added.
Task<std::optional<int>> showCashierCopiesDialog(QWidget* context);
/// For a saved one.
Task<std::optional<int>> showCopiesEditor(QWidget* context, const printer::PrinterDeviceEntity& device);

} // namespace vantrel::settings
