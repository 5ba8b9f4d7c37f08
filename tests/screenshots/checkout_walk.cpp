/*
 * Pictures the checkout dialog with its payment methods, a sale in flight and a failed one,
 * dine-in, the toast after a sale, and the bare dialog shell. The checkout tests sign in, fill the
 * cart through the repositories and then open the dialog, in that order. The shell is shown on its
 * own with a made-up bill, so it needs neither cart nor drawer.
 */
#include "screenshots/walk.h"

#include "features/cart/domain/cart_repository.h"
#include "features/checkout/presentation/dialog/pay_dialog_shell.h"
#include "features/checkout/presentation/dialog/payment_method_tabs.h"
#include "features/menu/domain/menu_repository.h"
#include "shared/ui.h"
#include "support/checkout_driver.h"

namespace vantrel::test {
namespace {

// Adds the three sample products straight to the cart, one of each, in menu order. The menu has to
// be fetched first, because the loop reads what the repository then holds. Products are matched by
// id, so one that is not on the branch's menu is passed over silently.
void fillCart()
{
    auto& menu = sl.get<menu::MenuRepository>();
    await(menu.fetchMenu(sample::mainBranch));
    for (const auto& product : menu.products()) {
        if (product.id == sample::grillPlatter || product.id == sample::shawarma || product.id == sample::lambKebab)
            sl.get<cart::CartRepository>().addItem({.product = product});
    }
}

/// A table's bill, as a dialog in the shell would show it.
class SampleBill : public View {
public:
    SampleBill()
    {
        const auto ignore = [](const QString&) {};
        Node{new vantrel::checkout::PaymentMethodTabs({.total = 178.25,
                                                       .selectedMethod = QString{"cash-card"},
                                                       .cashController = cash_,
                                                       .cardController = card_,
                                                       .onMethodSelected = ignore})}
            .attachTo(this);
    }

private:
    // The two shares make up the total of 178.25: 100 in cash and 78.25 on the card. As members
    // they are ready before the constructor body runs and live as long as the view.
    Var<QString> cash_{"100"};
    Var<QString> card_{"78.25"};
};

} // namespace

TEST_P(Walk, CheckoutMethods)
{
    office.openDrawer();
    open();
    signInAs();
    fillCart();
    await(sl.get<cart::CartRepository>().selectCoupon(sample::fixedCoupon));
    checkout::open();
    shot("checkout-card");

    checkout::chooseMethod("cash");
    type("cashPaid", "200");
    shot("checkout-cash");
    type("cashPaid", "150");
    shot("checkout-cash-short");

    checkout::chooseMethod("cash-card");
    type("cashPaid", "100");
    shot("checkout-cash-card");

    checkout::choosePlatform("keeta");
    shot("checkout-delivery-app");

    checkout::chooseMethod("card");
    // The office holds the sale without answering, which keeps the dialog in its sending state for
    // as long as the picture needs.
    office.failOnce("POST /dashboard/cashier/make-order", Fault::hang());
    checkout::submit();
    // The clock may move only once the request has arrived; otherwise the five seconds could pass
    // before anything was sent.
    waitUntil([&] { return office.heldCount() == 1; }, "the sale to arrive");
    clock.advance(5s);
    shot("checkout-sending");
    // Lets the held request end without an answer, which turns the wait into the checkout error.
    office.dropHeld();
    waitFor("checkoutError");
    shot("checkout-failed");
}

TEST_P(Walk, CheckoutDineIn)
{
    // Changed before signing in, so the session starts with the fee already in the branch's data.
    office.state().branch(sample::mainBranch)["internalServiceFees"] = 5;
    // A waiter's round gives the table picker an order at a table to show.
    office.call(sample::waiter, "POST", "/dashboard/cashier/make-order", sample::tableRound());
    open();
    signInAs();
    fillCart();
    checkout::open();
    checkout::chooseDineIn(sample::groundFloor, "table-1-3");
    tap("tableField");
    shot("checkout-tables");
    // Closes the table list and leaves the checkout dialog open for the steps below.
    press(Qt::Key_Escape);

    checkout::chooseMethod("cash");
    type("cashPaid", "200");
    shot("checkout-dine-in");
    checkout::chooseMethod("pay-later");
    type("orderNotes", GetParam().language == "ar" ? "يُقدَّم الكباب أولاً" : "Serve the kebab first");
    shot("checkout-pay-later");
}

TEST_P(Walk, SaleToast)
{
    office.openDrawer();
    open();
    signInAs();
    fillCart();
    checkout::open();
    checkout::chooseMethod("card");
    checkout::submit();
    waitFor("toast");
    shot("sale-toast");
}

TEST_P(Walk, PayDialogShell)
{
    using vantrel::checkout::PayDialogShell;
    open();
    signInAs();
    // Spawned because the dialog finishes only when it is closed, and the pictures are taken while
    // it is up.
    spawn(showDialog(&window(), PayDialogShell::frame("bill"), [](const Closer<>& close) {
        const Node pay =
            AppButton{{.label = tr("confirmPayment"), .backgroundColor = AppColors::accent}}.named("confirmPayment");
        return new PayDialogShell({.title = tr("table") + " 4",
                                   .onClose = close,
                                   .body = new SampleBill,
                                   .footer = pay,
                                   .cardCharged = true});
    }));
    shot("pay-dialog-shell");
    // The shell was told that the card is already charged, so the second picture shows how it
    // answers a close in that case.
    tap("bill/close");
    shot("pay-dialog-shell-close");
}

} // namespace vantrel::test
