/*
 * Works the cart through its named widgets. Each action but close calls open first, so it runs the
 * same whether the cart is a panel or a sheet. Coupon and customer searches then wait for the
 * cart's state, while clear, hold and pay return after their taps.
 */
#include "support/cart_driver.h"

#include "features/cart/presentation/cart_bloc.h"
#include "runtime/service_locator.h"
#include "support/async.h"
#include "support/ui.h"

namespace vantrel::test::cart_panel {
namespace {

// Takes the busy flag as a member pointer, so one wait serves both requests, and reads the state
// afresh at each check.
void waitWhile(bool cart::CartState::* isBusy)
{
    waitUntil([isBusy] { return !(sl.get<cart::CartBloc>().state().*isBusy); }, "the cart's answer");
    settle();
}

} // namespace

void open()
{
    waitUntil([] { return find("cartPanel") || find("openCart"); }, "the cart");
    if (!find("cartPanel"))
        tap("openCart");
    waitFor("cartPanel");
}

void close()
{
    if (find("cartSheet"))
        tap("cartSheet/close");
}

void applyCoupon(const QString& code)
{
    open();
    type("couponCode", code);
    tap("applyCoupon");
    waitWhile(&cart::CartState::isApplyingCoupon);
}

void findCustomer(const QString& phone)
{
    open();
    type("customerPhone", phone);
    tap("findCustomer");
    waitWhile(&cart::CartState::isSearchingCustomer);
}

int quantityOf(const QString& productId)
{
    open();
    const QString quantity = "line_" + productId + "/quantity";
    // A product without a line in the cart counts as 0.
    return find(quantity) ? textOf(quantity).toInt() : 0;
}

QString total()
{
    open();
    return textOf("cartTotal");
}

void clear()
{
    open();
    tap("clearCart");
    tap("dialogConfirm");
}

void hold()
{
    open();
    tap("holdOrder");
}

void pay()
{
    open();
    tap("cartPanel/pay");
}

} // namespace vantrel::test::cart_panel
