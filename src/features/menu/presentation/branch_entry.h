#pragma once

#include "shared/kit/icons.h"
#include "shared/kit/node.h"

namespace vantrel::menu {

struct BranchEntryOptions {
    Text name;
    Icons icon = Icons::storefrontOutlined;
    Prop<bool> isMain = false;
    /// Such an entry says so and takes no taps.
    Prop<bool> isNotWorking = false;
    Prop<bool> highlighted = false;
    Callback onTap;
};

/// One choice of the branch picker.
Node branchEntry(BranchEntryOptions options);

} // namespace vantrel::menu
