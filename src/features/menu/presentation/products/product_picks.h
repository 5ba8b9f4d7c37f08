#pragma once

#include "features/cart/domain/cart_item_entity.h"

namespace vantrel::menu {

/// A cart line in the making, kept within its groups' limits and within the stock.
class ProductPicks {
public:
    /// A choice of an option group, or without a group an add-on.
    struct Slot {
        std::optional<qsizetype> group;
        int index = 0;
    };

    /// A `stockCap` of none is no cap.
    ProductPicks(ProductEntity product, std::optional<qint64> stockCap);

    const cart::CartItemEntity& line() const { return line_; }
    /// What the product's stock and that of every pick allow.
    int maxQuantity() const;
    bool isPicked(Slot slot) const;
    /// False for a choice that ran out, and for the rest of a full group unless it takes just one.
    bool canToggle(Slot slot) const;

    /// In a group that takes one choice, it replaces the other.
    void toggle(Slot slot);
    void setQuantity(int quantity);

private:
    const QList<int>& picksBeside(Slot slot) const;
    std::optional<int> limitAt(Slot slot) const;

    cart::CartItemEntity line_;
    std::optional<qint64> stockCap_;
};

} // namespace vantrel::menu
