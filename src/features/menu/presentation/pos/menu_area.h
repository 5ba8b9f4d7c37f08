#pragma once

#include "features/menu/presentation/menu_bloc.h"
#include "runtime/action.h"
#include "shared/kit/node.h"
#include "shared/navigation/bloc_scope.h"

namespace vantrel::menu {

/// The menu of the selling screen, in the style that the settings ask for. A tap on a dish puts it in the shared cart.
class MenuArea : public View {
public:
    explicit MenuArea(Callback onClearSearch);

private:
    enum class Phase { loading, classic, categoryGrid };

    Phase phase() const;
    Node bodyFor(Phase phase);
    Node tabs();
    Node products();
    Node nothingToShow();
    Action onProductTap(ProductEntity product);
    void sell(const ProductEntity& product);

    MenuBloc& menu_ = BlocScope::of<MenuBloc>();
    const Callback onClearSearch_;
    /// Taps that the cart has not taken yet, oldest first.
    QList<ProductEntity> tapped_;
};

} // namespace vantrel::menu
