#pragma once

#include "core/network/api_client.h"
#include "features/sync/data/queue_store.h"
#include "features/sync/data/queued_request.h"

namespace vantrel::sync {

/// Sends the request once. Throws unless the server now holds it. For a sale whose key the server had booked as
/// another order before, that order: the sale is not on the books as it was queued.
Task<std::optional<BookedOtherwise>> replay(ApiClient& api, QueuedRequest request);

/// Whether a confirmation refused this way is done all the same: the server's own words say it has it already.
bool saysAlreadyConfirmed(const std::exception& failure);

/// What becomes of a row whose replay failed this way after `retryCount` counted failures.
RowOutcome outcomeOfFailure(const std::exception& failure, bool isSale, int retryCount);

} // namespace vantrel::sync
