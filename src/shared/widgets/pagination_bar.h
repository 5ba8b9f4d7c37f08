#pragma once

#include "shared/kit/node.h"

namespace vantrel {

/// The previous and the next page, around "Page 2 of 5".
struct PaginationBar : Node {
    struct Options {
        Prop<int> page;
        Prop<int> totalPages;
        Callback onPrevious;
        Callback onNext;
    };

    explicit PaginationBar(const Options& options);
};

} // namespace vantrel
