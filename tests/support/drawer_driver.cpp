#include "support/drawer_driver.h"

#include "support/ui.h"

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

} // namespace vantrel::test::drawer
