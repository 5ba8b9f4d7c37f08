#pragma once

#include "back_office/back_office.h"

#include <QMap>
#include <QString>

class QAbstractItemView;

/// What a cashier does on the cash drawer's screen.
namespace vantrel::test::drawer {

void open(const QString& openingCash);
/// Fills in the movement dialog and sends it; the dialog closes only when it was saved.
void sendMovement(const QString& amount, bool isDeposit = true);
/// On the close screen: pieces by face value, as in {{"500.0", 1}, {"0.25", 2}}.
void count(const QMap<QString, int>& pieces);
/// Counts, confirms, and waits until the drawer is closed.
void close(const QMap<QString, int>& pieces);

/// Books `entries` more movements in the drawer, a minute apart and every fifth with a note, on the office's side.
void fillLedger(back_office::BackOffice& office, const std::string& drawerId, int entries);
/// The ledger's list, once it shows.
QAbstractItemView& ledgerRows();
/// Scrolls the ledger to its end, taps "load more" there and waits for the next page.
void loadMore();

} // namespace vantrel::test::drawer
