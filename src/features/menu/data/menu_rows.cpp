#include "features/menu/data/menu_rows.h"

#include "features/menu/data/stored_choices.h"

#include <QHash>

namespace vantrel::menu {
namespace {

template <typename T>
T present(std::optional<T> value, const char* column)
{
    if (!value)
        throw DatabaseException(QString{"the cached menu has no usable "} + column);
    return *std::move(value);
}

/// A text read either as text or, from `cachedProductsQuery`, as its UTF-8 bytes. An empty text is never null.
std::optional<QString> textOf(const SqlRow& row, SqlColumn column)
{
    return row.textOrUtf8(column);
}

QString requiredText(const SqlRow& row, const char* column)
{
    return present(row.text(column), column);
}

QString requiredTextOf(const SqlRow& row, SqlColumn column, const char* name)
{
    return present(textOf(row, column), name);
}

QStringList idsFromJson(const Json::array_t& list)
{
    QStringList ids;
    for (const Json& id : list)
        ids.append(json::expect<QString>(id, "categories"));
    return ids;
}

/// A column that holds a JSON list. Many products repeat the same sizes and extras, so each text is decoded once and
/// its list is shared.
template <typename List>
class ListColumn {
public:
    using Decode = List (*)(const Json::array_t&);
    /// Reads the form that the cache writes without building its tree; none for any other text.
    using Quick = std::optional<List> (*)(const QByteArray&);

    ListColumn(const char* name, Decode decode, Quick quick = nullptr) : name_(name), decode_(decode), quick_(quick) {}

    List of(const SqlRow& row, SqlColumn column)
    {
        const QByteArray text = present(row.bytes(column), name_);
        auto known = decoded_.constFind(text);
        if (known == decoded_.cend())
            known = decoded_.insert(text, decode(text));
        return *known;
    }

private:
    List decode(const QByteArray& text) const
    {
        if (quick_) {
            if (std::optional<List> read = quick_(text))
                return *std::move(read);
        }
        return decode_(json::expectList(json::parse(text), name_));
    }

    const char* name_;
    Decode decode_;
    Quick quick_;
    QHash<QByteArray, List> decoded_;
};

/// Null when the column is empty or malformed.
Json lenientJson(const SqlRow& row, SqlColumn column)
{
    const auto text = row.bytes(column);
    return text ? json::tryParse(*text).value_or(nullptr) : Json();
}

/// The products' columns, found once for all their rows.
struct ProductColumns {
    explicit ProductColumns(const SqlRow& row)
        : id(row.column("id")),
          nameAR(row.column("name_ar")),
          nameEN(row.column("name_en")),
          descriptionAR(row.column("description_ar")),
          descriptionEN(row.column("description_en")),
          price(row.column("price")),
          lowPrice(row.column("low_price")),
          image(row.column("image")),
          options(row.column("options")),
          addons(row.column("addons")),
          categories(row.column("categories")),
          branchId(row.column("branch_id")),
          quantity(row.column("quantity")),
          branchesQuantity(row.column("branches_quantity")),
          deliveryAppPrices(row.column("delivery_app_prices"))
    {}

    SqlColumn id, nameAR, nameEN, descriptionAR, descriptionEN, price, lowPrice, image, options, addons, categories,
        branchId, quantity, branchesQuantity, deliveryAppPrices;
};

/// A text column whose few values repeat over many rows, such as the stock: each is decoded once and shared.
class RepeatedText {
public:
    std::optional<QString> of(const SqlRow& row, SqlColumn column)
    {
        const std::optional<QByteArray> utf8 = row.bytes(column);
        if (!utf8)
            return std::nullopt;
        auto known = decoded_.constFind(*utf8);
        if (known == decoded_.cend())
            known = decoded_.insert(*utf8, utf8->isEmpty() ? QStringLiteral("") : QString::fromUtf8(*utf8));
        return *known;
    }

private:
    QHash<QByteArray, QString> decoded_;
};

/// The stock of the branch that the menu is for, compared as the bytes that are read rather than as texts.
class CachedQuantity {
public:
    explicit CachedQuantity(const std::optional<QString>& branchId)
        : branchId_(branchId ? std::optional{branchId->toUtf8()} : std::nullopt)
    {}

    /// Stock that was read for another branch says nothing about this one.
    QString of(const SqlRow& row, const ProductColumns& columns)
    {
        if (branchId_ && row.bytes(columns.branchId) != branchId_)
            return unlimitedStock;
        return quantities_.of(row, columns.quantity).value_or(unlimitedStock);
    }

private:
    std::optional<QByteArray> branchId_;
    RepeatedText quantities_;
};

std::optional<QList<Json>> cachedBranchesQuantity(const SqlRow& row, SqlColumn column)
{
    const Json entries = lenientJson(row, column);
    if (!entries.is_array())
        return std::nullopt;
    return QList<Json>(json::elements(entries).begin(), json::elements(entries).end());
}

} // namespace

QString cachedProductsQuery(bool utf8)
{
    const QString slice = " FROM products WHERE rowid BETWEEN ? AND ? ORDER BY rowid";
    if (!utf8)
        return "SELECT *" + slice;
    // As bytes, the database thread skips turning each text into UTF-16, and the worker that reads them does it faster.
    QStringList columns;
    for (const char* text : {"id", "name_ar", "name_en", "description_ar", "description_en", "image", "branch_id",
                             "quantity", "branches_quantity", "delivery_app_prices", "options", "addons", "categories"})
        columns.append(QString{"CAST(%1 AS BLOB) AS %1"}.arg(QLatin1String{text}));
    return "SELECT price, low_price, " + columns.join(", ") + slice;
}

SqlRecord stockColumns(const ProductEntity& product, const std::optional<QString>& branchId)
{
    std::optional<QString> entries;
    if (const auto& stock = product.branchesQuantity)
        entries = json::encode(Json::array_t(stock->begin(), stock->end()));
    return {{"quantity", product.quantity}, {"branches_quantity", entries}, {"branch_id", branchId}};
}

SqlRecord productColumns(const ProductEntity& product, const std::optional<QString>& branchId)
{
    std::optional<QString> platformPrices;
    if (product.deliveryAppPrices)
        platformPrices = json::encode(product.deliveryAppPrices->toJson());

    SqlRecord columns = {
        {"id", product.id},
        {"name_ar", product.nameAR},
        {"name_en", product.nameEN},
        {"description_ar", product.descriptionAR},
        {"description_en", product.descriptionEN},
        {"price", product.price},
        {"low_price", product.lowPrice},
        {"image", product.image},
        {"options", json::encode(optionGroupsToJson(product.optionGroups))},
        {"addons", json::encode(choicesToJson(product.addons))},
        {"categories", json::encode(product.categoryIds)},
        {"delivery_app_prices", platformPrices},
    };
    std::ranges::move(stockColumns(product, branchId), std::back_inserter(columns));
    return columns;
}

ListedProducts listCachedProducts(const CachedRowReader& readRows, const std::optional<QString>& branchId,
                                  const QSet<QString>& outOfHours)
{
    ListColumn optionGroups{"options", optionGroupsFromJson, quickOptionGroups};
    ListColumn addons{"addons", choicesFromJson, quickChoices};
    ListColumn categoryIds{"categories", idsFromJson};
    CachedQuantity quantity{branchId};

    ListedProducts productsByCategory;
    std::optional<ProductColumns> found;
    readRows([&](const SqlRow& row) {
        const ProductColumns& column = found ? *found : found.emplace(row);
        const QString id = requiredTextOf(row, column.id, "id");
        ProductEntity product{
            .id = id,
            .nameAR = requiredTextOf(row, column.nameAR, "name_ar"),
            .nameEN = requiredTextOf(row, column.nameEN, "name_en"),
            .descriptionAR = textOf(row, column.descriptionAR),
            .descriptionEN = textOf(row, column.descriptionEN),
            .price = present(row.real(column.price), "price"),
            .lowPrice = row.real(column.lowPrice),
            .image = textOf(row, column.image),
            .optionGroups = optionGroups.of(row, column.options),
            .addons = addons.of(row, column.addons),
            .categoryIds = categoryIds.of(row, column.categories),
            .quantity = quantity.of(row, column),
            .branchesQuantity = cachedBranchesQuantity(row, column.branchesQuantity),
            .deliveryAppPrices = DeliveryAppPrices::fromJson(lenientJson(row, column.deliveryAppPrices)),
            .outOfHours = outOfHours.contains(id),
        };
        // Most products are listed once, and the last listing takes the product itself rather than a copy.
        const QStringList listings = product.categoryIds;
        for (qsizetype at = 0; at < listings.size(); ++at) {
            QList<ProductEntity>& listed = productsByCategory[listings[at]];
            if (at + 1 < listings.size())
                listed.append(product);
            else
                listed.append(std::move(product));
        }
    });
    return productsByCategory;
}

QList<CategoryModel> assembleCachedMenu(const SqlRows& categoryRows, std::vector<ListedProducts> parts)
{
    QList<CategoryModel> categories;
    for (const SqlRow& row : categoryRows) {
        const QString id = requiredText(row, "id");
        QList<ProductEntity> products;
        // Ids are unique, so each list is taken whole.
        for (ListedProducts& part : parts) {
            if (products.isEmpty())
                products = part.take(id);
            else
                products.append(part.take(id));
        }
        categories.append(CategoryModel{{
            .id = id,
            .nameAR = requiredText(row, "name_ar"),
            .nameEN = requiredText(row, "name_en"),
            .products = std::move(products),
        }});
    }
    return categories;
}

} // namespace vantrel::menu
