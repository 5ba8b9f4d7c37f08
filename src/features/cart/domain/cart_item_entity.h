#pragma once

#include "features/menu/domain/menu_entities.h"

namespace vantrel::cart {

/// One line of a cart. Prices are unrounded; an empty payment type stands for none.
struct CartItemEntity {
    menu::ProductEntity product;
    int quantity = 1;
    /// For each option group of the product, the indexes picked from it, in the order picked.
    QList<QList<int>> selectedOptions;
    QList<int> selectedAddons;
    std::optional<QString> notes;

    CartItemEntity copyWith(int newQuantity) const;

    /// Whether the two merge into one line. The order of the picks counts.
    bool isSameAs(const CartItemEntity& other) const;
    /// Equal for lines that merge. Held orders store it, so its form must not change.
    QString lineKey() const;
    /// The notes, trimmed.
    QString noteKey() const;

    /// The picks that the product has, in the order picked.
    QList<menu::OptionItemEntity> pickedOptions(qsizetype group) const;
    QList<menu::AddonEntity> pickedAddons() const;

    double productPriceOn(const QString& paymentType) const;
    double unitPriceOn(const QString& paymentType) const;
    double totalPriceOn(const QString& paymentType) const { return unitPriceOn(paymentType) * quantity; }
    double unitPrice() const { return unitPriceOn({}); }
    double totalPrice() const { return totalPriceOn({}); }

    bool operator==(const CartItemEntity&) const = default;
};

int unitCountOf(const QList<CartItemEntity>& lines);

/// Whether the line's picks are valid for that version of its product.
bool choicesFit(const CartItemEntity& line, const menu::ProductEntity& product);

/// The lines whose product is gone or no longer fits; none while no menu is loaded.
QList<CartItemEntity> linesOffMenu(const QList<CartItemEntity>& lines, const QList<menu::ProductEntity>& products);

/// The menu's current version of the line's product; null when it is gone or the picks no longer fit it.
const menu::ProductEntity* fittingProduct(const CartItemEntity& line, const QList<menu::ProductEntity>& products);

} // namespace vantrel::cart
