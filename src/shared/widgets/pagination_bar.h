#pragma once

#include "shared/kit/node.h"

namespace vantrel {

/// The previous and the next page, around "Page 2 of 5".
struct PaginationBar : Node {
    struct Options {
        /// At the start, with the room left between it and the buttons; the bar is centred without it.
        Node leading;
        Prop<int> page;
        Prop<int> totalPages;
        Callback onPrevious;
        Callback onNext;
    };

    explicit PaginationBar(const Options& options);
};

} // namespace vantrel
