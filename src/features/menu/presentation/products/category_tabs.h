#pragma once

#include "features/menu/domain/menu_entities.h"
#include "shared/kit/node.h"

namespace vantrel::menu {

/// A row of pills that scrolls: "category:all", then "category:<id>" for each category.
struct CategoryTabs : Node {
    struct Options {
        Prop<QList<CategoryEntity>> categories;
        /// None is all categories.
        Prop<std::optional<QString>> selectedId;
        std::function<void(std::optional<QString> id)> onSelected;
    };

    explicit CategoryTabs(const Options& options);
};

} // namespace vantrel::menu
