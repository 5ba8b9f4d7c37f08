/*
 * Builds the order record from which a held order's kitchen ticket is printed. heldKitchenOrder
 * fills the head of the record and passes each cart line to kitchenItemOf, which reduces the
 * picked options and addons to their Arabic and English names.
 */
#include "features/cart/domain/kitchen_order.h"

#include "runtime/clock.h"

namespace vantrel::cart {
namespace {

template <typename Named>
Json namesOf(const Named& named)
{
    return {{"nameAR", named.nameAR}, {"nameEN", named.nameEN}};
}

// Groups without a pick are left out, so positions here do not match the product's option groups:
// picks in groups 0 and 2 give a list of two.
Json pickedGroupsOf(const CartItemEntity& line)
{
    Json groups = Json::array();
    for (qsizetype index = 0; index < line.product.optionGroups.size(); ++index) {
        const auto picked = line.pickedOptions(index);
        if (picked.isEmpty())
            continue;
        Json group = namesOf(line.product.optionGroups[index]);
        group["options"] = json::listOf(picked, namesOf<menu::MenuChoice>);
        groups.push_back(std::move(group));
    }
    return groups;
}

} // namespace

orders::OrderItemModel kitchenItemOf(const CartItemEntity& line)
{
    const QString notes = line.noteKey();
    return {
        .productId = line.product.id,
        .nameAR = line.product.nameAR,
        .nameEN = line.product.nameEN,
        .quantity = line.quantity,
        .price = line.unitPrice(),
        .total = line.totalPrice(),
        .options = pickedGroupsOf(line),
        .addons = json::listOf(line.pickedAddons(), namesOf<menu::MenuChoice>),
        .notes = notes.isEmpty() ? std::nullopt : std::optional{notes},
    };
}

// Number 12 gives the id "held_12" and the order id "12". An addition to the same order gets the
// same two ids and is told apart by its order source alone.
orders::OrderModel heldKitchenOrder(const HeldKitchenTicketContent& content)
{
    const QString number = QString::number(content.number);
    orders::OrderModel order{
        .id = "held_" + number,
        .orderId = number,
        .status = "accepted",
        .paymentType = "pay-later",
        .type = content.orderType,
        .time = nowSeconds(),
        .dineIn = content.dineIn,
        .orderSource = content.isAddition ? "held-addition" : "held",
    };
    for (const CartItemEntity& line : content.lines)
        order.items.append(kitchenItemOf(line));
    // A name that is missing or only spaces leaves the record without a customer.
    if (const QString name = content.customerName.value_or("").trimmed(); !name.isEmpty())
        order.customer = orders::OrderCustomer{.name = name};
    return order;
}

} // namespace vantrel::cart
