#pragma once

#include "features/cart/presentation/cart_bloc.h"
#include "shared/kit/node.h"
#include "shared/navigation/bloc_scope.h"

namespace vantrel::cart {

/// The customer that was found, and the steps of paying with their points: ask, enter the code, in use.
class PointsSection : public View {
public:
    PointsSection();

private:
    bool inUse() const;
    bool awaitsCode() const;

    Node customer();
    Node useButton();
    Node codeEntry();
    void verify();

    CartBloc& cart_ = BlocScope::of<CartBloc>();
    Var<QString> code_;
};

} // namespace vantrel::cart
