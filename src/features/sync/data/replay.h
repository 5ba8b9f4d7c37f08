#pragma once

#include "core/network/api_client.h"
#include "features/sync/data/queue_store.h"
#include "features/sync/data/queued_request.h"

namespace vantrel::sync {

/// Sends the request once. Throws unless the server now holds it.
Task<> replay(ApiClient& api, QueuedRequest request);

/// What becomes of a row whose replay failed this way after `retryCount` counted failures.
RowOutcome outcomeOfFailure(const std::exception& failure, bool isSale, int retryCount);

} // namespace vantrel::sync
