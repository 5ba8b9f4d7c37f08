#pragma once

#include "core/auth/restaurant.h"

#include <functional>

namespace vantrel {

/// Where the till's branch and restaurant come from. Start-up registers one in `sl`; until then nothing is known.
struct TillSources {
    std::function<Json()> branch;
    std::function<std::optional<RestaurantEntity>()> restaurant;
};

/// The selected branch's record, or null.
Json tillBranch();

/// Whether this till's prices include VAT. True whenever it cannot tell.
bool tillChargesVat();

} // namespace vantrel
