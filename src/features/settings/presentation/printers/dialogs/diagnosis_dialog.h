#pragma once

#include "features/printer/domain/printer_device.h"
#include "runtime/task.h"

#include <QWidget>

namespace vantrel::settings {

/// Finds out why a saved network printer does not answer. Ends when the dialog has closed.
Task<> showPrinterDiagnosisDialog(QWidget* context, const printer::PrinterDeviceEntity& device);

} // namespace vantrel::settings
