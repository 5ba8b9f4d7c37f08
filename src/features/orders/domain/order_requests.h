#pragma once

#include "core/network/api_client.h"

namespace vantrel::orders {

/// Returns or cancels one order, and gives the answer as it came. The history and the table bills both end orders.
Task<Json> requestOrderEnd(ApiClient& api, const QString& id, bool returned);

} // namespace vantrel::orders
