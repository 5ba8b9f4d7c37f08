#pragma once

#include "features/menu/presentation/menu_bloc.h"
#include "shared/kit/node.h"

namespace vantrel::menu {

/// The menu by its categories: tiles named "categoryGrid", which give way to `products` once one is chosen or
/// something is searched for.
class CategoryMenuView : public View {
public:
    CategoryMenuView(MenuBloc& menu, const Node& products);

private:
    struct Card {
        CategoryEntity category;
        int productCount = 0;

        bool operator==(const Card&) const = default;
    };

    bool showsCards() const;
    QList<Card> cardsOfMenu() const;
    Node cardGrid();
    Node chosenCategoryBar();

    MenuBloc& menu_;
    Var<QList<Card>> cards_;
};

} // namespace vantrel::menu
