/*
 * Declares the list of scan results; the descriptor of a kind stays incomplete here and is defined
 * beside the code that uses it.
 */
#pragma once

#include "features/settings/presentation/printers/printer_roles.h"
#include "shared/kit/node.h"

namespace vantrel::settings {

/// What the last scans found, by kind.
class ScannedDevicesList : public View {
public:
    explicit ScannedDevicesList(PrinterRoles allowedRoles);

private:
    struct Kind;

    Node section(const Kind& kind);
    Node row(const Kind& kind, const Prop<printer::ScannedPrinterEntity>& found);

    const PrinterRoles allowedRoles_;
};

} // namespace vantrel::settings
