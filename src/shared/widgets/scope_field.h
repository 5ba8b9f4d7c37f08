#pragma once

#include "shared/kit/icons.h"
#include "shared/kit/node.h"

#include <functional>

class QWidget;

namespace vantrel {

/// A labelled field that opens a pick menu under itself: "icon  label: value  ▾". The regular form is a pill, the
/// compact one a full-width row. The tap hands over the field, so that the menu can be anchored to it.
struct ScopeField : Node {
    struct Options {
        bool compact = false;
        Icons icon = Icons::none;
        Text label;
        Text value;
        Prop<bool> enabled = true;
        /// Called only while enabled.
        std::function<void(QWidget* anchor)> onTap;
    };
    explicit ScopeField(Options options);
};

} // namespace vantrel
