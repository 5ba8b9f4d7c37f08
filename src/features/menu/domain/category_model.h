#pragma once

#include "features/menu/domain/menu_entities.h"

// The models are the entities together with their server and stored forms. They add no field, so mapping between the
// two shares every text and list. The readers throw `JsonError`.

namespace vantrel::menu {

/// A finite number, or a text that holds one; anything else is unlimited.
std::optional<double> stockFigure(const Json& value);

struct OptionItem : OptionItemEntity {
    static OptionItem fromJson(const Json& json);
    Json toJson() const;
    OptionItemEntity toEntity() const { return *this; }
};

using AddonItem = OptionItem;

struct OptionGroup : OptionGroupEntity {
    static OptionGroup fromJson(const Json& json);
    Json toJson() const;
    OptionGroupEntity toEntity() const { return *this; }
};

struct ProductModel : ProductEntity {
    static ProductModel fromJson(const Json& json);
    /// Leaves out what only a fresh menu can tell: stock, platform prices and hours.
    Json toJson() const;
    ProductEntity toEntity() const { return *this; }
};

struct CategoryModel : CategoryEntity {
    static CategoryModel fromJson(const Json& json);
    CategoryEntity toEntity() const { return *this; }
};

ProductModel toModel(const ProductEntity& product);

QList<OptionGroupEntity> optionGroupsFromJson(const Json::array_t& list);
Json optionGroupsToJson(const QList<OptionGroupEntity>& groups);
QList<MenuChoice> choicesFromJson(const Json::array_t& list);
Json choicesToJson(const QList<MenuChoice>& choices);

} // namespace vantrel::menu
