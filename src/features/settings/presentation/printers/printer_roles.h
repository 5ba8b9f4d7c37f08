#pragma once

#include "core/localization/text.h"
#include "core/theme/app_colors.h"
#include "features/printer/domain/printer_device.h"
#include "shared/kit/icons.h"

#include <QSet>

namespace vantrel::settings {

/// The roles that a printer settings screen manages.
using PrinterRoles = QSet<QString>;

struct PrinterRoleOption {
    QString role;
    Text label;
    Text description;
    Icons icon;
    Color color;
};

/// In the order in which they are offered.
const QList<PrinterRoleOption>& printerRoleOptions();
PrinterRoles allPrinterRoles();

// A role that this program does not know is shown as it is stored, in grey.
Text printerRoleLabel(const QString& role);
Color printerRoleColor(const QString& role);

QList<printer::PrinterDeviceEntity> printersWithRoles(QList<printer::PrinterDeviceEntity> printers,
                                                      const PrinterRoles& roles);

} // namespace vantrel::settings
