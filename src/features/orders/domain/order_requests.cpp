/*
 * A return is a PUT that sets the order's status to "returned"; a cancel is a POST without a body.
 */
#include "features/orders/domain/order_requests.h"

#include "core/config/api_constants.h"

namespace vantrel::orders {

Task<Json> requestOrderEnd(ApiClient& api, const QString& id, bool returned)
{
    if (returned)
        return api.put(ApiConstants::cashierOrderUpdate(id), {{"status", "returned"}});
    return api.post(ApiConstants::cashierOrderCancel(id));
}

} // namespace vantrel::orders
