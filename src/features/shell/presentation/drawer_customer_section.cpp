/*
 * Lays out the drawer's customer form: phone and name fields, three notes and a button that starts
 * the search. The notes and the loading flag are derived from the cart's state, of which the
 * section keeps no copy; the fields and the search are the cart's own functions.
 */
#include "features/shell/presentation/drawer_customer_section.h"

#include "features/cart/presentation/customer_phone.h"
#include "features/cart/presentation/panel/cart_field.h"
#include "features/cart/presentation/panel/field_parts.h"
#include "runtime/decimal.h"
#include "shared/ui.h"

namespace vantrel::shell {
namespace {

using cart::CartState;

Node caption(Text text)
{
    return Label{std::move(text), {.role = TextRole::label, .color = AppColors::labelColor}};
}

QString foundLine(const CartState& state)
{
    if (!state.customerFound)
        return {};
    // With 120 points the line ends in "• 120" and the word for points, without decimals.
    return tr("customerFound")() + " • " + toFixed(state.customerPoints, 0) + u' ' + tr("points")();
}

// The closures below keep a reference to the bloc, so it must outlive the section.
Node content(const cart::CartBloc& bloc)
{
    // Like the other two notes, this one gets empty text when its condition does not hold, so the
    // state alone decides which have something to say.
    const Text notFound = [&bloc] { return customerIsNew(bloc.state()) ? tr("customerNotFound")() : QString{}; };
    const Text failure = [&bloc] { return bloc.state().customerError.value_or(""); };
    return Column{
        caption(tr("customerPhone")),
        cart::customerPhoneField({.hint = cart::DrawerPhoneCountry::getPhoneHint, .height = 44}),
        caption(tr("customerName")).padding({.top = 4}),
        cart::customerNameField({.height = 44}),
        cart::fieldNote(
            Icons::checkCircle, [&bloc] { return foundLine(bloc.state()); }, AppColors::success)
            .named("customerFound"),
        cart::fieldNote(Icons::infoOutlined, notFound, AppColors::warning).named("customerNotFound"),
        cart::fieldNote(Icons::errorOutline, failure, AppColors::danger).named("customerError"),
        AppButton{{.label = tr("verifyCustomer"),
                   .isLoading = select(bloc, &CartState::isSearchingCustomer),
                   .height = 48,
                   .backgroundColor = AppColors::teal,
                   .onPressed = cart::findCustomer}}
            .named("findCustomer")
            .padding({.top = 6}),
    }
        .spacing(6)
        .padding(16)
        .decorated({.fill = AppColors::subtleBg});
}

} // namespace

DrawerCustomerSection::DrawerCustomerSection() : Node(content(BlocScope::of<cart::CartBloc>())) {}

} // namespace vantrel::shell
