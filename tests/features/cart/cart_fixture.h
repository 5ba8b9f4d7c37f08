/*
 * Gives the cart tests a till whose menu is loaded, with shortcuts that drive the cart, its
 * coupon, the customer's points and held orders through the real repositories. The shortcuts await
 * their server calls, so a test can check the result on its next line.
 */
#pragma once

#include "features/cart/domain/cart_parking.h"
#include "features/menu/menu_fixture.h"

namespace vantrel::test {

/// A till with its menu read and an empty cart.
class CartFixture : public MenuFixture {
protected:
    void SetUp() override
    {
        // The base has to be set up first, since reading the menu needs its till; add() in turn
        // looks products up in that menu.
        MenuFixture::SetUp();
        readMenu();
    }

    static cart::CartRepository& cart() { return sl.get<cart::CartRepository>(); }
    static const cart::CartData& data() { return cart().data(); }
    static cart::HeldOrdersRepository& held() { return sl.get<cart::HeldOrdersRepository>(); }
    static cart::CartParking& parking() { return sl.get<cart::CartParking>(); }

    static void add(const QString& id, int quantity = 1)
    {
        cart().addItem({.product = product(id), .quantity = quantity});
    }
    static void applyCoupon(const QString& code = sample::percentCoupon) { await(cart().selectCoupon(code)); }

    static void findCustomer(const QString& phone = sample::customerPhone)
    {
        cart().setCustomerPhone(phone);
        await(cart().findCustomer("SA"));
    }

    static void verifyPoints()
    {
        // The order matters: the code is requested for the customer found here, and can be
        // verified once it was requested.
        findCustomer();
        await(cart().requestPointsOTP("SA"));
        await(cart().verifyPointsOTP(sample::oneTimeCode));
    }

    /// As the hold button does.
    static cart::HeldOrder park(std::optional<QString> tableNumber = {})
    {
        // The order is captured before the cart is cleared; the other way round there would be
        // nothing left to hold.
        const cart::HeldOrder order = parking().parkCart(tableNumber);
        cart().clearCart();
        return order;
    }
};

} // namespace vantrel::test
