#pragma once

#include "features/menu/presentation/menu_bloc.h"
#include "runtime/action.h"
#include "shared/kit/node.h"
#include "shared/navigation/bloc_scope.h"

namespace vantrel::selling {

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
    Action onProductTap(menu::ProductEntity product);
    void sell(const menu::ProductEntity& product);

    menu::MenuBloc& menu_ = BlocScope::of<menu::MenuBloc>();
    const Callback onClearSearch_;
    /// Taps that the cart has not taken yet, oldest first.
    QList<menu::ProductEntity> tapped_;
};

} // namespace vantrel::selling
