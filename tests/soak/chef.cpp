#include "soak/cashier.h"

namespace vantrel::soak {
namespace {

const QString stageRoute = "PUT /dashboard/orders/chef/*/update";

/// What the server hears for a tap on each button; clearing a card is the board's own business.
QString stageOf(const QString& button)
{
    if (button == "startPreparing")
        return "preparing";
    return button == "markReady" ? "finished" : "cleared";
}

} // namespace

void Cashier::launchChef()
{
    chef_.launch(device(back_office::sample::chef, {{"kitchen", chefsPrinter_.port()}}));
}

void Cashier::killTheChef()
{
    killAndRelaunch(chef_, "fault: chef's till killed", &Cashier::launchChef);
}

void Cashier::cook()
{
    const Json cards = chef_.ask("look")["cards"];
    if (cards.empty())
        return;
    const auto number = json::expect<QString>(cards.at(dice_.below(static_cast<qsizetype>(cards.size()))), "card");
    if (dice_.percent(20))
        plantTrouble(stageRoute);
    try {
        const Json& screen = chef_.ask("bump", number.toStdString());
        if (screen["bumped"].is_string()) {
            const QString stage = stageOf(json::required<QString>(screen, "bumped"));
            ++diary_.bumps[{number, stage}];
            count("kitchen cards " + stage);
        }
        // The change goes in the background; the chef looks up a moment later.
        watchUntil([this] { return office_.heldCount() == 0; }, &chef_);
        chef_.ask("wait", 2);
    } catch (const TillEnded&) {
        launchChef();
    }
    office_.clearFaults();
}

} // namespace vantrel::soak
