#include "features/online_orders/data/new_order_alert.h"

#include "core/settings/app_settings_repository.h"

namespace vantrel::online_orders {

void NewOrderAlert::stop()
{
    repeat_.stop();
    if (player_)
        player_->stop();
}

void NewOrderAlert::play(int times)
{
    repeat_.stop();
    if (!settings_.values().posNewOrderSoundOn)
        return;
    if (!player_)
        player_ = audio_.createPlayer();
    spawn(player_->play(Sounds::newOrder));
    if (times > 1)
        repeat_.start(5s, [this, times] { play(times - 1); });
}

} // namespace vantrel::online_orders
