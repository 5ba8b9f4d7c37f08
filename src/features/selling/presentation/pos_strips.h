#pragma once

#include "shared/kit/node.h"

namespace vantrel::selling {

/// The open drawer's cash and card totals. It takes no room without an open drawer.
class FiguresStrip : public View {
public:
    FiguresStrip();
};

/// Says that the menu could not be read again, for as long as that is so.
struct StaleMenuStrip : Node {
    explicit StaleMenuStrip(Callback onRetry);
};

} // namespace vantrel::selling
