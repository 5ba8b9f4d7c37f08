/*
 * Plays the driver's turns: some hand the driver a finished online order, then the turn picks one
 * card from the board and taps it, at times with trouble planted on the update route. A tap goes
 * into the diary, and the turn waits until the back office holds no request. A phone that ends on
 * the way is launched again.
 */
#include "soak/cashier.h"

namespace vantrel::soak {
namespace {

namespace sample = back_office::sample;

const QString deliveryRoute = "PUT /dashboard/orders/driver/*/update";

} // namespace

void Cashier::launchDriver()
{
    driver_.launch(device(sample::driver, Json::object()));
}

void Cashier::killTheDriver()
{
    killAndRelaunch(driver_, "fault: driver's phone killed", &Cashier::launchDriver);
}

void Cashier::drive()
{
    // The kitchen finished an order for delivery, and the back office gave it to the driver.
    if (dice_.percent(25)) {
        office_.placeOnlineOrder({.paymentMethod = dice_.oneOf<std::string>({"cash", "creditcard"}),
                                  .status = "accepted",
                                  .progress = "finished",
                                  .assignedDriver = sample::driver});
        count("deliveries given to the driver");
    }
    try {
        // The board reads the driver's orders again every twelve seconds.
        const Json cards = driver_.ask("wait", 13)["cards"];
        if (cards.empty())
            return;
        const Json order = cards.at(dice_.below(static_cast<qsizetype>(cards.size())));
        if (dice_.percent(20))
            plantTrouble(deliveryRoute);
        const Json& screen = driver_.ask("deliver", order);
        if (screen["tapped"].is_string()) {
            const QString stage = json::required<QString>(screen, "tapped");
            // Counted by order and stage, so a second tap at the same stage raises the same
            // number.
            ++diary_.deliveryTaps[{json::expect<QString>(order, "order"), stage}];
            count("deliveries " + stage);
        }
        watchUntil([this] { return office_.heldCount() == 0; }, &driver_);
    } catch (const TillEnded&) {
        launchDriver();
    }
    // Trouble that no request met must not wait for a later turn.
    office_.clearFaults();
}

} // namespace vantrel::soak
