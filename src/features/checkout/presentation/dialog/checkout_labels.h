#pragma once

#include "shared/kit/node.h"

namespace vantrel::checkout {

/// The small heading over a section or a field.
struct CheckoutSectionLabel : Node {
    explicit CheckoutSectionLabel(Text text, std::optional<Text> suffix = {});
};

/// `content` under a `CheckoutSectionLabel`.
Node labelled(Text label, const Node& content);

/// `content` under the bold heading of the phone form.
Node headed(Text heading, const Node& content);

/// Has a screen reader say `text` when `content` is built and whenever the text changes.
Node liveRegion(const Node& content, Text text);

/// Scrolls `content` into view when it appears or grows: for what appears in answer to the cashier.
Node revealed(const Node& content);

} // namespace vantrel::checkout
