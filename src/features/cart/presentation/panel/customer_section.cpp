/*
 * Builds the customer part of the panel as one column that follows the cart state: the phone row,
 * two notes, and two blocks that come and go with their conditions. Nothing is stored here, so
 * what shows changes only as the cart bloc's state does.
 */
#include "features/cart/presentation/panel/customer_section.h"

#include "features/cart/presentation/panel/cart_field.h"
#include "features/cart/presentation/panel/field_parts.h"
#include "features/cart/presentation/panel/panel_type.h"
#include "features/cart/presentation/panel/points_section.h"
#include "shared/ui.h"

namespace vantrel::cart {
namespace {

Node phoneRow(CartBloc& cart)
{
    // A missing phone and an empty one count the same. The one condition both shows the cross and
    // enables the look-up button.
    const auto hasPhone = [&cart] { return !cart.state().customerPhone.value_or("").isEmpty(); };
    const Node clear = clearFieldButton([&cart] { cart.add(CartCustomerPhoneChanged{}); });
    return Row{
        customerPhoneField({.hint = tr("customerPhone"),
                            .icon = Icons::personOutline,
                            .trailing = clear.visible(hasPhone).named("clearCustomer"),
                            .style = {.size = panelType(14)},
                            .height = fieldHeight})
            .expanded(),
        fieldButton(tr("verify"), hasPhone, select(cart, &CartState::isSearchingCustomer), findCustomer)
            .named("findCustomer"),
    }
        .spacing(8);
}

Node content(CartBloc& cart)
{
    // Empty unless the customer is new, and fieldNote hides on an empty text, so this one function
    // gives both the words and the visibility.
    const Text notFound = [&cart] { return customerIsNew(cart.state()) ? tr("customerNotFound")() : QString{}; };
    return Column{
        phoneRow(cart),
        fieldNote(
            Icons::errorOutline, [&cart] { return cart.state().customerError.value_or(""); }, AppColors::danger)
            .named("customerError"),
        fieldNote(Icons::infoOutlined, notFound, AppColors::warning).named("customerNotFound"),
        When{
            select(cart, &CartState::isNameEnabled),
            customerNameField({.icon = Icons::badgeOutlined, .style = {.size = panelType(14)}, .height = fieldHeight})},
        When{select(cart, &CartState::customerFound), [] { return new PointsSection; }},
    }
        .spacing(8);
}

} // namespace

// The bloc is looked up during construction, so the section has to be built where a CartBloc is in
// scope.
CustomerSection::CustomerSection() : Node(content(BlocScope::of<CartBloc>())) {}

} // namespace vantrel::cart
