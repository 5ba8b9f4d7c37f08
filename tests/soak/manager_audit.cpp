/*
 * Holds the manager's diary against the server's records, the printer's pages, the till's SQLite
 * database and the exported files. auditTheManager runs the four checks in turn on one Findings; a
 * mismatch adds a line to its breaches and does not stop the checks that follow. The rule
 * throughout has two sides: what the screen confirmed must exist, and what exists must go back to
 * something the manager did. Between the two, a tap whose outcome was never shown may have taken
 * effect or not.
 */
#include "soak/audit.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace vantrel::soak {
namespace {

using back_office::BackOffice;
using back_office::Json;

constexpr double halfAHalala = 0.005;

bool isClose(double one, double other)
{
    return std::abs(one - other) < halfAHalala;
}

struct StoredEntry {
    QString type;
    double amount = 0;
};

// The closing figures are optional, so that a column without a value is not mistaken for an amount
// of zero.
struct StoredShift {
    qint64 number = 0;
    double openingCash = 0;
    double cashSales = 0;
    double cashIn = 0;
    double cashOut = 0;
    double expenses = 0;
    QString status;
    std::optional<double> declared;
    std::optional<double> expected;
    std::optional<double> variance;
    QString notes;
    QList<StoredEntry> entries;
};

std::optional<double> numberOrNothing(const QVariant& value)
{
    return value.isNull() ? std::nullopt : std::optional{value.toDouble()};
}

/// The local shifts as the manager's till stored them, read with SQL alone.
QList<StoredShift> readShifts(const QString& path, QStringList& breaches)
{
    QList<StoredShift> shifts;
    {
        // The inner block ends the life of the connection and its query before removeDatabase,
        // which requires that neither is still in use.
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "manager audit");
        database.setDatabaseName(path);
        QSqlQuery query{database};
        if (!database.open() || !query.exec("PRAGMA integrity_check") || !query.next() || query.value(0) != "ok")
            breaches.append("The manager's database fails its integrity check");
        // Leads from a shift's id to its place in the list, so that the entries read afterwards
        // find their shift.
        QMap<QString, qsizetype> byId;
        if (!query.exec("SELECT id, shift_number, opening_cash, total_cash_sales, total_cash_in, total_cash_out, "
                        "total_expenses, status, declared_closing_cash, expected_cash, variance, closing_notes "
                        "FROM shifts ORDER BY opened_at"))
            breaches.append("The manager's shifts cannot be read");
        while (query.next()) {
            byId.insert(query.value(0).toString(), shifts.size());
            shifts.append({.number = query.value(1).toLongLong(),
                           .openingCash = query.value(2).toDouble(),
                           .cashSales = query.value(3).toDouble(),
                           .cashIn = query.value(4).toDouble(),
                           .cashOut = query.value(5).toDouble(),
                           .expenses = query.value(6).toDouble(),
                           .status = query.value(7).toString(),
                           .declared = numberOrNothing(query.value(8)),
                           .expected = numberOrNothing(query.value(9)),
                           .variance = numberOrNothing(query.value(10)),
                           .notes = query.value(11).toString()});
        }
        if (!query.exec("SELECT shift_id, type, amount FROM shift_transactions"))
            breaches.append("The manager's shift entries cannot be read");
        // After a query that failed, next() is false at once: the breach is noted and no entries
        // are added.
        while (query.next()) {
            const qsizetype shift = byId.value(query.value(0).toString(), -1);
            if (shift < 0) {
                breaches.append("A shift entry outlives its shift");
                continue;
            }
            shifts[shift].entries.append({query.value(1).toString(), query.value(2).toDouble()});
        }
    }
    QSqlDatabase::removeDatabase("manager audit");
    return shifts;
}

double sumOf(const QList<StoredEntry>& entries, const QString& type)
{
    double sum = 0;
    for (const StoredEntry& entry : entries) {
        if (entry.type == type)
            sum += entry.amount;
    }
    return sum;
}

// Translates the diary's word for an entry into the type in the database. Whatever is neither "in"
// nor "out" counts as an expense.
QString typeOf(const QString& kind)
{
    if (kind == "in")
        return "cash_in";
    return kind == "out" ? "cash_out" : "expense";
}

class ManagerAudit {
public:
    ManagerAudit(const Diary& diary, BackOffice& office, Findings& findings)
        : diary_(diary.manager), office_(office), findings_(findings)
    {}

    /// A confirmed refund or cancel goes once under one sign-in, and the server books it once.
    void checkEndings()
    {
        // Counted by order and Authorization header. After one tap, two requests under the same
        // header are a breach, while one request under each of two headers is not, so a till that
        // signs in anew may send again.
        QMap<std::pair<QString, QString>, int> sent;
        const auto note = [&](const QString& id, const QString& auth) {
            const int times = ++sent[{id, auth}];
            const int taps = diary_.endTaps.value(id);
            if (times > taps)
                breach(
                    QString{"The refund or cancel of %1 was sent %2 times for %3 taps"}.arg(id).arg(times).arg(taps));
        };
        for (const auto& request : office_.requests("PUT /dashboard/cashier/orders/*/update")) {
            // Other updates on this route do not end an order. The path starts with a slash, so
            // section 0 is empty and the id in /dashboard/cashier/orders/ID/update is section 4.
            if (back_office::textAt(request.json, "status") == "returned")
                note(request.path.section('/', 4, 4), request.header("Authorization"));
        }
        // This path is one part shorter, which makes the id section 3. A cancel needs no look at
        // the body, as the route itself says what is asked.
        for (const auto& request : office_.requests("POST /dashboard/orders/*/cancel"))
            note(request.path.section('/', 3, 3), request.header("Authorization"));

        // Only the manager returns a till's order or cancels an online one.
        QMap<QString, QString> ended;
        for (const Json& order : office_.state().orders) {
            if (back_office::textAt(order, "status") == "returned")
                ended.insert(QString::fromStdString(back_office::textAt(order, "_id")), numberOf(order));
        }
        for (const Json& order : office_.state().onlineOrders) {
            if (back_office::textAt(order, "status") == "cancelled")
                ended.insert(QString::fromStdString(back_office::textAt(order, "_id")), numberOf(order));
        }
        // Looks from the server to the diary; the loop after it looks the other way. An order that
        // was tapped but neither shown nor booked as ended passes both.
        for (const auto& [id, number] : ended.asKeyValueRange()) {
            if (diary_.endTaps.value(id) == 0)
                breach(QString{"Order #%1 was ended, but the manager never confirmed it"}.arg(number));
        }
        for (const QString& id : diary_.shownAsEnded) {
            if (!ended.contains(id))
                breach("The manager was told that " + id + " was ended, but the server has it live");
        }
        findings_.ordersEnded = static_cast<int>(ended.size());

        // The money leaves the manager's drawer once for each order and tender.
        const std::string manager = office_.state().user(back_office::sample::owner).id;
        // The cause is part of the key because an order paid with two tenders rightly leaves the
        // drawer twice, once for each. Comparing with exactly 2 reports a repeated refund once,
        // even if a third withdrawal follows.
        QMap<std::pair<std::string, std::string>, int> refunds;
        for (const back_office::Drawer& drawer : office_.state().drawers) {
            if (drawer.openedBy != manager)
                continue;
            for (const back_office::LedgerEntry& entry : drawer.ledger) {
                if (entry.type == "withdrawal" && entry.cause != "manual" &&
                    ++refunds[{entry.orderId, entry.cause}] == 2)
                    breach(QString{"The refund of order #%1 left the manager's drawer twice"}.arg(
                        QString::fromStdString(entry.orderId)));
            }
        }
    }

    /// Each tap prints at most one page, and each close its settlement.
    void checkReprints(const virtual_printer::VirtualPrinter& printer)
    {
        // With 3 reprint taps, 1 close and 2 reprints shown as printed, anything from 2 to 4 pages
        // is accepted. A failed print explains fewer pages than taps, but not fewer than the
        // screen confirmed.
        const int pages = static_cast<int>(printer.jobs().size());
        findings_.managerPages = pages;
        if (pages > diary_.reprintTaps + diary_.closeTaps)
            breach(QString{"The manager's printer printed %1 pages for %2 reprints and %3 closes"}
                       .arg(pages)
                       .arg(diary_.reprintTaps)
                       .arg(diary_.closeTaps));
        if (pages < diary_.reprintsShown)
            breach(QString{"The manager was told %1 reprints were printed, but the printer has %2 pages"}
                       .arg(diary_.reprintsShown)
                       .arg(pages));
    }

    void checkShifts(const QString& databasePath)
    {
        // Stored shifts are first checked against their own entries and notes, then the diary's
        // shifts are looked up among them. Trouble in reading goes straight into the same
        // breaches.
        const QList<StoredShift> stored = readShifts(databasePath, findings_.breaches);
        for (const StoredShift& shift : stored)
            checkStoredShift(shift);
        for (const LocalShift& shift : diary_.shifts)
            checkAgainstTheDiary(shift, stored);
    }

    /// Every file in the reports' folder is a whole PDF.
    void checkExports(const QString& folder)
    {
        // A folder that does not exist gives an empty list, which is a breach only if the manager
        // saw an export open.
        const QFileInfoList files = QDir{folder}.entryInfoList(QDir::Files);
        for (const QFileInfo& info : files) {
            QFile file{info.filePath()};
            file.open(QIODevice::ReadOnly);
            // A file that could not be opened reads as empty and is reported as no PDF. The end is
            // trimmed first, since a line break may follow the closing mark.
            const QByteArray bytes = file.readAll();
            if (!bytes.startsWith("%PDF-"))
                breach("The exported " + info.fileName() + " is not a PDF: " + bytes.left(40));
            else if (!bytes.trimmed().endsWith("%%EOF"))
                breach("The exported " + info.fileName() + " is cut short");
        }
        if (diary_.exportsOpened > 0 && files.isEmpty())
            breach(QString{"The manager opened %1 exports, but none is on the disk"}.arg(diary_.exportsOpened));
    }

private:
    static QString numberOf(const Json& order) { return QString::number(order.value("orderId", 0)); }

    void checkStoredShift(const StoredShift& shift)
    {
        const QString name = QString{"Local shift %1 (opened with %2)"}.arg(shift.number).arg(shift.openingCash);
        if (!isClose(shift.cashIn, sumOf(shift.entries, "cash_in")) ||
            !isClose(shift.cashOut, sumOf(shift.entries, "cash_out")) ||
            !isClose(shift.expenses, sumOf(shift.entries, "expense")))
            breach(QString{"%1 holds totals of %2 in, %3 out and %4 expenses that its entries do not add up to"}
                       .arg(name)
                       .arg(shift.cashIn)
                       .arg(shift.cashOut)
                       .arg(shift.expenses));
        // The checks from here on concern closing figures, which an open shift does not have yet.
        if (shift.status != "closed")
            return;
        ++findings_.shiftsClosed;
        // Worked out from the entries and not from the stored totals. An opening of 100 without
        // sales, with 3 in, 2 out and an expense of 1.01, comes to 99.99; a count of 130 then
        // needs a variance of 30.01.
        const double expected = shift.openingCash + shift.cashSales + sumOf(shift.entries, "cash_in") -
                                sumOf(shift.entries, "cash_out") - sumOf(shift.entries, "expense");
        if (!shift.expected || !isClose(*shift.expected, expected))
            breach(QString{"%1 expects %2 in the till, but its opening and movements come to %3"}
                       .arg(name)
                       .arg(shift.expected.value_or(-1))
                       .arg(expected));
        // The two tests for a value come first, as reading an empty optional is undefined. A
        // closed shift without a count or a variance is therefore a breach as well.
        if (!shift.declared || !shift.variance || !isClose(*shift.variance, *shift.declared - expected))
            breach(name + " has a variance that is not the count less the expected cash");
        checkNotes(name, shift);
    }

    /// The close writes the closer's own words, then a line of the count as JSON, then the closer's name.
    void checkNotes(const QString& name, const StoredShift& shift)
    {
        // Lines with neither mark are the closer's own words and are passed over. JSON that does
        // not parse gives a discarded value instead of an exception, and the test for an object
        // below then catches it.
        std::optional<Json> count;
        QString closer;
        for (const QString& line : shift.notes.split('\n')) {
            if (line.startsWith("[DENOMINATION]"))
                count = Json::parse(line.mid(QString{"[DENOMINATION]"}.size()).toStdString(), nullptr, false);
            else if (line.startsWith("[CLOSED_BY]"))
                closer = line.mid(QString{"[CLOSED_BY]"}.size()).trimmed();
        }
        if (!count || !count->is_object() || !count->contains("breakdown") ||
            !count->value("total", Json{}).is_number())
            return breach(name + "'s notes hold no count that reads back: " + shift.notes);
        // A missing declared amount becomes -1, which no real count matches, so it is reported
        // here too.
        if (!isClose(count->at("total").get<double>(), shift.declared.value_or(-1)))
            breach(QString{"%1's notes count %2, but it was closed with %3"}
                       .arg(name)
                       .arg(count->at("total").get<double>())
                       .arg(shift.declared.value_or(-1)));
        if (closer.isEmpty())
            breach(name + "'s notes do not say who closed it: " + shift.notes);
    }

    void checkAgainstTheDiary(const LocalShift& shift, const QList<StoredShift>& stored)
    {
        const QString name = QString{"The local shift opened with %1"}.arg(shift.openingCash);
        QList<const StoredShift*> found;
        // The opening cash serves as the key, since the diary gives each shift an amount of its
        // own and knows nothing of the till's ids.
        for (const StoredShift& each : stored) {
            if (isClose(each.openingCash, shift.openingCash))
                found.append(&each);
        }
        if (found.size() > 1)
            return breach(QString{"%1 is stored %2 times"}.arg(name).arg(found.size()));
        if (found.isEmpty()) {
            if (shift.shownAsOpen)
                breach(name + " was shown open, but is not stored");
            // The till may have died before it stored the shift. As the screen never showed it
            // open, its absence is no breach.
            return;
        }
        const StoredShift& row = *found.first();
        // A copy from which the diary's entries strike out their matches. What is left at the end
        // was stored without the manager having made it.
        QList<StoredEntry> unclaimed = row.entries;
        for (const ShiftEntry& entry : shift.entries) {
            // removeIf tells how many rows matched. One is right, two mean that the entry was
            // stored twice, and none is accepted only if the screen did not show it as saved.
            const auto times = unclaimed.removeIf([&](const StoredEntry& stored) {
                return stored.type == typeOf(entry.kind) && isClose(stored.amount, entry.amount);
            });
            if (times > 1 || (times == 0 && entry.shownAsSaved))
                breach(QString{"%1 holds its entry of %2 %3 %4 times"}
                           .arg(name)
                           .arg(entry.kind)
                           .arg(entry.amount)
                           .arg(times));
        }
        for (const StoredEntry& entry : std::as_const(unclaimed))
            breach(QString{"%1 holds an entry that nobody made: %2 %3"}.arg(name, entry.type).arg(entry.amount));
        if (shift.shownAsClosed && row.status != "closed")
            breach(name + " was shown closed, but is open");
        // Also catches a shift that is closed in the database although the manager never counted
        // it. A close cut off at its outcome passes, because its count was noted beforehand.
        if (row.status == "closed" && (!shift.counted || !isClose(row.declared.value_or(-1), *shift.counted)))
            breach(QString{"%1 was counted as %2, but closed with %3"}
                       .arg(name)
                       .arg(shift.counted.value_or(-1))
                       .arg(row.declared.value_or(-1)));
    }

    void breach(const QString& text) { findings_.breaches.append(text); }

    // The audit holds references only, so the diary, the office and the findings must outlive it.
    const ManagerDiary& diary_;
    BackOffice& office_;
    Findings& findings_;
};

} // namespace

void auditTheManager(const Diary& diary, BackOffice& office, const virtual_printer::VirtualPrinter& printer,
                     const QString& folder, Findings& findings)
{
    ManagerAudit audit{diary, office, findings};
    audit.checkEndings();
    audit.checkReprints(printer);
    // Both paths start from the folder of the manager's till, which is separate from the cashier's
    // data.
    audit.checkShifts(folder + "/data/vantrel_pos.db");
    audit.checkExports(folder + "/documents/reports");
}

} // namespace vantrel::soak
