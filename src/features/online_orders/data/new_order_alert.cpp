/*
 * Starts the new-order sound with a condition passed as a callback, not as a value read here.
 */
#include "features/online_orders/data/new_order_alert.h"

#include "core/settings/app_settings_repository.h"

namespace vantrel::online_orders {

void NewOrderAlert::sound()
{
    sequence_.start(Sounds::newOrder,
                    {.wanted = [&settings = settings_] { return settings.values().posNewOrderSoundOn; }});
}

} // namespace vantrel::online_orders
