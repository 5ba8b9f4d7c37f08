/*
 * Takes the cash drawer through its day on screen: open it, book movements, count the cash, close
 * it. close runs count within its own steps. fillLedger skips the screen and writes to the
 * office's state, which gives loadMore a long ledger to page through.
 */
#include "support/drawer_driver.h"

#include "support/ui.h"

#include <QAbstractItemView>

namespace vantrel::test::drawer {

void open(const QString& openingCash)
{
    tap("openDrawer");
    typeText(openingCash);
    tap("submit");
    waitUntilGone("drawerDialog");
}

void sendMovement(const QString& amount, bool isDeposit)
{
    tap("newTransaction");
    tap(isDeposit ? "deposit" : "withdrawal");
    type("amount", amount);
    press(Qt::Key_Return);
}

void count(const QMap<QString, int>& pieces)
{
    tap("startCount");
    // The key becomes part of the field's name, so "0.25" fills denomination_0.25/count and must
    // be spelled exactly so. Values left out of the map are not typed.
    for (const auto& [value, number] : pieces.asKeyValueRange())
        type("denomination_" + value + "/count", QString::number(number));
    tap("confirmCount");
}

void close(const QMap<QString, int>& pieces)
{
    tap("closeDrawer");
    count(pieces);
    tap("confirmClose");
    tap("dialogConfirm");
    waitFor("openDrawer");
}

// Every third entry, from the first, is a withdrawal, and the balance follows: three entries book
// -5, +6 and +7, which adds 8. Ids start again at filled-0 on each call.
void fillLedger(back_office::BackOffice& office, const std::string& drawerId, int entries)
{
    back_office::Drawer& drawer = office.state().drawer(drawerId);
    for (int entry = 0; entry < entries; ++entry) {
        const bool deposit = entry % 3 != 0;
        const double amount = 5 + entry % 40;
        drawer.ledger.push_back({.id = "filled-" + std::to_string(entry),
                                 .type = deposit ? "deposit" : "withdrawal",
                                 .cause = "manual",
                                 .amount = amount,
                                 .time = drawer.openedAt + 60 * (entry + 1),
                                 .userId = drawer.openedBy,
                                 .notes = entry % 5 == 0 ? "Note of entry " + std::to_string(entry) : ""});
        drawer.balance += deposit ? amount : -amount;
    }
}

QAbstractItemView& ledgerRows()
{
    return dynamic_cast<QAbstractItemView&>(waitFor("transactions"));
}

void loadMore()
{
    QAbstractItemView& rows = ledgerRows();
    // The last row is the footer. With 21 rows it is row 20, and the page has arrived once row 20
    // carries another id.
    const int before = rows.model()->rowCount();
    const QModelIndex footer = rows.model()->index(before - 1, 0);
    rows.scrollTo(footer);
    settle();
    // Read before the tap, as the index may not outlive the change of rows.
    const QVariant footerId = footer.data(Qt::UserRole);
    tapAt(*rows.viewport(), rows.visualRect(footer).center());
    // The footer's place goes to the page's first row.
    waitUntil([&] { return rows.model()->index(before - 1, 0).data(Qt::UserRole) != footerId; }, "the next page");
}

} // namespace vantrel::test::drawer
