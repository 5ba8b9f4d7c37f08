/*
 * Plays the manager's till: it ends orders, reprints receipts, reads and exports the report and
 * keeps local shifts, while faults and kills get in the way. manage() takes one turn, and its
 * actions mostly speak through askManager, which brings a dead till back, and wait through
 * watchTheManager, which also drops leftover faults. The diary keeps what was tapped apart from
 * what the screen confirmed, because a tap can take effect without its outcome being seen.
 * managerLaunches_ tells an action that the till died under it.
 */
#include "soak/cashier.h"

#include <QDeadlineTimer>

namespace vantrel::soak {
namespace {

namespace sample = back_office::sample;
using back_office::Fault;
using PrinterMode = virtual_printer::VirtualPrinter::Mode;

const QString refundRoute = "PUT /dashboard/cashier/orders/*/update";
const QString onlineCancelRoute = "POST /dashboard/orders/*/cancel";
const QString reportRoute = "GET /dashboard/reports/totals";

// A shift that has reached this many entries is closed at the next visit; below it, a visit adds
// another entry in 70 of 100 cases.
constexpr int mostEntries = 4;
constexpr int longerThanAnyTimeOut = 61;

/// What can become of reading a report or its file.
Fault readTrouble(Dice& dice)
{
    return dice.oneOf<Fault>({Fault::error(500), Fault::error(403, "Forbidden"), Fault::garbage(502), Fault::garbage(),
                              Fault::hang(), Fault::close()});
}

/// An amount of its own for each entry of the day, small beside any opening cash.
double entryAmount(int entry)
{
    // The division is done in whole numbers before the 0.01: entry 8 gives 9, entry 9 gives 1.01
    // and entry 10 gives 2.01. Amounts stay distinct up to entry 899.
    return 1 + entry % 9 + entry / 9 * 0.01;
}

} // namespace

void Cashier::launchManager()
{
    ++managerLaunches_;
    manager_.launch(device(sample::owner, {{"receipts", managersPrinter_.port()}}));
}

void Cashier::killTheManager()
{
    killAndRelaunch(manager_, "fault: manager's till killed", &Cashier::launchManager);
}

// A step that ends the till is not asked again. The caller then gets the screen of the new till,
// and has to compare managerLaunches_ if it must know that this happened.
const Json& Cashier::askManager(const char* step, Json with)
{
    try {
        return manager_.ask(step, std::move(with));
    } catch (const TillEnded&) {
        // It died in the instant an outcome showed.
        killTheManager();
        return manager_.screen();
    }
}

void Cashier::watchTheManager(const std::function<bool(const Json&)>& isDone)
{
    // This limit is real time, while the loop below counts its one-second waits: after 61 of them,
    // and again after 122, requests still held are ended.
    const QDeadlineTimer patience{std::chrono::minutes{1}};
    // A till that died and came back has forgotten what it was doing.
    const int launches = managerLaunches_;
    for (int second = 1; !isDone(manager_.screen()) && launches == managerLaunches_; ++second) {
        if (patience.hasExpired())
            throw std::runtime_error("The manager's till is stuck: " + manager_.screen().dump());
        // A request that hangs is left to time out.
        if (second % longerThanAnyTimeOut == 0 && office_.heldCount() > 0)
            endHangs();
        askManager("wait", 1);
    }
    office_.clearFaults();
}

void Cashier::manage(int step)
{
    // The manager throws dice seeded by the step alone, and the day's own dice are put back at the
    // end, so the manager's throws do not change what happens elsewhere in the day.
    const Dice rest = dice_;
    dice_ = {seed_, static_cast<quint32>(3'000'000 + step)};
    if (dice_.percent(2))
        killTheManager();
    if (dice_.percent(30)) {
        // The orders and the reports need the server; the local shift does not.
        const int choice = link_ == Link::up ? dice_.below(100) : 100;
        // Of 100 turns with the link up, about 35 end an order, 20 reprint, 15 read the report and
        // 30 keep the shift. The 100 chosen without a link lies above each bound and so falls
        // through to the shift.
        if (choice < 35)
            endAnOrder();
        else if (choice < 55)
            reprint();
        else if (choice < 70)
            readTheReport();
        else
            keepTheShift();
    }
    dice_ = rest;
}

// Gives the server's id first and the order number second, or nothing if no order qualifies or the
// server's list lacks the number.
std::optional<std::pair<QString, QString>> Cashier::pickAnOrder(bool online)
{
    QStringList numbers;
    if (online) {
        for (const QString& number : std::as_const(diary_.online)) {
            if (back_office::textAt(office_.state().order(number.toStdString()), "status") == "accepted")
                numbers.append(number);
        }
    } else {
        for (const Cart& cart : std::as_const(diary_.carts)) {
            // The prefix is six characters long, so "order 123" gives "123". Sold carts with
            // another kind of receipt are passed over.
            if (cart.shownAsSold && cart.receipt.startsWith("order "))
                numbers.append(cart.receipt.mid(6));
        }
    }
    if (numbers.isEmpty())
        return std::nullopt;
    const QString number = dice_.oneOf(numbers);
    const std::vector<Json>& list = online ? office_.state().onlineOrders : office_.state().orders;
    const auto order = std::ranges::find_if(
        list, [&](const Json& record) { return QString::number(record.value("orderId", 0)) == number; });
    if (order == list.end())
        return std::nullopt;
    return std::pair{QString::fromStdString(back_office::textAt(*order, "_id")), number};
}

bool Cashier::openTheOrder(const std::pair<QString, QString>& order)
{
    askManager("openOrder", {{"number", order.second}, {"id", order.first}});
    // It reads the order again as it opens.
    watchTheManager([](const Json& screen) { return screen["details"].is_null() || !screen["details"]["busy"]; });
    if (manager_.screen()["details"].is_null()) {
        count("orders the manager did not find");
        return false;
    }
    return true;
}

/// A refund of a sold cart, or a cancel of an online order that is paid on delivery.
void Cashier::endAnOrder()
{
    const bool online = dice_.percent(30);
    const auto order = pickAnOrder(online);
    if (!order || !openTheOrder(*order))
        return;
    if (manager_.screen()["details"]["refundable"] == false) {
        count("orders the manager found ended");
        return;
    }
    const QString route = online ? onlineCancelRoute : refundRoute;
    if (dice_.percent(4))
        return endIntoAKill(order->first, route);

    if (dice_.percent(25))
        plantTrouble(route);
    const bool diesAtOutcome = dice_.percent(4);
    // Taken before the step, since the right side of the || below is evaluated after askManager
    // and so sees a relaunch made inside it.
    const int launches = managerLaunches_;
    // A till that died at the outcome had confirmed.
    if (askManager("refund", {{"dieAtOutcome", diesAtOutcome}})["tapped"] == true || launches != managerLaunches_)
        ++diary_.manager.endTaps[order->first];
    watchTheManager([](const Json& screen) { return screen["details"].is_null() || !screen["details"]["busy"]; });
    if (manager_.screen()["ended"] == true) {
        diary_.manager.shownAsEnded.insert(order->first);
        count(online ? "online orders cancelled" : "orders refunded");
    } else if (manager_.screen()["leftToTable"] == true) {
        // A pay-later sale is a table's bill, which is ended at its table.
        count("table bills left to their table");
    } else if (diesAtOutcome) {
        count("refunds cut off at their outcome");
    } else {
        // Not necessarily undone on the server. The tap is already in the diary, so the audit
        // accepts the order as ended or as live.
        count(online ? "cancels not done" : "refunds not done");
    }
}

void Cashier::endIntoAKill(const QString& id, const QString& route)
{
    // With the first fault the server books the ending and stays silent, with the second it only
    // hangs. After the kill the till cannot know which it was.
    office_.failOnce(route, dice_.percent(60) ? Fault::commitThenHang() : Fault::hang());
    try {
        // Asked directly and not through askManager, so that a till ending here is relaunched
        // once, by the kill below.
        if (manager_.ask("refund", {{"dieAtOutcome", false}})["tapped"] == true)
            ++diary_.manager.endTaps[id];
        // Gives the request up to 20 looks to reach the server, so that the kill falls while it is
        // unanswered.
        for (int look = 0; look < 20 && office_.heldCount() == 0; ++look)
            manager_.ask("look");
    } catch (const TillEnded&) {
    }
    count("refunds cut short");
    killTheManager();
}

void Cashier::reprint()
{
    const auto order = pickAnOrder(false);
    if (!order || !openTheOrder(*order))
        return;
    const bool printerAway = dice_.percent(15);
    if (printerAway)
        managersPrinter_.setMode(dice_.oneOf<PrinterMode>({PrinterMode::refuse, PrinterMode::hangUp}));
    if (askManager("reprint")["tapped"] == true)
        ++diary_.manager.reprintTaps;
    watchTheManager([](const Json& screen) { return screen["printed"] == true || screen["printFailed"] == true; });
    if (manager_.screen()["printed"] == true) {
        ++diary_.manager.reprintsShown;
        count("orders reprinted");
    } else {
        count("reprints that failed");
    }
    // Set back after failures too, or the next page would still meet a printer that is away.
    managersPrinter_.setMode(PrinterMode::print);
}

/// Opens a shift, books an entry in it or closes it, as the shift on screen allows.
void Cashier::keepTheShift()
{
    const Json& screen = askManager("visitShifts");
    const bool diesAtOutcome = dice_.percent(3);
    ManagerDiary& desk = diary_.manager;
    if (screen["shift"].is_null()) {
        // The first shift opens with 100, the next with 101. The opening cash thus names the
        // shift, here and in the audit, and whole numbers this small compare exactly.
        const double opening = 100 + static_cast<double>(desk.shifts.size());
        // Noted before the till is asked, so that a shift stored by a till that dies at the
        // outcome is still known to the diary.
        desk.shifts.append({.openingCash = opening});
        LocalShift& shift = desk.shifts.last();
        askManager("openShift", {{"amount", QString::number(opening)}, {"dieAtOutcome", diesAtOutcome}});
        shift.shownAsOpen = manager_.screen()["shift"].is_object() &&
                            manager_.screen()["shift"]["openingCash"].get<double>() == opening;
        count("local shifts opened");
        return;
    }

    const double opening = screen["shift"]["openingCash"].get<double>();
    const auto shift = std::ranges::find(desk.shifts, opening, &LocalShift::openingCash);
    if (shift == desk.shifts.end())
        throw std::runtime_error("The manager's till has a shift that nobody opened: " + screen.dump());
    if (shift->entries.size() < mostEntries && dice_.percent(70)) {
        // Counted over all shifts of the day, so that amounts and tags do not start again with a
        // new shift.
        int entries = 0;
        for (const LocalShift& each : std::as_const(desk.shifts))
            entries += static_cast<int>(each.entries.size());
        ShiftEntry entry{.kind = dice_.oneOf<QString>({"in", "out", "expense"}), .amount = entryAmount(entries)};
        shift->entries.append(entry);
        const Json& after = askManager("enterInShift", {{"kind", entry.kind},
                                                        {"amount", QString::number(entry.amount)},
                                                        {"tag", "e" + QString::number(entries)},
                                                        {"dieAtOutcome", diesAtOutcome}});
        // The till answers once the dialog has closed, as it does when the entry is stored.
        shift->entries.last().shownAsSaved = after["tapped"] == true;
        count("local shift entries " + entry.kind);
        return;
    }

    const int fifties = 1 + dice_.below(3);
    const int tens = dice_.below(5);
    // Two fifties and three tens make 130; the range is 50 to 190. It is noted before the close,
    // as the audit compares it even if the outcome was never seen.
    shift->counted = 50.0 * fifties + 10.0 * tens;
    ++desk.closeTaps;
    const Json& after = askManager("closeShift", {{"pieces", {{"50.0", fifties}, {"10.0", tens}}},
                                                  {"notes", "Closed by the manager"},
                                                  {"dieAtOutcome", diesAtOutcome}});
    shift->shownAsClosed = after["tapped"] == true && after["shift"].is_null();
    count("local shifts closed");
}

void Cashier::readTheReport()
{
    if (dice_.percent(20))
        office_.failOnce(reportRoute, readTrouble(dice_));
    askManager("readReport");
    watchTheManager([](const Json& screen) { return !screen["report"].get<std::string>().empty(); });
    office_.clearFaults();
    if (manager_.screen()["report"] != "shown") {
        count("reports refused");
        return;
    }
    count("reports read");
    if (!dice_.percent(60))
        return;

    if (dice_.percent(25))
        office_.failOnce(reportRoute, readTrouble(dice_));
    // A report opened earlier must not pass for this export, so success means that the number has
    // grown, say from 2 to 3.
    const int opened = manager_.screen()["opened"].get<int>();
    if (askManager("exportReport")["tapped"] != true)
        return;
    ++diary_.manager.exportTaps;
    watchTheManager([opened](const Json& screen) {
        return screen["opened"].get<int>() > opened || !screen["toasts"].empty() || !screen["tapped"];
    });
    if (manager_.screen()["opened"].get<int>() > opened) {
        ++diary_.manager.exportsOpened;
        count("reports exported");
    } else {
        count("exports that failed");
    }
}

} // namespace vantrel::soak
