#include "soak/cashier.h"

namespace vantrel::soak {
namespace {

namespace sample = back_office::sample;
using back_office::Fault;

const QString roundRoute = "POST /dashboard/cashier/make-order";
const QString cancelRoute = "POST /dashboard/cashier/orders/*/cancel";
const QString payRoute = "POST /dashboard/cashier/grouped-orders/*/pay";
/// Occupies or frees a table.
const QString occupancyRoute = "PUT /dashboard/floors/*/tables/*";
const QStringList dishes{sample::hummus, sample::water, sample::grillPlatter, sample::lambKebab};
const QStringList tenders{"cash", "card", "cash-card"};

constexpr int tablesUpstairs = 6;
constexpr int mostRounds = 4;
constexpr int mostTries = 6;

QStringList sorted(QStringList products)
{
    products.sort();
    return products;
}

/// Its phone, typed as a local number; the till adds the country's code.
QString phoneOf(qsizetype visit)
{
    return QString{"055%1"}.arg(visit, 7, 10, QChar{'0'});
}

} // namespace

const Json& Cashier::askWaiter(const char* step, Json with)
{
    try {
        return waiter_.ask(step, std::move(with));
    } catch (const TillEnded&) {
        // A kill that the weather brought while the waiter was busy.
        launchWaiter();
        return waiter_.screen();
    }
}

void Cashier::waitForTheTable()
{
    watchUntil([this] { return waiter_.screen()["busy"] == false; }, &waiter_);
}

void Cashier::killTheWaiter()
{
    killAndRelaunch(waiter_, "fault: waiter's till killed", &Cashier::launchWaiter);
}

void Cashier::serveTables()
{
    if (!visit_)
        return link_ == Link::up ? seat() : void();

    Visit& visit = diary_.visits[*visit_];
    // The bill needs the server; a table whose bill is empty can be freed without one too.
    const bool billEmpty = std::ranges::none_of(visit.rounds, &Round::shownAsAdded);
    if (link_ != Link::up) {
        if ((billEmpty || visit.paidAsTheTillDied) && dice_.percent(60))
            freeTheTable(visit);
        return;
    }
    if (!waiter_.screen()["onTable"].get<bool>()) {
        askWaiter("openTable", {{"floor", sample::upperFloor}, {"table", visit.tableId}});
        waitForTheTable();
    }
    if (visit.paymentCutShort)
        return settleACutShortPayment(visit);
    if (visit.paidAsTheTillDied)
        return freeTheTable(visit);
    // Some leave before they order.
    if (visit.rounds.isEmpty() && dice_.percent(25))
        return freeTheTable(visit);
    if (visit.rounds.size() < mostRounds && dice_.percent(billEmpty ? 90 : 50)) {
        if (dice_.percent(3))
            return sendRoundIntoAKill(visit);
        return sendRound(visit);
    }
    if (!billEmpty && !visit.billCancelled && dice_.percent(15)) {
        visit.orderRemoved = true;
        return removeAnOrder();
    }
    // An order whose removal failed would rightly be asked for again with the rest.
    if (waiter_.screen()["bill"].is_object() && waiter_.screen()["bill"]["orders"] > 0 && !visit.orderRemoved &&
        !visit.billCancelled && dice_.percent(12))
        return cancelTheBill(visit);
    if (waiter_.screen()["bill"].is_object() && waiter_.screen()["bill"]["orders"] > 0)
        return dice_.percent(8) ? payTheBillIntoAKill(visit) : payTheBill(visit);
    if (waiter_.screen()["bill"].is_object())
        return freeTheEmptyBill(visit);
    freeTheTable(visit);
}

/// A bill whose orders all went is still open, and its table is freed from the bill's screen.
void Cashier::freeTheEmptyBill(Visit& visit)
{
    if (dice_.percent(25))
        plantTrouble(occupancyRoute);
    askWaiter("freeEmptyBill");
    waitForTheTable();
    office_.clearFaults();
    if (waiter_.screen()["freeing"] != "freed") {
        count("empty bills left open");
        askWaiter("leaveTable");
        return;
    }
    visit.end = Visit::End::freed;
    count("tables of empty bills freed");
    visit_.reset();
}

void Cashier::seat()
{
    // A table that the server still sees as taken waits for another turn.
    for (int tries = 0; tries < tablesUpstairs; ++tries) {
        const QString table = QString{"table-2-%1"}.arg(1 + nextTable_++ % tablesUpstairs);
        if (office_.state().table(table.toStdString()).occupied)
            continue;
        visit_ = diary_.visits.size();
        diary_.visits.append({.tableId = table, .phone = phoneOf(*visit_)});
        count("tables seated");
        askWaiter("leaveTable");
        // Half the parties are seated on the floor plan before they order.
        if (dice_.percent(50)) {
            readTheFloors();
            if (dice_.percent(15))
                plantTrouble(occupancyRoute);
            askWaiter("occupyTable", {{"floor", sample::upperFloor}, {"table", table}});
            waitForTheTable();
            office_.clearFaults();
            count("tables occupied by hand");
        }
        askWaiter("openTable", {{"floor", sample::upperFloor}, {"table", table}});
        waitForTheTable();
        return;
    }
}

void Cashier::sendRound(Visit& visit)
{
    Round round;
    for (int lines = 1 + dice_.below(3); lines > 0; --lines)
        round.products.append(dice_.oneOf(dishes));
    // Each round of a visit is told apart by its dishes.
    const auto isTaken = [&] {
        return std::ranges::any_of(
            visit.rounds, [&](const Round& other) { return sorted(other.products) == sorted(round.products); });
    };
    while (isTaken())
        round.products.append(sample::water);
    visit.rounds.append(round);
    Round& sent = visit.rounds.last();

    QString extra;
    for (int press = 0; press < mostTries; ++press) {
        if (dice_.percent(25))
            plantTrouble(roundRoute);
        Json ask{{"products", sent.products}, {"phone", visit.phone}, {"isNew", press == 0}};
        if (!std::exchange(extra, {}).isEmpty())
            ask["add"] = sent.products.last();
        askWaiter("sendRound", ask);
        waitForTheTable();
        office_.clearFaults();
        if (!waiter_.screen()["onTable"].get<bool>())
            return;
        const Json screen = waiter_.screen();
        if (screen["earlierRoundBooked"] == true) {
            // The bill holds the round as it was sent before; what that lacks waits in the round.
            sent.toldSentBefore = true;
            sent.shownAsAdded = true;
            count("rounds booked as sent before");
            return;
        }
        if (screen["roundLines"] == 0) {
            sent.shownAsAdded = true;
            count("rounds added");
            return;
        }
        count("rounds sent again");
        if (dice_.percent(30))
            return;
        // Now and then the party adds a dish before the waiter presses again.
        if (dice_.percent(30)) {
            const QString dish = dice_.oneOf(dishes);
            QStringList changed = sent.products;
            changed.append(dish);
            const bool taken = std::ranges::any_of(
                visit.rounds, [&](const Round& other) { return sorted(other.products) == sorted(changed); });
            if (!taken) {
                sent.sentBefore.append(sent.products);
                sent.products = changed;
                extra = dish;
                count("rounds changed after an error");
            }
        }
    }
}

void Cashier::sendRoundIntoAKill(Visit& visit)
{
    visit.rounds.append({.products = {sample::hummus, sample::hummus, sample::hummus, sample::lambKebab}});
    if (std::ranges::count_if(visit.rounds, [&](const Round& round) {
            return sorted(round.products) == sorted(visit.rounds.last().products);
        }) > 1) {
        visit.rounds.removeLast();
        return;
    }
    office_.failOnce(roundRoute, dice_.percent(60) ? Fault::commitThenHang() : Fault::hang());
    try {
        waiter_.ask("sendRound", {{"products", visit.rounds.last().products}, {"phone", visit.phone}, {"isNew", true}});
        while (office_.heldCount() == 0)
            waiter_.ask("look");
    } catch (const TillEnded&) {
    }
    count("rounds cut short");
    killTheWaiter();
}

void Cashier::removeAnOrder()
{
    const int orders = waiter_.screen()["bill"].is_object() ? waiter_.screen()["bill"]["orders"].get<int>() : 0;
    if (orders == 0)
        return;
    if (dice_.percent(25))
        plantTrouble(cancelRoute);
    const Json& screen = askWaiter("cancelOrder", dice_.below(orders));
    if (screen["cancelled"].is_string())
        diary_.cancelled.append(json::required<QString>(screen, "cancelled"));
    waitForTheTable();
    office_.clearFaults();
    count("orders removed from a bill");
    askWaiter("leaveTable");
}

/// A party that leaves unserved: its orders are cancelled, and the till frees the table once all went.
void Cashier::cancelTheBill(Visit& visit)
{
    if (dice_.percent(25))
        plantTrouble(cancelRoute);
    if (dice_.percent(25))
        plantTrouble(occupancyRoute, false);
    visit.billCancelled = true;
    askWaiter("cancelAll");
    waitForTheTable();
    office_.clearFaults();
    if (!waiter_.screen()["allCancelled"].get<bool>()) {
        count("bills cancelled in part");
        askWaiter("leaveTable");
        return;
    }
    visit.end = Visit::End::freed;
    count("bills cancelled and tables freed");
    visit_.reset();
}

void Cashier::payTheBill(Visit& visit)
{
    const QString method = dice_.oneOf(tenders);
    const QString coupon = dice_.percent(30) ? QString{sample::percentCoupon} : QString{};
    if (dice_.percent(25))
        plantTrouble(payRoute);
    // The till frees the table once its bill is paid. A server that refused that would keep it taken for good.
    if (dice_.percent(10))
        plantTrouble(occupancyRoute, false);
    const Json& screen = askWaiter("payBill", {{"method", method}, {"coupon", coupon}});
    const QString due = json::required<QString>(screen, "due");
    waitForTheTable();
    office_.clearFaults();
    if (!waiter_.screen()["paying"].get<bool>() && !waiter_.screen()["onTable"].get<bool>()) {
        visit.end = Visit::End::paid;
        visit.due = due;
        visit.method = method;
        count("bills paid by " + method + (coupon.isEmpty() ? "" : " with a coupon"));
        visit_.reset();
        return;
    }
    count("bills paid again");
    askWaiter("leaveTable");
}

void Cashier::payTheBillIntoAKill(Visit& visit)
{
    const QString method = dice_.oneOf(tenders);
    const QString due = json::required<QString>(
        askWaiter("payBill", {{"method", method}, {"coupon", ""}, {"dieAtOutcome", true}}), "due");
    if (!waiter_.screen()["paying"].get<bool>())
        return;
    // What the dialog showed is what the bill is paid for, if it was.
    visit.due = due;
    visit.method = method;
    visit.paymentCutShort = true;
    try {
        waiter_.ask("payIntoAKill");
        // A payment that the till refused to send ends no request.
        for (int looks = 0; looks < 200; ++looks)
            waiter_.ask("look");
    } catch (const TillEnded&) {
    }
    count("bill payments cut short");
    killTheWaiter();
}

/// Back after a kill in the instant the payment ended: a bill that is no longer open was paid, and its table is freed
/// if it still shows taken.
void Cashier::settleACutShortPayment(Visit& visit)
{
    visit.paymentCutShort = false;
    if (waiter_.screen()["bill"].is_object())
        return;
    visit.paidAsTheTillDied = true;
    count("bills paid by " + visit.method + " as the till died");
    freeTheTable(visit);
}

/// The floors as the server has them, with the frees kept on the till sent first. The trouble for a tap on a table is
/// planted after this, so that it meets that tap and not a free sent on the way.
void Cashier::readTheFloors()
{
    askWaiter("refreshTables");
    waitForTheTable();
}

void Cashier::freeTheTable(Visit& visit)
{
    readTheFloors();
    if (dice_.percent(25))
        plantTrouble(occupancyRoute);
    askWaiter("freeTable", {{"floor", sample::upperFloor}, {"table", visit.tableId}, {"refresh", false}});
    waitForTheTable();
    office_.clearFaults();
    if (waiter_.screen()["freeing"] == "has a bill")
        return;
    // Without the server the plan may be behind: an occupation whose answer was lost can have been booked.
    if (waiter_.screen()["freeing"] == "free already" && link_ != Link::up)
        return;
    if (waiter_.screen()["freeing"] == "refused") {
        count("tables refused freeing");
        askWaiter("look");
        return;
    }
    visit.end = visit.paidAsTheTillDied ? Visit::End::paid : Visit::End::freed;
    if (waiter_.screen()["freeing"] == "freed")
        count(link_ == Link::up ? "tables freed" : "tables freed offline");
    visit_.reset();
}

void Cashier::closeTheTables()
{
    for (int tries = 0; tries < mostTries && visit_; ++tries) {
        dice_ = {seed_, static_cast<quint32>(1'000'000 + tries)};
        Visit& visit = diary_.visits[*visit_];
        if (!waiter_.screen()["onTable"].get<bool>()) {
            askWaiter("openTable", {{"floor", sample::upperFloor}, {"table", visit.tableId}});
            waitForTheTable();
        }
        if (visit.paymentCutShort)
            settleACutShortPayment(visit);
        else if (waiter_.screen()["bill"].is_object() && waiter_.screen()["bill"]["orders"] > 0)
            payTheBill(visit);
        else if (waiter_.screen()["bill"].is_object())
            freeTheEmptyBill(visit);
        else
            freeTheTable(visit);
    }
    // A free kept on the till goes once the connection is back, with the next reading of the floors.
    askWaiter("refreshTables");
    waitForTheTable();
}

} // namespace vantrel::soak
