#pragma once

#include "features/cart/presentation/cart_bloc.h"
#include "shared/kit/node.h"
#include "shared/navigation/bloc_scope.h"

namespace vantrel::cart {

/// The lines of the shared cart, or a hint while it has none. It does not scroll by itself.
class CartLines : public View {
public:
    CartLines();

private:
    struct Entry {
        CartItemEntity line;
        int index = 0;
        int maxQuantity = 0;
        QString paymentType;

        QString key() const { return line.lineKey(); }
        bool operator==(const Entry&) const = default;
    };

    QList<Entry> entries() const;
    Node lineFor(const Prop<Entry>& entry);
    void request(CartEvent change);

    CartBloc& cart_ = BlocScope::of<CartBloc>();
    const CartRepository& repository_ = BlocScope::of<CartRepository>();
    bool requestUnderWay_ = false;
};

} // namespace vantrel::cart
