/*
 * Brings a cashier to the point of paying. The drawer opens before the window and the sign-in, and
 * the menu is fetched before the cart is filled, because products are looked up in what that fetch
 * left in the repository. `hasDrawer` is read only while the sale is prepared, so a test has to
 * change it before that.
 */
#pragma once

#include "features/cart/domain/cart_repository.h"
#include "features/menu/domain/menu_repository.h"
#include "support/checkout_driver.h"
#include "support/journey.h"

namespace vantrel::test {

/// A cashier with an open drawer, and a cart of 115 in the checkout dialog.
class CheckoutDialogFixture : public Journey {
protected:
    static constexpr auto makeOrder = "POST /dashboard/cashier/make-order";

    void prepareSale(QSize size = desktopWindow)
    {
        if (hasDrawer)
            office.openDrawer();
        openWindow(size);
        signInAs();
        await(sl.get<menu::MenuRepository>().fetchMenu(sample::mainBranch));
        addToCart(sample::grillPlatter);
    }

    void beginCheckout(QSize size = desktopWindow)
    {
        prepareSale(size);
        checkout::open();
    }

    static cart::CartRepository& cart() { return sl.get<cart::CartRepository>(); }

    static void addToCart(const QString& productId)
    {
        // An id that matches no fetched product adds nothing and reports nothing, so a mistyped id
        // shows up only later, as an empty cart.
        for (const auto& product : sl.get<menu::MenuRepository>().products()) {
            if (product.id == productId)
                cart().addItem({.product = product});
        }
        settle();
    }

    static bool canPay() { return waitFor("confirmPayment").isEnabled(); }

    /// Whether all of it can be seen without scrolling.
    static bool isInView(const QString& path)
    {
        const QWidget& widget = waitFor(path);
        // The visible region is in the widget's own coordinates, so an edge cut off by a scroll
        // area makes its bounds smaller than `rect()`.
        return widget.visibleRegion().boundingRect() == widget.rect();
    }

    void awaitHeldRequest()
    {
        waitUntil([this] { return office.heldCount() == 1; }, "the request to arrive");
    }

    bool hasDrawer = true;
};

} // namespace vantrel::test
