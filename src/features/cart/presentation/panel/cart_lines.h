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

    /// A line built while the loop was idle, for the next line that comes to fill: building a line as a dish is tapped
    /// was a tenth of the tap.
    struct Spare {
        Node line;
        std::shared_ptr<Var<Prop<Entry>>> entry;
    };

    QList<Entry> entries() const;
    Node lineFor(const Prop<Entry>& entry);
    Node buildLine(const Prop<Entry>& entry);
    void prepareSpareWhenIdle();
    void prepareSpare();
    void request(CartEvent change);

    CartBloc& cart_ = BlocScope::of<CartBloc>();
    const CartRepository& repository_ = BlocScope::of<CartRepository>();
    bool requestUnderWay_ = false;
    std::optional<Spare> spare_;
    bool sparePending_ = false;
};

} // namespace vantrel::cart
