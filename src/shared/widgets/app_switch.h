#pragma once

#include "shared/kit/node.h"

namespace vantrel {

/// What a switch and a check box are given. They show `value` and only ask for the other one.
struct ToggleOptions {
    /// For screen readers.
    Text label;
    Prop<bool> value;
    Prop<bool> enabled = true;
    Prop<Color> color = AppColors::accent;
    std::function<void(bool)> onChanged;
};

struct AppSwitch : Node {
    explicit AppSwitch(ToggleOptions options);
};

struct AppCheckbox : Node {
    explicit AppCheckbox(ToggleOptions options);
};

} // namespace vantrel
