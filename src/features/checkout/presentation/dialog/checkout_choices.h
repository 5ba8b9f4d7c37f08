#pragma once

#include "features/cart/presentation/cart_bloc.h"
#include "features/checkout/presentation/checkout_bloc.h"
#include "features/checkout/presentation/dialog/tender.h"
#include "shared/kit/node.h"
#include "shared/navigation/bloc_scope.h"

namespace vantrel::checkout {

/// The texts of the two amount fields, which the dialog keeps through a change of form.
struct TypedAmounts {
    Var<QString> cash;
    Var<QString> card;

    Tender tender() const { return {cash(), card()}; }
};

/// What the cashier decides in the checkout dialog: the order type, the table, the method and the amounts.
class CheckoutChoices : public View {
public:
    explicit CheckoutChoices(TypedAmounts& amounts);

private:
    bool isDineIn() const { return checkout_.state().isDineIn(); }
    bool hasDiscount() const;
    bool hasOwnPrices() const;

    Node orderTypes();
    Node dineInSelector();
    Node paymentMethods();

    void onMethodSelected(const QString& method);
    void onCashChanged();
    void onCardChanged();
    /// Fills `field` with what `paid` leaves of the total, and gives that amount.
    double fillRest(Var<QString>& field, double paid) const;

    TypedAmounts& amounts_;
    CheckoutBloc& checkout_ = BlocScope::of<CheckoutBloc>();
    const cart::CartBloc& cart_ = BlocScope::of<cart::CartBloc>();
    cart::CartRepository& cartRepository_ = BlocScope::of<cart::CartRepository>();
};

} // namespace vantrel::checkout
