/*
 * A box that explains an empty scan, built once from the given diagnosis and not updated
 * afterwards.
 */
#pragma once

#include "features/printer/domain/printer_device.h"
#include "shared/kit/node.h"

namespace vantrel::settings {

struct EmptyScanExplanation : Node {
    explicit EmptyScanExplanation(const printer::PrinterDiagnosis& diagnosis);
};

} // namespace vantrel::settings
