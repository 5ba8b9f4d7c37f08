#include "soak/audit.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace vantrel::soak {
namespace {

using back_office::BackOffice;
using back_office::Json;

QString notesOf(const Json& record)
{
    return QString::fromStdString(back_office::textAt(record, "notes"));
}

struct QueuedRow {
    double total = 0;
    QString reason;
};

class Audit {
public:
    Audit(const Diary& diary, BackOffice& office) : diary_(diary), office_(office) {}

    void readDatabase(const QString& path)
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "audit");
        database.setDatabaseName(path);
        database.open();
        QSqlQuery query{database};
        if (!query.exec("PRAGMA integrity_check") || !query.next() || query.value(0) != "ok")
            breach("The database fails its integrity check");
        if (!query.exec("SELECT order_data, error_message FROM pending_orders WHERE status <> 'synced'"))
            breach("The queue cannot be read");
        while (query.next()) {
            const Json sale = Json::parse(query.value(0).toString().toStdString());
            queue_.insert(notesOf(sale), {sale.value("_syncTotal", 0.0), query.value(1).toString()});
        }
        findings.rowsInQueue = static_cast<int>(queue_.size());
    }

    void checkSales()
    {
        QMap<QString, QList<double>> booked;
        for (const Json& order : office_.state().orders)
            booked[notesOf(order)].append(order.at("total").get<double>());
        findings.ordersOnServer = static_cast<int>(office_.state().orders.size());

        for (const Cart& cart : diary_.carts)
            checkSale(cart, booked.take(cart.tag));
        for (const QString& tag : booked.keys())
            breach("The server has an order that nobody rang up: \"" + tag + '"');
    }

    void checkReceiptNumbers()
    {
        QMap<QString, QString> users;
        for (const Cart& cart : diary_.carts) {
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
        QFile file{preferencesPath};
        file.open(QIODevice::ReadOnly);
        const Json preferences = Json::parse(file.readAll().toStdString());
        QMap<int, QStringList> stored;
        for (const Json& order : Json::parse(preferences.value("held_orders_v1", "[]"))) {
            QStringList& units = stored[order.at("number").get<int>()];
            for (const Json& line : order.at("items")) {
                const auto id = QString::fromStdString(back_office::textAt(line.at("product"), "_id"));
                units += QStringList(line.at("quantity").get<int>(), id);
            }
        }

        for (const auto& [number, cart] : diary_.parked.asKeyValueRange()) {
            if (!std::ranges::is_permutation(stored.take(number), diary_.carts[cart].products))
                breach(QString{"Parked order %1 is missing or has other lines"}.arg(number));
        }
        for (const int number : stored.keys())
            breach(QString{"Order %1 is still parked although it was sold"}.arg(number));
    }

    Findings findings;

private:
    void checkSale(const Cart& cart, const QList<double>& totals)
    {
        if (totals.size() > 1)
            return breach(QString{"Cart %1 is booked %2 times"}.arg(cart.tag).arg(totals.size()));
        if (!cart.shownAsSold)
            return;
        if (totals.isEmpty() && queue_.value(cart.tag).reason.isEmpty())
            return breach("Cart " + cart.tag + " was sold, but is neither booked nor queued with a reason");
        const double total = totals.isEmpty() ? queue_[cart.tag].total : totals.first();
        if (std::abs(total - cart.total) >= 0.005)
            breach(QString{"Cart %1 was sold for %2 and booked for %3"}.arg(cart.tag).arg(cart.total).arg(total));
    }

    void breach(const QString& text) { findings.breaches.append(text); }

    const Diary& diary_;
    BackOffice& office_;
    QMap<QString, QueuedRow> queue_;
};

} // namespace

Findings audit(const Diary& diary, BackOffice& office, const QString& dataFolder)
{
    Audit audit{diary, office};
    audit.readDatabase(dataFolder + "/vantrel_pos.db");
    audit.checkSales();
    audit.checkReceiptNumbers();
    audit.checkMovements();
    audit.checkParked(dataFolder + "/preferences.json");
    return audit.findings;
}

} // namespace vantrel::soak
