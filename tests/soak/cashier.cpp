/*
 * Plays a long day at the till from a seed, while the link, the printer and the processes fail
 * around it. The devices run as processes that are driven through ask(), against an office that
 * lives in this one and can fail or hold requests on demand. Each step may change the weather,
 * serves a customer, sometimes works the other devices, and then lets the till's queue come to
 * rest. What the cashier did and was told goes into the diary, which has to be exact, as the audit
 * compares the server's books with it.
 */
#include "soak/cashier.h"

#include "soak/troubles.h"

#include <QDeadlineTimer>

#include <iostream>

namespace vantrel::soak {
namespace {

namespace sample = back_office::sample;
using back_office::Fault;
using PrinterMode = virtual_printer::VirtualPrinter::Mode;

const QString saleRoute = "POST /dashboard/cashier/make-order";
const QString movementRoute = "POST /dashboard/cashier/cash-drawer/*/transactions";
const QString onlineRoute = "PUT /dashboard/orders/*/update";
const QStringList products{sample::hummus, sample::water, sample::grillPlatter, sample::lambKebab};
const QStringList methods{"cash", "card", "cash-card", "keeta", "pay-later"};

constexpr int mostParked = 6;
constexpr int mostPresses = 30;
constexpr int longerThanAnyTimeOut = 61;

/// The counter hands over what the kitchen has finished, and the kitchen's old tickets are dealt with by then, or the
/// board of a thousand orders would grow all day.
void handOver(back_office::State& state)
{
    // The last order in the list gives the time, not a clock. If it was placed at 10000, orders
    // from before 6400 are put away; without orders the limit is 0, so that nothing counts as old.
    const std::int64_t longAgo = state.orders.empty() ? 0 : state.orders.back().value("time", std::int64_t{0}) - 3600;
    for (std::vector<Json>* list : {&state.orders, &state.onlineOrders}) {
        for (Json& order : *list) {
            if (order.value("progress", Json{}) == "finished" || order.value("time", std::int64_t{0}) < longAgo)
                order["progress"] = "received";
        }
    }
}

/// Guests leave, or ten tables would not last the day.
void freeTheTables(back_office::State& state)
{
    for (back_office::Table& table : state.floor(sample::groundFloor).tables) {
        table.occupied = false;
        table.billId.clear();
    }
}

} // namespace

// The office takes its time from the till's clock, so both agree on how long something has lasted.
// The callback holds this object's address, so the cashier must stay where it was built.
Cashier::Cashier(quint32 seed, const QString& folder)
    : seed_(seed),
      dice_(seed, 0),
      till_(folder),
      waiter_(folder + "/waiter"),
      chef_(folder + "/chef"),
      driver_(folder + "/driver"),
      manager_(folder + "/manager"),
      office_({.now = [this] { return till_.now(); }})
{
    office_.openDrawer();
    // A refund leaves the drawer of whoever hands the money back.
    office_.openDrawer(sample::owner);
    // The waiter may take orders off a bill.
    office_.state().user(sample::waiter).permissionRoutes =
        Json::array({{{"route", "CashierHistory"}, {"allowedRules", Json::array({"updateOrderStatus"})}}});
    printer_.onJob([this](const virtual_printer::PrintJob&) { count("print jobs"); });
    kitchen_.onJob([this](const virtual_printer::PrintJob&) { count("kitchen tickets"); });
    chefsPrinter_.onJob([this](const virtual_printer::PrintJob&) { count("tickets printed on arrival"); });
    countersKitchen_.onJob([this](const virtual_printer::PrintJob&) { count("kitchen tickets at the counter"); });
    managersPrinter_.onJob([this](const virtual_printer::PrintJob&) { count("pages printed for the manager"); });
}

void Cashier::work(int customers)
{
    // The waiter signs in while all is well, and so has the floors and the menu.
    launchWaiter();
    launchChef();
    launchDriver();
    launchManager();
    launch();
    for (int step = 1; step <= customers; ++step) {
        // Each step gets fresh dice made from the seed and its own number, so its draws do not
        // shift when an earlier step makes more or fewer of them.
        dice_ = {seed_, static_cast<quint32>(step)};
        // The first customer meets a healthy till, which thereby has its menu and its floors.
        if (step > 1)
            changeTheWeather();
        serveCustomer();
        if (step > 1 && dice_.percent(60))
            serveTables();
        if (step > 1 && dice_.percent(50))
            cook();
        if (step > 1)
            orderOnline();
        if (step > 1 && dice_.percent(40))
            drive();
        if (step > 1)
            manage(step);
        if (!diary_.parked.isEmpty() && (dice_.percent(15) || diary_.parked.size() >= mostParked))
            recallAndSell(dice_.oneOf(diary_.parked.keys()));
        if (dice_.percent(8))
            moveCash();
        if (link_ == Link::up && till_.screen()["unsynced"] > 0 && dice_.percent(50))
            sendQueue();
        till_.ask("wait", 4);
        waitForQueue();
        handOver(office_.state());
        if (step % 100 == 0)
            std::cerr << step << " of " << customers << '\n';
    }
    closeTheDay();
}

void Cashier::changeTheWeather()
{
    // While up, the link fails in 7 of 100 steps; while down, it comes back in 30 of 100, so a
    // failure tends to last a few steps. A failed link only goes back to up here, not over to the
    // other failure.
    if (dice_.percent(link_ == Link::up ? 7 : 30))
        setLink(link_ == Link::up ? dice_.oneOf<Link>({Link::serverDown, Link::cablePulled}) : Link::up);
    if (dice_.percent(4)) {
        office_.expireTokens();
        count("fault: token expired");
    }
    if (dice_.percent(10)) {
        const auto mode = dice_.oneOf<PrinterMode>(
            {PrinterMode::refuse, PrinterMode::hangUp, PrinterMode::print, PrinterMode::print});
        printer_.setMode(mode);
        if (mode != PrinterMode::print)
            count("fault: printer away");
    }
    if (dice_.percent(2))
        killAndRestart();
    if (dice_.percent(2))
        killTheWaiter();
    if (dice_.percent(1))
        killTheChef();
    if (dice_.percent(1))
        killTheDriver();
}

void Cashier::setLink(Link link)
{
    const Link before = std::exchange(link_, link);
    if (link != Link::up) {
        office_.stop();
        count(link == Link::serverDown ? "fault: server down" : "fault: cable pulled");
    } else if (!office_.isRunning()) {
        office_.start();
    }
    // The devices are told only when the cable itself changes. With the server merely down they
    // still have a network and must find out by failed requests.
    if ((before == Link::cablePulled) != (link == Link::cablePulled)) {
        till_.ask("network", link != Link::cablePulled);
        waiter_.ask("network", link != Link::cablePulled);
        chef_.ask("network", link != Link::cablePulled);
        driver_.ask("network", link != Link::cablePulled);
        manager_.ask("network", link != Link::cablePulled);
    }
    waitForQueue();
}

// Plants one random write fault for the route. The result says whether the server may have booked
// the request although its answer got lost, which is read from the end of the fault's name: a
// rename in the list of troubles would change it. Without a link nothing is planted.
bool Cashier::plantTrouble(const QString& route, bool mayRefuse)
{
    Trouble trouble = dice_.oneOf(writeTroubles());
    while (!mayRefuse && trouble.name == "refusal")
        trouble = dice_.oneOf(writeTroubles());
    if (link_ != Link::up)
        return false;
    office_.failOnce(route, trouble.fault);
    count("fault: " + trouble.name);
    return trouble.name.endsWith("after commit");
}

// hasNetwork has to go along, because setLink tells the devices only of changes: one relaunched
// while the cable is out would otherwise not learn of it.
Json Cashier::device(const char* user, Json printers) const
{
    return {{"env", office_.envFile().toStdString()},
            {"user", user},
            {"printers", std::move(printers)},
            {"hasNetwork", link_ != Link::cablePulled}};
}

// The order counts: the sender is dead before its held requests are settled, as endHangs may still
// book them, and leftover faults are cleared before the new process can meet them.
void Cashier::killAndRelaunch(TillProcess& till, const char* fault, void (Cashier::*relaunch)())
{
    till.kill();
    count(fault);
    endHangs();
    office_.clearFaults();
    (this->*relaunch)();
}

void Cashier::launch()
{
    till_.launch(device(sample::cashier, {{"receipts", printer_.port()}, {"kitchen", countersKitchen_.port()}}));
    waitForQueue();
}

void Cashier::launchWaiter()
{
    waiter_.launch(device(sample::waiter, {{"receipts", printer_.port()}, {"kitchen", kitchen_.port()}}));
}

void Cashier::killAndRestart()
{
    killAndRelaunch(till_, "fault: till killed", &Cashier::launch);
}

void Cashier::serveCustomer()
{
    const qsizetype index = diary_.carts.size();
    Cart cart{.tag = "c" + QString::number(index), .method = index == 0 ? "pay-later" : dice_.oneOf(methods)};
    for (int lines = 1 + dice_.below(3); lines > 0; --lines)
        cart.products.append(dice_.oneOf(products));
    diary_.carts.append(cart);

    till_.ask("ringUp", cart.products);
    if (index > 0 && dice_.percent(15)) {
        // Relies on the till listing the newest parked order first, so that front() is the number
        // just given to this cart.
        diary_.parked.insert(till_.ask("park")["parked"].front().get<int>(), index);
        count("parked");
    } else {
        sell(index);
    }
}

void Cashier::recallAndSell(int number)
{
    const qsizetype cart = diary_.parked.take(number);
    till_.ask("recall", number);
    count("recalled");
    sell(cart);
    if (diary_.carts[cart].shownAsSold || diary_.parked.contains(number))
        return;

    // The till was killed. An order that is still listed is still to be paid; one that is not must have been sold.
    const Json& listed = till_.screen()["parked"];
    // A cart counted as sold here has no receipt, so the audit skips it among the receipt numbers
    // but still demands a booking or a queued row.
    if (std::ranges::find(listed, Json(number)) != listed.end())
        diary_.parked.insert(number, cart);
    else
        diary_.carts[cart].shownAsSold = true;
}

void Cashier::sell(qsizetype index)
{
    Cart& cart = diary_.carts[index];
    freeTheTables(office_.state());
    cart.total = till_.ask("checkOut", {{"tag", cart.tag}, {"method", cart.method}})["total"];
    // A new cart is the last in the diary, so any other index is a recalled one. Those run into a
    // kill more often, at 15 against 2 in 100.
    const bool wasParked = index + 1 < diary_.carts.size();
    if (index > 0 && dice_.percent(wasParked ? 15 : 2) && cart.method != "pay-later")
        return payIntoAKill();

    // Each press is one attempt to pay the same cart. Faults are cleared after it, so that one
    // planted for this press and not met cannot strike a later request. After 30 refusals the run
    // ends with an exception.
    for (int press = 0; press < mostPresses; ++press) {
        const bool answerLost = dice_.percent(25) && plantTrouble(saleRoute);
        till_.ask("pay", {{"dieAtOutcome", false}});
        const Json outcome = waitFor("outcome");
        office_.clearFaults();
        if (!outcome.contains("error"))
            return noteSuccess(index, outcome);

        count("paid again");
        // The cart is changed only when its sale may already be booked, which sets up the case
        // that the audit counts as heldAsBookedOtherwise.
        if (answerLost && cart.method != "pay-later" && link_ == Link::up && dice_.percent(30)) {
            addADishAndGoOffline(cart);
            continue;
        }
        // The server that lost the answer may be gone altogether by the next press.
        if (index > 0 && link_ == Link::up && dice_.percent(15))
            setLink(Link::serverDown);
    }
    throw std::runtime_error("The till keeps refusing a sale: " + till_.screen().dump());
}

void Cashier::addADishAndGoOffline(Cart& cart)
{
    // The cart keeps its key, so the queued sale goes out under the one whose first send the server may have booked.
    const QString dish = dice_.oneOf(products);
    till_.ask("closeCheckout");
    till_.ask("ringUp", QStringList{dish});
    cart.products.append(dish);
    cart.total = till_.ask("checkOut", {{"tag", cart.tag}, {"method", cart.method}})["total"];
    setLink(Link::cablePulled);
    count("carts changed after a lost answer and paid offline");
}

// Ends the till at one of two points: at the outcome, where it ends itself and ask throws
// TillEnded, or while the server holds the sale. Without a link there is no request to hold, so
// only the first is possible. The cart gets no outcome here; for a recalled one, recallAndSell
// settles it from the list of parked orders.
void Cashier::payIntoAKill()
{
    const bool atOutcome = dice_.percent(30) || link_ != Link::up;
    if (!atOutcome)
        office_.failOnce(saleRoute, dice_.percent(70) ? Fault::commitThenHang() : Fault::hang());
    try {
        till_.ask("pay", {{"dieAtOutcome", atOutcome}});
        while (atOutcome || office_.heldCount() == 0)
            till_.ask("look");
    } catch (const TillEnded&) {
        if (!atOutcome)
            throw;
    }
    count("payments cut short");
    killAndRestart();
}

void Cashier::noteSuccess(qsizetype index, const Json& outcome)
{
    Cart& cart = diary_.carts[index];
    if (outcome.contains("parkedAs")) {
        diary_.parked.insert(outcome["parkedAs"].get<int>(), index);
        // The tab is to be paid in cash once it is recalled, so it does not go through pay-later a
        // second time.
        cart.method = "cash";
        count("tabs kept on the till");
        return;
    }
    cart.shownAsSold = true;
    cart.receipt = json::required<QString>(outcome, "receipt");
    count("sold by " + cart.method);
    if (cart.receipt.startsWith("offline"))
        count("sold offline");
}

void Cashier::orderOnline()
{
    if (dice_.percent(10)) {
        const Json order = office_.placeOnlineOrder();
        const QString number = QString::number(order.at("orderId").get<int>());
        diary_.online.append(number);
        count("online orders placed");
        if (link_ == Link::up && printsOnAccept_ && office_.heldCount() == 0 && dice_.percent(20))
            return acceptIntoAKill(number, QString::fromStdString(back_office::textAt(order, "_id")));
    }
    // The settings and the board need the server.
    if (link_ != Link::up)
        return;
    if (dice_.percent(4)) {
        autoAccepts_ = !autoAccepts_;
        till_.ask("setAutoAccept", autoAccepts_);
        printsOnAccept_ = true;
        count(autoAccepts_ ? "automatic acceptance switched on" : "automatic acceptance switched off");
    }
    QStringList waiting;
    for (const QString& number : std::as_const(diary_.online)) {
        if (back_office::textAt(office_.state().order(number.toStdString()), "status") == "new")
            waiting.append(number);
    }
    if (waiting.isEmpty() || !dice_.percent(25))
        return;
    if (dice_.percent(25)) {
        plantTrouble(onlineRoute);
        // The till may accept a waiting order by itself, so it is not known whose request meets
        // the fault. Each one gets the allowance, which the audit adds to its limit.
        for (const QString& number : std::as_const(waiting))
            ++diary_.acceptFaults[number];
    }
    const QString number = dice_.oneOf(waiting);
    if (till_.ask("acceptOnline", number.toStdString())["tapped"] == true) {
        ++diary_.acceptTaps[number];
        count("online orders accepted by hand");
    }
    watchUntil([this] { return office_.heldCount() == 0; });
    office_.clearFaults();
}

void Cashier::acceptIntoAKill(const QString& number, const QString& id)
{
    // The feed may tell the till of the acceptance before it dies, and it then prints at once.
    const qsizetype tickets = countersKitchen_.jobs().size();
    office_.failOnce(onlineRoute, Fault::commitThenHang());
    ++diary_.acceptFaults[number];
    if (!autoAccepts_ && till_.ask("acceptOnline", number.toStdString())["tapped"] == true)
        ++diary_.acceptTaps[number];
    for (int second = 0; second < 30 && office_.heldCount() == 0; ++second)
        till_.ask("wait", 1);
    // No acceptance reached the server in time, so nothing is killed, and the unused fault must
    // not wait for a later request.
    if (office_.heldCount() == 0) {
        office_.clearFaults();
        return;
    }

    count("acceptances cut short");
    killAndRestart();
    // The poll that follows the start finds the order accepted.
    for (int second = 0; second < 30 && countersKitchen_.jobs().size() == tickets; ++second)
        till_.ask("wait", 1);
    diary_.acceptedAsTheTillDied.insert(number, {.id = id, .printed = countersKitchen_.jobs().size() > tickets});
}

void Cashier::moveCash()
{
    // The drawer's screen needs the server to open.
    if (link_ != Link::up)
        return;
    Movement movement{.tag = "m" + QString::number(diary_.movements.size())};
    till_.ask("visitDrawer");
    if (dice_.percent(50))
        plantTrouble(movementRoute);
    till_.ask(
        "move",
        {{"tag", movement.tag}, {"amount", QString::number(1 + dice_.below(20))}, {"isDeposit", dice_.percent(60)}});
    if (const Json answer = waitFor("movement"); answer != "unknown")
        movement.told = answer == "saved" ? Movement::Told::saved : Movement::Told::refused;
    diary_.movements.append(movement);
    office_.clearFaults();
    till_.ask("leaveDrawer");
}

void Cashier::sendQueue()
{
    diary_.counts["rows retried by hand"] += till_.screen()["stuck"].get<int>();
    for (int troubles = dice_.below(3); troubles > 0; --troubles)
        plantTrouble(saleRoute);
    const bool killsAHang = dice_.percent(40);
    till_.ask("sendQueue");
    // Runs until the send is over or the server holds a request; a kill then cuts the queue off in
    // the middle of a send.
    while (killsAHang && till_.screen()["syncing"] && office_.heldCount() == 0)
        till_.ask("look");
    if (killsAHang && office_.heldCount() > 0)
        killAndRestart();
    waitForQueue();
    office_.clearFaults();
}

void Cashier::closeTheDay()
{
    office_.clearFaults();
    printer_.setMode(PrinterMode::print);
    setLink(Link::up);
    // A row that a healthy server does not take stays in the queue, for the audit to judge.
    for (int round = 0; round < 3 && till_.screen()["unsynced"] > 0; ++round) {
        till_.ask("sendQueue");
        waitForQueue();
    }
    closeTheTables();
    // The processes end last, so that the database and the preferences that the audit opens are no
    // longer being written.
    till_.kill();
    waiter_.kill();
    chef_.kill();
    driver_.kill();
    manager_.kill();
}

Json Cashier::waitFor(const char* key)
{
    watchUntil([&] { return !till_.screen()[key].is_null(); });
    return till_.screen()[key];
}

void Cashier::waitForQueue()
{
    watchUntil([this] { return till_.screen()["syncing"] == false; });
}

// Two clocks are at work: patience runs in real time and catches a device that is stuck, while the
// waits pass on the device's own clock. When the server holds a request, the device is taken past
// its time-out before the request is settled, as a sender that still waits could get its answer
// after all.
void Cashier::watchUntil(const std::function<bool()>& isDone, TillProcess* till)
{
    TillProcess& device = till ? *till : till_;
    const QDeadlineTimer patience{std::chrono::minutes{1}};
    while (!isDone()) {
        if (patience.hasExpired())
            throw std::runtime_error("The till is stuck: " + device.screen().dump());
        if (office_.heldCount() == 0) {
            device.ask("look");
            continue;
        }
        // From 0 to 60 in steps of 5 this makes up to 13 waits, 65 seconds in all, which exceeds
        // the 61 required; it stops early once the condition is met.
        for (int second = 0; second < longerThanAnyTimeOut && !isDone(); second += 5)
            device.ask("wait", 5);
        endHangs();
    }
}

void Cashier::endHangs()
{
    // A request whose sender has given up may still be booked.
    if (dice_.percent(50))
        office_.release();
    else
        office_.dropHeld();
}

} // namespace vantrel::soak
