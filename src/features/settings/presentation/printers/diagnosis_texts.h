#pragma once

#include "core/localization/text.h"
#include "core/theme/app_colors.h"
#include "features/printer/domain/printer_device.h"

namespace vantrel::settings {

struct VerdictTexts {
    Text headline;
    /// Only in the diagnosis dialog.
    Text detail;
    Text advice;
};

VerdictTexts diagnosisTexts(const printer::PrinterDiagnosis& diagnosis);
/// The same verdict, told as the reason why a scan listed nothing.
VerdictTexts emptyScanTexts(const printer::PrinterDiagnosis& diagnosis);
Color verdictColor(printer::PrinterFaultKind kind);

} // namespace vantrel::settings
