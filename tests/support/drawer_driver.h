#pragma once

#include <QMap>
#include <QString>

/// What a cashier does on the cash drawer's screen.
namespace vantrel::test::drawer {

void open(const QString& openingCash);
/// Fills in the movement dialog and sends it; the dialog closes only when it was saved.
void sendMovement(const QString& amount, bool isDeposit = true);
/// On the close screen: pieces by face value, as in {{"500.0", 1}, {"0.25", 2}}.
void count(const QMap<QString, int>& pieces);
/// Counts, confirms, and waits until the drawer is closed.
void close(const QMap<QString, int>& pieces);

} // namespace vantrel::test::drawer
