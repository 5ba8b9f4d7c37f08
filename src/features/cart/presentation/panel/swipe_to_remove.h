#pragma once

#include "shared/kit/node.h"

namespace vantrel::cart {

/// Lets `content` be dragged sideways. Let go far enough out, it calls `onRemove`; it returns to its place either way.
struct SwipeToRemove : Node {
    SwipeToRemove(const Node& content, Length radius, Callback onRemove);
};

} // namespace vantrel::cart
