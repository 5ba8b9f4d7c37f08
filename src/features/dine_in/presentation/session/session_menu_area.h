#pragma once

#include "features/dine_in/presentation/session/session_parts.h"
#include "features/menu/presentation/menu_bloc.h"
#include "shared/kit/node.h"
#include "shared/navigation/bloc_scope.h"

namespace vantrel::dine_in {

/// The menu of a table's screen: its own category choice and no search. A tap puts the dish in the table's round,
/// never in the selling cart.
class SessionMenuArea : public View {
public:
    explicit SessionMenuArea(RoundDraft draft);

private:
    Node categoryTabs();
    Node productsGrid();
    /// The products of the chosen category, as sold at the branch now.
    QList<menu::ProductEntity> shownProducts() const;
    void onProductTap(const menu::ProductEntity& product);

    menu::MenuBloc& menu_ = BlocScope::of<menu::MenuBloc>();
    const RoundDraft draft_;
    Var<std::optional<QString>> selectedCategory_;
    Var<QList<menu::ProductEntity>> products_;
};

} // namespace vantrel::dine_in
