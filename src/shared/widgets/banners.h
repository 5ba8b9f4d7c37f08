#pragma once

#include "core/network/error_mapper.h"
#include "shared/kit/node.h"

namespace vantrel {

/// A red bar above `child` while the device is offline.
struct OfflineBanner : Node {
    explicit OfflineBanner(const Node& child);
};

/// An amber bar above `child` while the device is online and the server is slow.
struct ServerSlowBanner : Node {
    explicit ServerSlowBanner(const Node& child);
};

/// The state of a board's live feed, for its top bar.
struct BoardFeedChip : Node {
    explicit BoardFeedChip(Prop<BoardFeedStatus> status);
};

/// Explains a feed that is refused or failing; takes no room otherwise.
struct BoardFeedBanner : Node {
    explicit BoardFeedBanner(Prop<BoardFeedStatus> status);
};

} // namespace vantrel
