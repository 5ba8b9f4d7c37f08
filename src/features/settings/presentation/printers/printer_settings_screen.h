#pragma once

#include "features/settings/presentation/printers/printer_roles.h"
#include "shared/kit/view.h"

namespace vantrel::settings {

/// Where printers are added, connected, diagnosed and tested. Without arguments it manages every role.
class PrinterSettingsScreen : public View {
public:
    explicit PrinterSettingsScreen(const PrinterRoles& allowedRoles = allPrinterRoles(),
                                   const QString& titleKey = "printer", std::optional<Length> maxWidth = {});

private:
    void showFeedback();
};

} // namespace vantrel::settings
