/*
 * Holds the diary of a soak run against the back office's state and request log, the tickets on
 * the virtual printers and the files that the till left in its data folder. A mismatch does not
 * stop the audit but becomes a line in the findings, next to the counters. Records are joined by
 * what travels with them: a cart's or movement's tag in the notes, a round's phone and dishes, an
 * order's id in a request's path. The queue must be read before the sales are judged, and the
 * rounds counted before the kitchen's tickets, as those checks use members filled earlier.
 */
#include "soak/audit.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace vantrel::soak {
namespace {

using back_office::BackOffice;
using back_office::Json;

Json readPreferences(const QString& path)
{
    QFile file{path};
    file.open(QIODevice::ReadOnly);
    return Json::parse(file.readAll().toStdString());
}

// The notes carry the tag that the diary gave to the cart or movement, such as "c12", which makes
// them the key between the diary, the server and the queue.
QString notesOf(const Json& record)
{
    return QString::fromStdString(back_office::textAt(record, "notes"));
}

struct QueuedRow {
    double total = 0;
    QString reason;
    QString status;
    /// The order that the server had booked under the sale's key, when the till held the row for that.
    std::optional<double> bookedTotal;
};

// Gathers the findings of one run. It keeps references to the diary and the office, which must
// therefore outlive it, and expects both to stand still: some checks hold pointers to orders and
// visits while they compare.
class Audit {
public:
    Audit(const Diary& diary, BackOffice& office) : diary_(diary), office_(office) {}

    // Fills queue_ for checkSale from the rows that are not marked as synced. A failed integrity
    // check is reported but does not end the reading, so the sales are still compared with
    // whatever can be read.
    void readDatabase(const QString& path)
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "audit");
        database.setDatabaseName(path);
        database.open();
        QSqlQuery query{database};
        if (!query.exec("PRAGMA integrity_check") || !query.next() || query.value(0) != "ok")
            breach("The database fails its integrity check");
        if (!query.exec("SELECT order_data, error_message, status FROM pending_orders WHERE status <> 'synced'"))
            breach("The queue cannot be read");
        while (query.next()) {
            const Json sale = Json::parse(query.value(0).toString().toStdString());
            QueuedRow row{sale.value("_syncTotal", 0.0), query.value(1).toString(), query.value(2).toString()};
            if (const Json booked = sale.value("_syncBooked", Json::object()); booked.contains("total"))
                row.bookedTotal = booked.at("total").get<double>();
            queue_.insert(notesOf(sale), row);
        }
        findings.rowsInQueue = static_cast<int>(queue_.size());
    }

    // Groups the server's orders by tag and hands each cart its own group. The totals stay in a
    // list, so that a cart booked twice shows up as two entries instead of one overwriting the
    // other.
    void checkSales()
    {
        QMap<QString, QList<double>> booked;
        for (const Json& order : office_.state().orders) {
            // The waiter's rounds stand in the same list but belong to no cart. Let through, they
            // would end up below as orders that nobody rang up.
            if (isRound(order))
                continue;
            booked[notesOf(order)].append(order.at("total").get<double>());
            ++findings.ordersOnServer;
        }

        // Taking a group out of the map leaves behind exactly the tags that no cart has. A cart
        // without a booking gets an empty list, which checkSale weighs against the queue.
        for (const Cart& cart : diary_.carts)
            checkSale(cart, booked.take(cart.tag));
        for (const QString& tag : booked.keys())
            breach("The server has an order that nobody rang up: \"" + tag + '"');
    }

    void checkReceiptNumbers()
    {
        QMap<QString, QString> users;
        for (const Cart& cart : diary_.carts) {
            // Carts that never showed the cashier a receipt keep an empty one, which must not
            // count as shared.
            if (!cart.receipt.isEmpty() && users.contains(cart.receipt))
                breach(
                    QString{"Carts %1 and %2 share the receipt %3"}.arg(users[cart.receipt], cart.tag, cart.receipt));
            users.insert(cart.receipt, cart.tag);
        }
    }

    void checkMovements()
    {
        // A request that met an expired token is rightly repeated under the new one.
        QSet<std::pair<QString, QString>> sent;
        for (const auto& request : office_.requests("POST /dashboard/cashier/cash-drawer/*/transactions")) {
            const std::pair attempt{notesOf(request.json), request.header("Authorization")};
            if (sent.contains(attempt))
                breach("Movement " + attempt.first + " was sent twice");
            sent.insert(attempt);
        }

        const auto& ledger = office_.state().drawers.front().ledger;
        for (const Movement& movement : diary_.movements) {
            const auto times = std::ranges::count(ledger, movement.tag.toStdString(), &back_office::LedgerEntry::notes);
            // A movement told as saved must be booked exactly once (1 to 1) and a refused one not
            // at all (0 to 0). Where the till could not say, both outcomes are right but a second
            // booking is not, so the range is 0 to 1.
            const int least = movement.told == Movement::Told::saved ? 1 : 0;
            const int most = movement.told == Movement::Told::refused ? 0 : 1;
            if (times < least || times > most)
                breach(QString{"Movement %1 is booked %2 times, against what the screen said"}
                           .arg(movement.tag)
                           .arg(times));
        }
    }

    void checkParked(const QString& preferencesPath)
    {
        const Json preferences = readPreferences(preferencesPath);
        QMap<int, QStringList> stored;
        // The setting is a text that itself holds JSON, hence the second parse. Without the
        // setting the text is an empty list, and the orders that the diary has as parked are then
        // reported as missing.
        for (const Json& order : Json::parse(preferences.value("held_orders_v1", "[]"))) {
            QStringList& units = stored[order.at("number").get<int>()];
            for (const Json& line : order.at("items")) {
                const auto id = QString::fromStdString(back_office::textAt(line.at("product"), "_id"));
                // A line is unrolled into one entry per unit, as the diary lists products: 2 of A
                // and 1 of B become A, A, B.
                units += QStringList(line.at("quantity").get<int>(), id);
            }
        }

        for (const auto& [number, cart] : diary_.parked.asKeyValueRange()) {
            // The products may be stored in another order than they were rung up in. A missing
            // order gives an empty list, which cannot match a cart with products, and take()
            // leaves only the surplus for the loop below.
            if (!std::ranges::is_permutation(stored.take(number), diary_.carts[cart].products))
                breach(QString{"Parked order %1 is missing or has other lines"}.arg(number));
        }
        for (const int number : stored.keys())
            breach(QString{"Order %1 is still parked although it was sold"}.arg(number));
    }

    /// The waiter's rounds, found by the phone of their visit and told apart by their dishes.
    void checkRounds()
    {
        // From the visit to its rounds on the server, and from a bill to the visits it holds.
        QMap<qsizetype, QList<const Json*>> roundsOfVisit;
        QMap<QString, QSet<qsizetype>> visitsOfBill;
        QMap<QString, QString> phoneOfBill;
        // The phones get a pass of their own, because a round may lack the phone that another
        // round of the same bill carries, and that other one may come later in the list. The
        // second pass then finds the visit through the bill.
        for (const Json& order : office_.state().orders) {
            const std::string phone = back_office::textAt(back_office::field(order, "customer"), "phone");
            if (!isRound(order))
                continue;
            ++findings.roundsOnServer;
            const auto bill = QString::fromStdString(back_office::textAt(order, "groupId"));
            if (!phone.empty())
                phoneOfBill.insert(bill, QString::fromStdString(phone));
        }
        for (const Json& order : office_.state().orders) {
            if (!isRound(order))
                continue;
            const auto bill = QString::fromStdString(back_office::textAt(order, "groupId"));
            const qsizetype visit = visitOf(phoneOfBill.value(bill));
            if (visit < 0) {
                breach("Bill " + bill + " has a round of no visit: " + dishesOf(order).join(", "));
                continue;
            }
            roundsOfVisit[visit].append(&order);
            visitsOfBill[bill].insert(visit);
        }
        for (const auto& [bill, visits] : visitsOfBill.asKeyValueRange()) {
            if (visits.size() > 1)
                breach(QString{"Bill %1 holds the rounds of %2 visits"}.arg(bill).arg(visits.size()));
        }

        for (qsizetype index = 0; index < diary_.visits.size(); ++index) {
            const Visit& visit = diary_.visits[index];
            // A working copy: each round below removes its matches, and what is left at the end
            // was never sent by the waiter.
            QList<const Json*> booked = roundsOfVisit.value(index);
            // A party that goes on ordering after a payment whose answer was lost starts a bill of its own.
            QStringList bills;
            // Lists the bills without repeats, in the order in which their first rounds stand on
            // the server; checkPaid takes the last of them for the one that the waiter saw.
            for (const Json* order : booked) {
                if (const auto bill = QString::fromStdString(back_office::textAt(*order, "groupId"));
                    !bills.contains(bill))
                    bills.append(bill);
            }
            const QString billNames = bills.join(", ");
            for (qsizetype number = 0; number < visit.rounds.size(); ++number) {
                const Round& round = visit.rounds[number];
                QStringList dishes = round.products;
                dishes.sort();
                // removeIf gives the number of orders removed, so one call both counts the
                // bookings and takes them off the list. It takes all equal ones at once, so the
                // rounds of a visit must differ in their dishes: a second equal round would find
                // nothing.
                auto times = booked.removeIf([&](const Json* order) { return dishesOf(*order) == dishes; });
                const QString name = QString{"Round %1.%2 (%3) of table %4"}
                                         .arg(index)
                                         .arg(number + 1)
                                         .arg(dishes.join(", "), visit.tableId);
                // Changed after an error, the round may be on the bill as it was sent before under its key.
                for (QStringList before : round.sentBefore) {
                    before.sort();
                    // Say a round went out as A, failed, and was changed to A and B. If the server
                    // booked only A, times is 0 and earlier is 1: that is right if the waiter was
                    // told so, and a breach if the screen just showed the new version as added.
                    const auto earlier = booked.removeIf([&](const Json* order) { return dishesOf(*order) == before; });
                    if (earlier > 0 && times == 0 && round.shownAsAdded && !round.toldSentBefore)
                        breach(QString{"%1 is on bill %2 as it was sent before (%3), and the waiter was not told"}.arg(
                            name, billNames, before.join(", ")));
                    // Both versions count as the same round, so the old and the new one booked
                    // together give 2 and are reported as a double.
                    times += earlier;
                }
                if (times == 0 && round.toldSentBefore)
                    breach(name + " was said to be on the bill as it was sent before, but is not");
                if (times > 1)
                    breach(QString{"%1 is on bill %2 %3 times"}.arg(name, billNames).arg(times));
                else if (times == 0 && round.shownAsAdded)
                    breach(name + " was added, but is on no bill");
            }
            for (const Json* order : std::as_const(booked))
                breach(QString{"Bill %1 has a round that the waiter never sent: %2"}.arg(billNames,
                                                                                         dishesOf(*order).join(", ")));
            if (visit.end == Visit::End::paid)
                checkPaid(index, bills);
        }
        checkTablesFreed();
    }

    /// A tap that went out again under the same sign-in sent its change twice.
    void checkStages()
    {
        QMap<std::string, QString> numbers;
        for (const std::vector<Json>* list : {&office_.state().orders, &office_.state().onlineOrders}) {
            for (const Json& order : *list)
                numbers.insert(back_office::textAt(order, "_id"), QString::number(order.value("orderId", 0)));
        }
        QMap<std::tuple<QString, QString, QString>, int> sent;
        for (const auto& request : office_.requests("PUT /dashboard/orders/chef/*/update")) {
            // The path begins with a slash, so section 0 is empty: in
            // /dashboard/orders/chef/ID/update, ID is section 4.
            const QString number = numbers.value(request.path.section('/', 4, 4).toStdString());
            const auto stage = QString::fromStdString(back_office::textAt(request.json, "progress"));
            const int times = ++sent[{number, stage, request.header("Authorization")}];
            const int taps = diary_.bumps.value({number, stage});
            if (times > taps)
                breach(
                    QString{"Order #%1 was sent to %2 %3 times for %4 taps"}.arg(number, stage).arg(times).arg(taps));
        }
    }

    /// An online order is accepted once for each tap on it and once by the till itself, and once more after each fault
    /// that met an acceptance of it. One whose acceptance was booked as the till died prints after the restart.
    void checkOnline(const QString& preferencesPath)
    {
        QMap<std::string, QString> numbers;
        for (const Json& order : office_.state().onlineOrders) {
            const QString number = QString::number(order.value("orderId", 0));
            numbers.insert(back_office::textAt(order, "_id"), number);
            if (diary_.online.contains(number) && back_office::textAt(order, "status") == "accepted")
                ++findings.onlineAccepted;
        }
        QMap<std::pair<QString, QString>, int> acceptances;
        for (const auto& request : office_.requests("PUT /dashboard/orders/*/update")) {
            if (back_office::textAt(request.json, "status") != "accepted")
                continue;
            const QString number = numbers.value(request.path.section('/', 3, 3).toStdString());
            const int times = ++acceptances[{number, request.header("Authorization")}];
            const int allowed = diary_.acceptTaps.value(number) + 1 + diary_.acceptFaults.value(number);
            // With one tap and one fault, 1 + 1 + 1 = 3 requests are allowed under one sign-in and
            // the fourth is a breach. The test is for equality, so a fifth does not report the
            // same order again.
            if (times == allowed + 1)
                breach(QString{"Online order #%1 was accepted %2 times for %3 taps"}.arg(number).arg(times).arg(
                    diary_.acceptTaps.value(number)));
        }
        // Killed between noting an order as printed and its paper, the till rightly never prints it.
        const Json noted = readPreferences(preferencesPath).value("auto_printed_order_ids", Json::array());
        // An order is excused if its ticket came out after the restart or if its id is in the
        // till's list of printed ones. Only one that is missing from both was lost.
        for (const auto& [number, acceptance] : diary_.acceptedAsTheTillDied.asKeyValueRange()) {
            if (!acceptance.printed && std::ranges::find(noted, Json(acceptance.id.toStdString())) == noted.end())
                breach(QString{"Online order #%1 was accepted as the till died, and never printed"}.arg(number));
        }
    }

    /// Each position goes once: every one that the till asks for is new. A delivery ends once for each tap.
    void checkDeliveries()
    {
        QSet<QString> reported;
        QMap<std::pair<QString, QString>, int> handedOver;
        for (const auto& request : office_.requests("PUT /dashboard/orders/driver/*/update")) {
            const QString id = request.path.section('/', 4, 4);
            const QString auth = request.header("Authorization");
            if (back_office::textAt(request.json, "progress") == "delivered") {
                const int times = ++handedOver[{id, auth}];
                if (times > diary_.deliveryTaps.value({id, "delivered"}))
                    breach(QString{"The delivery of %1 was ended %2 times for %3 taps"}.arg(id).arg(times).arg(
                        diary_.deliveryTaps.value({id, "delivered"})));
                continue;
            }
            const Json& lat = back_office::field(request.json, "lat");
            const Json& lng = back_office::field(request.json, "lng");
            if (!lat.is_number() || !lng.is_number())
                continue;
            ++findings.locationReports;
            // The key joins delivery, position and sign-in: a repeat under a new token gives
            // another key and passes, as does the same place reported for another delivery.
            const QString report =
                QString{"%1 %2 %3 %4"}.arg(id).arg(lat.get<double>()).arg(lng.get<double>()).arg(auth);
            if (reported.contains(report))
                breach(QString{"The position %1, %2 of %3 was sent twice"}
                           .arg(lat.get<double>())
                           .arg(lng.get<double>())
                           .arg(id));
            reported.insert(report);
        }
    }

    /// A delivery's start carries a position of a route of its own, a degree north of the reports': it goes once for
    /// each tap on it.
    void checkStarts()
    {
        // Requests whose latitude lies below this bound carry a position of the ordinary reports,
        // so they are not counted as starts here.
        constexpr double northOfTheReports = 25;
        QMap<std::pair<QString, QString>, int> started;
        for (const auto& request : office_.requests("PUT /dashboard/orders/driver/*/update")) {
            const Json& lat = back_office::field(request.json, "lat");
            if (back_office::textAt(request.json, "progress") != "delivering" || !lat.is_number() ||
                lat.get<double>() < northOfTheReports)
                continue;
            const QString id = request.path.section('/', 4, 4);
            const int times = ++started[{id, request.header("Authorization")}];
            if (times > diary_.deliveryTaps.value({id, "delivering"}))
                breach(QString{"The delivery of %1 was started %2 times for %3 taps"}.arg(id).arg(times).arg(
                    diary_.deliveryTaps.value({id, "delivering"})));
        }
    }

    void checkPrintedOnce(const virtual_printer::VirtualPrinter& printer, const QString& name)
    {
        QSet<QByteArray> tickets;
        for (const virtual_printer::PrintJob& job : printer.jobs()) {
            const QImage picture = job.picture();
            // The view only borrows the pixels, so picture has to live until the hash is done.
            // Keeping 32 bytes per ticket spares the memory of a long run's pictures.
            const QByteArray sum = QCryptographicHash::hash(QByteArrayView{picture.constBits(), picture.sizeInBytes()},
                                                            QCryptographicHash::Sha256);
            if (tickets.contains(sum))
                breach("A ticket was printed twice on the " + name);
            tickets.insert(sum);
        }
    }

    // Needs roundsOnServer, which checkRounds counts. Called before it, the limit would be 0 and
    // the first ticket already a breach.
    void checkKitchen(const virtual_printer::VirtualPrinter& kitchen)
    {
        // Each ticket carries its order's number and time, so two tickets alike are one order printed twice.
        QSet<QByteArray> tickets;
        for (const virtual_printer::PrintJob& job : kitchen.jobs()) {
            const QImage picture = job.picture();
            const QByteArray sum = QCryptographicHash::hash(QByteArrayView{picture.constBits(), picture.sizeInBytes()},
                                                            QCryptographicHash::Sha256);
            if (tickets.contains(sum))
                breach("A kitchen ticket was printed twice");
            tickets.insert(sum);
        }
        if (tickets.size() > findings.roundsOnServer)
            breach(QString{"The kitchen printed %1 tickets for %2 rounds"}
                       .arg(tickets.size())
                       .arg(findings.roundsOnServer));
    }

    void checkCancels()
    {
        // A request that met an expired token is rightly repeated under the new one, and an order that the waiter took
        // off the bill again, as it was still there after a removal that failed, is rightly asked for again. The bill's
        // cancel asks once for each order that the waiter did not take off.
        QMap<std::pair<QString, QString>, int> sent;
        for (const auto& request : office_.requests("POST /dashboard/cashier/orders/*/cancel")) {
            const std::pair attempt{request.path, request.header("Authorization")};
            // An order that the waiter did not take off has a count of 0 but may still be asked
            // for once by the bill's cancel, hence the floor of 1. Taken off twice, it may be
            // asked for twice.
            const int taps =
                std::max<int>(1, static_cast<int>(diary_.cancelled.count(request.path.section('/', 4, 4))));
            if (const int times = ++sent[attempt]; times > taps)
                breach(QString{"The cancel %1 was sent %2 times for %3 taps"}.arg(attempt.first).arg(times).arg(taps));
        }
    }

    Findings findings;

private:
    // Drops the first character of the visit's phone before comparing the ends, so the number is
    // also found when the server holds it with another prefix. The first visit that fits wins, and
    // -1 stands for none, which includes a bill without a phone.
    qsizetype visitOf(const QString& phone) const
    {
        for (qsizetype index = 0; index < diary_.visits.size(); ++index) {
            if (!phone.isEmpty() && phone.endsWith(diary_.visits[index].phone.mid(1)))
                return index;
        }
        return -1;
    }

    /// The waiter's, who serves the upper floor.
    static bool isRound(const Json& order)
    {
        return back_office::textAt(back_office::field(order, "dineIn"), "floorId") == back_office::sample::upperFloor;
    }

    // Gives one entry per unit, sorted, so that two rounds can be compared with ==: 1 of B and 2
    // of A become A, A, B. A line without a quantity counts as one.
    static QStringList dishesOf(const Json& order)
    {
        QStringList dishes;
        for (const Json& line : back_office::field(order, "items")) {
            const auto id = QString::fromStdString(back_office::textAt(line, "productId"));
            dishes += QStringList(line.value("quantity", 1), id);
        }
        dishes.sort();
        return dishes;
    }

    void checkPaid(qsizetype visit, const QStringList& billIds)
    {
        const QString name = QString{"The bill of visit %1 (table %2)"}.arg(visit).arg(diary_.visits[visit].tableId);
        if (billIds.isEmpty())
            return breach(name + " was paid, but the server has no such bill");
        for (const QString& billId : billIds) {
            const auto bill = std::ranges::find(office_.state().bills, billId.toStdString(), &back_office::Bill::id);
            double due = 0;
            for (const Json& order : office_.state().orders) {
                if (back_office::textAt(order, "groupId") == billId.toStdString() && isLive(order))
                    due += order.at("total").get<double>();
            }
            // A bill whose orders were all called off comes to 0 and needs no payment, so only one
            // with money due is a breach.
            if (bill == office_.state().bills.end() || bill->payment.is_null()) {
                if (due > 0)
                    breach(QString{"%1 was paid, but the server has bill %2 unpaid"}.arg(name, billId));
                continue;
            }
            ++findings.billsPaid;
            const Json& payment = bill->payment;
            due -= payment.value("couponDiscount", 0.0);
            // Change handed back is not income. A bill of 50 with a coupon of 5 leaves 45 due; 50
            // in cash with 5 returned gives 50 + 0 - 5 = 45 and fits.
            const double paid = payment.value("cashPaid", 0.0) + payment.value("networkPaid", 0.0) -
                                payment.value("remainingCash", 0.0);
            if (std::abs(paid - due) >= 0.005)
                breach(QString{"%1 came to %2, but %3 was paid"}.arg(name).arg(due).arg(paid));
            // The waiter saw the last bill paid.
            const QString shown = diary_.visits[visit].due;
            if (billId == billIds.last() && !shown.startsWith(QString::number(due, 'f', 2)))
                breach(QString{"%1 came to %2, but the waiter was shown %3"}.arg(name).arg(due).arg(shown));
        }
    }

    static bool isLive(const Json& order)
    {
        const std::string status = back_office::textAt(order, "status");
        return status != "cancelled" && status != "rejected" && status != "returned";
    }

    /// A table is free once its last visit has ended, unless a round that the waiter was told failed still holds it.
    void checkTablesFreed()
    {
        QMap<QString, const Visit*> last;
        for (const Visit& visit : diary_.visits)
            last.insert(visit.tableId, &visit);
        for (const auto& [tableId, visit] : last.asKeyValueRange()) {
            const back_office::Table& table = office_.state().table(tableId.toStdString());
            if (visit->end == Visit::End::open || !table.occupied)
                continue;
            // A paid visit must leave the table free in any case. After a visit that ended
            // otherwise, a bill still on the table is accepted as the reason why it is taken;
            // without a bill nothing holds it.
            if (visit->end == Visit::End::paid || table.billId.empty())
                breach(QString{"Table %1 was left taken after its last visit, and asked %2 times to be freed"}
                           .arg(tableId)
                           .arg(office_.count("PUT /dashboard/floors/*/tables/" + tableId)));
        }
    }

    // Judges one cart by the server's totals for its tag and by its row in the queue. A double
    // booking is wrong even if the cashier never saw the sale go through, so it is tested first. A
    // single one is then allowed, as a payment may have been cut off after it was booked.
    void checkSale(const Cart& cart, const QList<double>& totals)
    {
        if (totals.size() > 1)
            return breach(QString{"Cart %1 is booked %2 times"}.arg(cart.tag).arg(totals.size()));
        if (!cart.shownAsSold)
            return;
        // value() gives an empty row for an unknown tag, so one test covers both a lost sale and
        // one that is queued without a reason.
        if (totals.isEmpty() && queue_.value(cart.tag).reason.isEmpty())
            return breach("Cart " + cart.tag + " was sold, but is neither booked nor queued with a reason");
        const double total = totals.isEmpty() ? queue_[cart.tag].total : totals.first();
        if (isSame(total, cart.total))
            return;
        // Changed after a send whose answer was lost and then queued, the cart went out under the key that the server
        // had booked its earlier version under: its row waits for the manager, naming that order.
        const QueuedRow row = queue_.value(cart.tag);
        const bool held = row.status == "needs_review" && row.bookedTotal;
        // Example: the server booked 20, then a dish was added and the cart was sold offline for
        // 30. The row is accepted if it is held for review, names 20 as booked and has 30 as its
        // own total; one figure that differs makes it a breach.
        if (held && isSame(*row.bookedTotal, total) && isSame(row.total, cart.total)) {
            ++findings.heldAsBookedOtherwise;
            return;
        }
        if (cart.receipt.startsWith("offline") && !totals.isEmpty() && !held)
            return breach(QString{"Cart %1 was queued for %2, the server had booked %3 under its key, and the row was "
                                  "taken as sent"}
                              .arg(cart.tag)
                              .arg(cart.total)
                              .arg(total));
        breach(QString{"Cart %1 was sold for %2 and booked for %3"}.arg(cart.tag).arg(cart.total).arg(total));
    }

    // Totals are sums of doubles and may differ in their last digits, so less than half a
    // hundredth counts as equal.
    static bool isSame(double one, double other) { return std::abs(one - other) < 0.005; }

    void breach(const QString& text) { findings.breaches.append(text); }

    const Diary& diary_;
    BackOffice& office_;
    QMap<QString, QueuedRow> queue_;
};

} // namespace

Findings audit(const Diary& diary, BackOffice& office, const virtual_printer::VirtualPrinter& kitchen,
               const virtual_printer::VirtualPrinter& chefs, const virtual_printer::VirtualPrinter& counters,
               const QString& dataFolder)
{
    Audit audit{diary, office};
    audit.readDatabase(dataFolder + "/vantrel_pos.db");
    audit.checkSales();
    audit.checkReceiptNumbers();
    audit.checkMovements();
    audit.checkParked(dataFolder + "/preferences.json");
    audit.checkRounds();
    audit.checkKitchen(kitchen);
    audit.checkCancels();
    audit.checkStages();
    audit.checkPrintedOnce(chefs, "chef's printer");
    audit.checkPrintedOnce(counters, "counter's kitchen printer");
    audit.checkOnline(dataFolder + "/preferences.json");
    audit.checkDeliveries();
    audit.checkStarts();
    return audit.findings;
}

} // namespace vantrel::soak
