#pragma once

#include "core/settings/setting_values.h"
#include "shared/ui.h"

namespace vantrel::settings {

Text menuLayoutTitle(MenuLayoutStyle style);
Text menuLayoutHint(MenuLayoutStyle style);

/// The two layouts of the selling screen as cards, with a drawing of each where there is room.
class SettingsMenuLayoutPicker : public View {
public:
    SettingsMenuLayoutPicker();

private:
    Node card(MenuLayoutStyle style, Icons icon, const Node& preview);
    bool hasRoomForPreviews() const;
    void resizeEvent(QResizeEvent*) override { width_.set(width()); }

    Var<int> width_;
};

} // namespace vantrel::settings
