#pragma once

#include "shared/kit/node.h"

namespace vantrel::cash_drawer {

/// A numbered step of the close, with its badge at the end of the title line.
struct Step : Node {
    Step(Prop<int> number, Text title, Prop<Color> color, const Node& badge, const Node& body);
};

} // namespace vantrel::cash_drawer
