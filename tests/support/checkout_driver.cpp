/*
 * Pays through the checkout dialog by tapping and typing as a cashier would. A payment picks its
 * method, may enter an amount, and ends in confirm, which needs the dialog to close; submit alone
 * suits a payment after which it stays open.
 */
#include "support/checkout_driver.h"

#include "features/checkout/presentation/dialog/checkout_dialog.h"
#include "support/ui.h"

namespace vantrel::test::checkout {

void open()
{
    spawn(vantrel::checkout::showCheckoutDialog(&window()));
    waitFor("checkoutDialog");
}

bool isOpen()
{
    return find("checkoutDialog") != nullptr;
}

void close()
{
    tap("checkoutDialog/close");
    waitUntilGone("checkoutDialog");
}

void chooseMethod(const QString& method)
{
    tap("method:" + method);
}

void choosePlatform(const QString& key)
{
    chooseMethod("delivery-app");
    tap("platform:" + key);
}

void chooseDineIn(const QString& floorId, const QString& tableId)
{
    tap("orderType:internal");
    tap("floorField");
    tap("pick:" + floorId);
    tap("tableField");
    tap("pick:" + tableId);
}

void submit()
{
    tap("confirmPayment");
}

void confirm()
{
    submit();
    waitUntilGone("checkoutDialog");
}

void payCash(std::optional<double> tendered)
{
    chooseMethod("cash");
    // Twelve significant digits, because the default six would type 12345.67 as 12345.7.
    if (tendered)
        type("cashPaid", QString::number(*tendered, 'g', 12));
    confirm();
}

void payCard()
{
    chooseMethod("card");
    confirm();
}

} // namespace vantrel::test::checkout
