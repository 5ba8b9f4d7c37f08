#pragma once

#include "features/cart/domain/cart_repository.h"
#include "features/cart/domain/held_orders_repository.h"

namespace vantrel::cart {

/// Moves orders between the shared cart and the held orders.
class CartParking {
public:
    /// Starts the kitchen ticket of a parked order, given what the kitchen had of it before.
    using KitchenSend = std::function<void(HeldOrder order, KitchenSent sentBefore)>;

    CartParking(CartRepository& cart, HeldOrdersRepository& held, KitchenSend sendToKitchen);

    /// Parks the cart in place of the order it was recalled from, or on top of its table's tab, and sends what is new
    /// to the kitchen. The caller clears the cart.
    HeldOrder parkCart(std::optional<QString> tableNumber = {}, std::optional<QString> floorNumber = {});
    /// Loads the order into the cart. It stays listed.
    void recall(const HeldOrder& order);
    /// Removes the order, and empties the cart when that is where it is.
    void discard(const QString& id);
    /// False when the table has no tab.
    bool cancelTableTab(const QString& tableId);
    /// Empties the cart and leaves a recalled order parked as it was.
    void abandonCart();

private:
    CartRepository& cart_;
    HeldOrdersRepository& held_;
    KitchenSend sendToKitchen_;
};

} // namespace vantrel::cart
