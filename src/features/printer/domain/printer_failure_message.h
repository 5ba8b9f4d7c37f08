#pragma once

#include "features/printer/domain/printer_device.h"

#include <QStringList>

namespace vantrel::printer {

/// What the cashier calls the jobs that can fail.
namespace PrintJobName {
inline const QString receipt = QStringLiteral("فاتورة الكاشير");
inline const QString kitchenTicket = QStringLiteral("تذكرة المطبخ");
} // namespace PrintJobName

/// Tells the cashier which jobs failed, with advice that fits the kind of printer saved for their roles.
QString printerFailureMessage(const QStringList& jobs, const QList<PrinterDeviceEntity>& printers,
                              const QStringList& roles);

} // namespace vantrel::printer
