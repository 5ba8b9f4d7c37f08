#pragma once

#include "features/menu/domain/menu_entities.h"
#include "features/menu/presentation/products/card_pictures.h"
#include "shared/kit/dynamic.h"
#include "shared/kit/node.h"

namespace vantrel::menu {

/// Product cards, named "productGrid", in two to four columns by the window's width.
class ProductGrid : public View {
public:
    struct Options {
        Prop<QList<ProductEntity>> products;
        /// Whose stock counts.
        Prop<std::optional<QString>> branchId;
        /// Names the filter behind `products`. The grid starts from the top when it changes, and only then.
        Prop<QString> filter;
        std::function<void(const ProductEntity&)> onTap;
        /// Shown while there are no products, and built only then.
        Builder empty;
    };

    explicit ProductGrid(const Options& options);

private:
    Var<QList<ProductEntity>> products_;
    Var<std::optional<QString>> branchId_;
    std::optional<CardPictures> cards_;
};

/// The columns of the menu's grids.
int menuColumns();

} // namespace vantrel::menu
