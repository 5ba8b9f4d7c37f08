/*
 * Converts categories, products, option groups and choices between JSON and entities. Reading runs
 * from the top down: a category reads its products, a product its groups and add-ons, a group its
 * options, and each of these lists passes through `entitiesOf`. An error in one element therefore
 * ends the read of the whole category. Writing starts at the product, and what it leaves out comes
 * back as the reader's default.
 */
#include "features/menu/domain/category_model.h"

#include "core/utils/text.h"

namespace vantrel::menu {
namespace {

// Each model is cut down to its entity on `append`, which loses nothing as long as the models add
// no field. An element that is no object throws instead of being skipped; `name` is passed along
// for that check.
template <typename Entity, typename Model>
QList<Entity> entitiesOf(const Json::array_t& list, std::string_view name)
{
    QList<Entity> entities;
    entities.reserve(std::ssize(list));
    for (const Json& element : list)
        entities.append(Model::fromJson(json::expectObject(element, name)));
    return entities;
}

QStringList idsUnder(const Json& object, std::string_view key)
{
    QStringList ids;
    // An id that cannot be had as text is kept as the text "null", so the result has as many
    // entries as the JSON list.
    for (const Json& id : json::list(object, key))
        ids.append(json::textOf(id).value_or("null"));
    return ids;
}

std::optional<int> limitOf(const Json& group)
{
    // A number written with a fraction is refused before the conversion to int, even a whole one:
    // 3 gives a limit of 3, while 3.0 throws.
    if (const Json& limit = json::at(group, "limit"); limit.is_number_float())
        json::throwWrongType("limit", limit);
    return json::optional<int>(group, "limit");
}

std::optional<QList<Json>> branchStockOf(const Json& product)
{
    const Json& entries = json::at(product, "branchesQuantity");
    // None and an empty list stay apart here. The elements are copied unchecked;
    // `ProductEntity::isAvailable` copes with those that are no objects.
    if (entries.is_null())
        return std::nullopt;
    const Json::array_t& list = json::expectList(entries, "branchesQuantity");
    return QList<Json>(list.begin(), list.end());
}

} // namespace

std::optional<double> stockFigure(const Json& value)
{
    // A text is settled here: "12" gives 12, and one without a number gives none, which means
    // unlimited. Other values go on to the number check, where infinity and NaN also end as none.
    if (const auto text = json::as<QString>(value))
        return tryParseNumber(*text);
    const auto number = json::as<double>(value);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

OptionItem OptionItem::fromJson(const Json& json)
{
    return {{
        .nameAR = json::valueOr<QString>(json, "nameAR"),
        .nameEN = json::valueOr<QString>(json, "nameEN"),
        .price = json::valueOr<double>(json, "price"),
        .quantity = stockFigure(json::at(json, "quantity")),
    }};
}

Json OptionItem::toJson() const
{
    Json stored = {{"nameAR", nameAR}, {"nameEN", nameEN}, {"price", price}};
    // The key is left out for unlimited stock, because `fromJson` reads a missing quantity as
    // none. A quantity of 0 is written, so a sold-out choice stays sold out.
    if (quantity)
        stored["quantity"] = *quantity;
    return stored;
}

OptionGroup OptionGroup::fromJson(const Json& json)
{
    return {{
        .nameAR = json::valueOr<QString>(json, "nameAR"),
        .nameEN = json::valueOr<QString>(json, "nameEN"),
        .limit = limitOf(json),
        .options = choicesFromJson(json::list(json, "options")),
    }};
}

Json OptionGroup::toJson() const
{
    return {
        {"nameAR", nameAR},
        {"nameEN", nameEN},
        {"limit", limit},
        {"required", false},
        {"options", choicesToJson(options)},
    };
}

ProductModel ProductModel::fromJson(const Json& json)
{
    // The `_id` is read as required, with no fallback. A "quantity" that gives no text becomes
    // `unlimitedStock`. "outOfHours" is read more leniently than "hidden": a value of another type
    // counts as false.
    return {{
        .id = json::required<QString>(json, "_id"),
        .nameAR = json::valueOr<QString>(json, "nameAR"),
        .nameEN = json::valueOr<QString>(json, "nameEN"),
        .descriptionAR = json::optional<QString>(json, "descriptionAR"),
        .descriptionEN = json::optional<QString>(json, "descriptionEN"),
        .price = json::valueOr<double>(json, "price"),
        .lowPrice = json::optional<double>(json, "lowPrice"),
        .image = json::optional<QString>(json, "image"),
        .optionGroups = optionGroupsFromJson(json::list(json, "options")),
        .addons = choicesFromJson(json::list(json, "addons")),
        .categoryIds = idsUnder(json, "categories"),
        .branchIds = idsUnder(json, "branches"),
        .allBranchesAvailable = json::valueOr<bool>(json, "allBranchesAvailable", true),
        .quantity = json::textOf(json::at(json, "quantity")).value_or(unlimitedStock),
        .hidden = json::valueOr<bool>(json, "hidden"),
        .branchesQuantity = branchStockOf(json),
        .deliveryAppPrices = DeliveryAppPrices::fromJson(json::at(json, "deliveryAppPrices")),
        .outOfHours = json::as<bool>(json::at(json, "outOfHours")).value_or(false),
    }};
}

Json ProductModel::toJson() const
{
    // A product read back from this has unlimited stock, is not hidden, is within hours and has no
    // branch entries or platform prices. The options and add-ons do keep their own stock figures,
    // through `OptionItem::toJson`.
    return {
        {"_id", id},
        {"nameAR", nameAR},
        {"nameEN", nameEN},
        {"descriptionAR", descriptionAR},
        {"descriptionEN", descriptionEN},
        {"price", price},
        {"lowPrice", lowPrice},
        {"image", image},
        {"options", optionGroupsToJson(optionGroups)},
        {"addons", choicesToJson(addons)},
        {"categories", categoryIds},
        {"branches", branchIds},
        {"allBranchesAvailable", allBranchesAvailable},
    };
}

CategoryModel CategoryModel::fromJson(const Json& json)
{
    return {{
        .id = json::required<QString>(json, "_id"),
        .nameAR = json::valueOr<QString>(json, "nameAR"),
        .nameEN = json::valueOr<QString>(json, "nameEN"),
        .products = entitiesOf<ProductEntity, ProductModel>(json::list(json, "products"), "products"),
    }};
}

ProductModel toModel(const ProductEntity& product)
{
    // The copy shares its texts and lists with the entity. Only `outOfHours` is reset; the stock,
    // the branch entries and the platform prices go along unchanged.
    ProductModel model{product};
    model.outOfHours = false;
    return model;
}

QList<OptionGroupEntity> optionGroupsFromJson(const Json::array_t& list)
{
    return entitiesOf<OptionGroupEntity, OptionGroup>(list, "options");
}

Json optionGroupsToJson(const QList<OptionGroupEntity>& groups)
{
    // Wrapping the group in its model only gives access to `toJson`; the options inside are
    // shared, not copied one by one.
    return json::listOf(groups, [](const OptionGroupEntity& group) { return OptionGroup{group}.toJson(); });
}

QList<MenuChoice> choicesFromJson(const Json::array_t& list)
{
    // Options of a group and add-ons have the same form and both come through here, hence the name
    // that covers the two.
    return entitiesOf<MenuChoice, OptionItem>(list, "option or add-on");
}

Json choicesToJson(const QList<MenuChoice>& choices)
{
    return json::listOf(choices, [](const MenuChoice& choice) { return OptionItem{choice}.toJson(); });
}

} // namespace vantrel::menu
