#pragma once

#include "features/printer/domain/printer_device.h"

#include <QWidget>

namespace vantrel::settings {

/// Tries to connect and save `device`, shows how that went, and closes by itself.
void showConnectingDialog(QWidget* context, const printer::PrinterDeviceEntity& device);

} // namespace vantrel::settings
