#pragma once

#include "shared/kit/node.h"
#include "shared/kit/text_layout.h"

namespace vantrel {

/// A control that screen readers know by the labels inside it, unless it was given a name. A label tells the nearest
/// one around it when its text changes.
class NamedByLabels {
public:
    virtual ~NamedByLabels() = default;
    virtual void labelsChanged() = 0;
};

/// Plain text, whatever it holds.
struct Label : Node {
    explicit Label(Text text, TextStyle style = {});
};

} // namespace vantrel
