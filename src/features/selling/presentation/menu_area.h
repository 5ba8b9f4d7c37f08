#pragma once

#include "features/menu/presentation/menu_bloc.h"
#include "features/selling/presentation/shown_products.h"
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
    Action endQueuedRead();
    Node bodyFor(Phase phase);
    Node tabs();
    Node products();
    Node nothingToShow();
    Action onProductTap(menu::ProductEntity product);
    void sell(const menu::ProductEntity& product);

    menu::MenuBloc& menu_ = BlocScope::of<menu::MenuBloc>();
    const Callback onClearSearch_;
    /// The screen asks for the menu as it opens, and the read starts in the jobs already queued. Until they have run,
    /// a menu never read is about to load: its empty grid would be laid out and thrown away before any paint.
    Var<bool> readQueued_{true};
    ShownProducts shown_;
    /// Taps that the cart has not taken yet, oldest first.
    QList<menu::ProductEntity> tapped_;
};

} // namespace vantrel::selling
