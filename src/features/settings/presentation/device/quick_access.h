#pragma once

#include "shared/kit/node.h"

namespace vantrel::settings {

/// Tiles that lead to the drawer, the printers and the card terminal, start a sync or switch the language.
class SettingsQuickAccess : public View {
public:
    explicit SettingsQuickAccess(Prop<bool> anyPrinterConnected);

private:
    std::vector<Node> tiles(bool withDrawer);
    Callback opening(const char* route);

    Prop<bool> anyPrinterConnected_;
};

} // namespace vantrel::settings
