#pragma once

#include "core/utils/delivery_apps.h"
#include "runtime/json.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vantrel::menu {

/// The stock text of a product that never runs out.
inline const QString unlimitedStock = QStringLiteral("infinite");

/// Something that can be picked on top of a product: an option of a group, or an add-on.
struct MenuChoice {
    QString nameAR;
    QString nameEN;
    double price = 0;
    /// The stock figure; none is unlimited.
    std::optional<double> quantity;

    QString getName(const QString& languageCode) const;
    bool covers(double units) const { return !quantity || *quantity >= units; }

    bool operator==(const MenuChoice&) const = default;
};

using OptionItemEntity = MenuChoice;
using AddonEntity = MenuChoice;

struct OptionGroupEntity {
    QString nameAR;
    QString nameEN;
    /// The most options that may be picked; none is no limit.
    std::optional<int> limit;
    bool required = false;
    QList<OptionItemEntity> options;

    QString getName(const QString& languageCode) const;

    bool operator==(const OptionGroupEntity&) const = default;
};

struct ProductEntity {
    QString id;
    QString nameAR;
    QString nameEN;
    std::optional<QString> descriptionAR;
    std::optional<QString> descriptionEN;
    double price = 0;
    /// Charged in place of `price` outside delivery platforms, also when it is 0.
    std::optional<double> lowPrice;
    std::optional<QString> image;
    QList<OptionGroupEntity> optionGroups;
    QList<AddonEntity> addons;
    QStringList categoryIds;
    QStringList branchIds;
    bool allBranchesAvailable = true;
    /// `unlimitedStock`, or a number of units as text.
    QString quantity = unlimitedStock;
    bool hidden = false;
    /// The per-branch stock entries, as the server sent them.
    std::optional<QList<Json>> branchesQuantity;
    std::optional<DeliveryAppPrices> deliveryAppPrices;
    bool outOfHours = false;

    QString getName(const QString& languageCode) const;
    /// Whole units left; none is unlimited.
    std::optional<qint64> availableQuantity() const;
    bool isAvailable(const std::optional<QString>& branchId) const;
    bool hasCustomizations() const { return !optionGroups.isEmpty() || !addons.isEmpty(); }

    bool operator==(const ProductEntity&) const = default;
};

struct CategoryEntity {
    QString id;
    QString nameAR;
    QString nameEN;
    QList<ProductEntity> products;

    QString getName(const QString& languageCode) const;

    bool operator==(const CategoryEntity&) const = default;
};

} // namespace vantrel::menu
