/*
 * Walks through the cart panel and the shell, taking a picture at each state worth seeing. The
 * cart goes through one continuous story, in which every stage builds on the one before: lines,
 * coupon, customer, points, and then a sale that gets no answer. The shell walk goes from the
 * first sign-in over the navigation to the question before signing out. Waits stand before the
 * pictures that depend on an answer from the office.
 */
#include "screenshots/walk.h"

#include "features/cart/domain/cart_repository.h"
#include "features/menu/domain/menu_repository.h"
#include "features/menu/presentation/products/product_stock.h"
#include "features/online_orders/domain/menu_orders_repository.h"
#include "shared/navigation/navigator.h"
#include "support/cart_driver.h"
#include "support/checkout_driver.h"
#include "support/shell_driver.h"

namespace vantrel::test {
namespace {

void addToCart(const QString& id, cart::CartItemEntity line = {})
{
    // The menu may still be loading after sign-in, so its products are awaited before the lookup.
    // The result is dereferenced unchecked, so the id must be one from the sample menu. A product
    // set in the given line is overwritten; its quantity, options and notes are kept.
    const auto& menu = sl.get<menu::MenuRepository>();
    waitUntil([&] { return !menu.products().isEmpty(); }, "the menu");
    line.product = *menu::productWithId(menu.products(), id);
    sl.get<cart::CartRepository>().addItem(line);
    settle();
}

} // namespace

TEST_P(Walk, Cart)
{
    office.openDrawer();
    open();
    signInAs();
    const QString note = GetParam().language == "ar" ? "بدون بصل" : "No onions";
    addToCart(sample::shawarma, {.quantity = 2, .selectedOptions = {{0}, {}}, .selectedAddons = {0, 1}, .notes = note});
    addToCart(sample::grillPlatter);
    addToCart(sample::hummus, {.quantity = 3});
    addToCart(sample::lambKebab);
    addToCart(sample::water, {.quantity = 12});
    cart_panel::open();
    shot("cart");

    tap("browseCoupons");
    waitFor("coupon:WELCOME10");
    shot("cart-coupons");

    tap("coupon:WELCOME10");
    waitFor("couponApplied");
    cart_panel::findCustomer("599999999");
    shot("cart-new-customer");

    // Replaces the customer looked up before, so that the points steps below have one to work
    // with.
    cart_panel::findCustomer("501234567");
    tap("usePoints");
    type("pointsCode", sample::oneTimeCode);
    shot("cart-points-code");

    tap("verifyPoints");
    waitFor("pointsApplied");
    shot("cart-points");

    // Set before paying, so that this request hangs and the sale stays unanswered.
    office.failOnce("POST /dashboard/cashier/make-order", Fault::hang());
    cart_panel::pay();
    checkout::chooseMethod("card");
    checkout::submit();
    // The dialog may close only once the office holds the request; closed earlier, the picture
    // could miss the locked cart.
    waitUntil([this] { return office.heldCount() == 1; }, "the sale");
    Navigator::close(find("checkoutDialog"));
    shot("cart-locked");
}

TEST_P(Walk, Shell)
{
    office.openDrawer(sample::owner);
    office.placeOnlineOrder();
    open();
    signInAs(sample::owner);
    waitFor("onboarding");
    shot("onboarding");

    tap("skip");
    // Loads the order placed above before the navigation is opened and photographed.
    await(sl.get<online_orders::MenuOrdersRepository>().refresh());
    navigation::open();
    // The customer search is used only where the drawer offers it; in other layouts the picture is
    // taken without it.
    if (find("mobileDrawer/customerPhone")) {
        type("customerPhone", "501234567");
        tap("findCustomer");
        waitFor("customerFound");
    }
    shot("navigation");

    tap("nav_logout");
    waitFor("dialogConfirm");
    shot("sign-out");
}

} // namespace vantrel::test
