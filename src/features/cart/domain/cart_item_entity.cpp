/*
 * Prices a cart line, decides which lines are the same, and checks lines against the menu. Picks
 * are stored as indexes into the product's own option groups and addons, so lookups go through a
 * range check: pricing skips an index that is out of range, while the fit check rejects the line.
 * isSameAs and lineKey compare the same four parts and must change together.
 */
#include "features/cart/domain/cart_item_entity.h"

#include <algorithm>

namespace vantrel::cart {
namespace {

using menu::MenuChoice;
using menu::ProductEntity;

// Has to come before the template, whose call with an int would not find a later overload.
QString printed(int index)
{
    return QString::number(index);
}

template <typename T>
QString printed(const QList<T>& list)
{
    QStringList elements;
    for (const T& element : list)
        elements.append(printed(element));
    return u'[' + elements.join(", ") + u']';
}

bool isAmong(const QList<MenuChoice>& choices, int index)
{
    return index >= 0 && index < choices.size();
}

bool allAmong(const QList<MenuChoice>& choices, const QList<int>& indexes)
{
    return std::ranges::all_of(indexes, [&](int index) { return isAmong(choices, index); });
}

QList<MenuChoice> pickedOf(const QList<MenuChoice>& choices, const QList<int>& indexes)
{
    QList<MenuChoice> picked;
    for (const int index : indexes) {
        if (isAmong(choices, index))
            picked.append(choices[index]);
    }
    return picked;
}

// A group without a limit takes any number of picks. A repeated index counts each time: with limit
// 2, the picks 0, 1, 1 do not fit.
bool fitsGroup(const QList<int>& picks, const menu::OptionGroupEntity& group)
{
    return (!group.limit || picks.size() <= *group.limit) && allAmong(group.options, picks);
}

} // namespace

CartItemEntity CartItemEntity::copyWith(int newQuantity) const
{
    CartItemEntity copy = *this;
    copy.quantity = newQuantity;
    return copy;
}

bool CartItemEntity::isSameAs(const CartItemEntity& other) const
{
    return product.id == other.product.id && selectedOptions == other.selectedOptions &&
           selectedAddons == other.selectedAddons && noteKey() == other.noteKey();
}

QString CartItemEntity::lineKey() const
{
    return QStringList{"cartline", product.id, printed(selectedOptions), printed(selectedAddons), noteKey()}.join(u'_');
}

QString CartItemEntity::noteKey() const
{
    // No notes and blank notes both give an empty text, so such lines can merge.
    return notes.value_or("").trimmed();
}

QList<menu::OptionItemEntity> CartItemEntity::pickedOptions(qsizetype group) const
{
    return pickedOf(product.optionGroups.value(group).options, selectedOptions.value(group));
}

QList<menu::AddonEntity> CartItemEntity::pickedAddons() const
{
    return pickedOf(product.addons, selectedAddons);
}

double CartItemEntity::productPriceOn(const QString& paymentType) const
{
    // Outside the delivery apps the low price wins over the normal one. On an app its listed price
    // is taken as it is; without one, the normal price is marked up, not the low one.
    if (!DeliveryApps::isApp(paymentType))
        return product.lowPrice.value_or(product.price);
    if (const auto listed = product.deliveryAppPrices ? product.deliveryAppPrices->priceOn(paymentType) : std::nullopt)
        return *listed;
    return DeliveryApps::markedUp(product.price, DeliveryApps::markupOf(paymentType));
}

double CartItemEntity::unitPriceOn(const QString& paymentType) const
{
    // Picks are marked up even when the product's own price came from the app's list.
    const double markup = DeliveryApps::markupOf(paymentType);
    double price = productPriceOn(paymentType);
    const auto add = [&](const QList<MenuChoice>& picked) {
        for (const MenuChoice& choice : picked)
            price += DeliveryApps::markedUp(choice.price, markup);
    };
    for (qsizetype group = 0; group < selectedOptions.size(); ++group)
        add(pickedOptions(group));
    add(pickedAddons());
    return price;
}

int unitCountOf(const QList<CartItemEntity>& lines)
{
    int units = 0;
    for (const CartItemEntity& line : lines)
        units += line.quantity;
    return units;
}

bool choicesFit(const CartItemEntity& line, const ProductEntity& product)
{
    // A line without any pick lists fits; otherwise there must be one list per group, since equal
    // fails on different lengths.
    const bool optionsFit =
        line.selectedOptions.isEmpty() || std::ranges::equal(line.selectedOptions, product.optionGroups, fitsGroup);
    return optionsFit && allAmong(product.addons, line.selectedAddons);
}

const ProductEntity* fittingProduct(const CartItemEntity& line, const QList<ProductEntity>& products)
{
    // Of two products with one id, the later counts.
    const auto found = std::ranges::find(products.crbegin(), products.crend(), line.product.id, &ProductEntity::id);
    // Points into the given list, so it is valid only while that list is unchanged.
    return found != products.crend() && choicesFit(line, *found) ? &*found : nullptr;
}

QList<CartItemEntity> linesOffMenu(const QList<CartItemEntity>& lines, const QList<ProductEntity>& products)
{
    QList<CartItemEntity> offMenu;
    for (const CartItemEntity& line : lines) {
        if (!products.isEmpty() && !fittingProduct(line, products))
            offMenu.append(line);
    }
    return offMenu;
}

} // namespace vantrel::cart
