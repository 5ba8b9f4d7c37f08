/*
 * Ties text fields to values of the shared cart in both directions. Typed text passes through a
 * write function and reaches the bloc as an event, and the repository's data comes back through a
 * read function into the field. A count of edits not yet shown closes the way back, so that older
 * data cannot replace newer typing. The phone and name fields are two set-ups of this one view.
 */
#include "features/cart/presentation/panel/cart_field.h"

#include "features/cart/presentation/customer_phone.h"
#include "shared/ui.h"

namespace vantrel::cart {
namespace {

class CartFieldView : public View {
public:
    CartFieldView(CartField::Read read, CartField::Write write, TextField::Options options)
    {
        bind(this, [this, read = std::move(read)] {
            // Tracked outside the test below, so that the binding keeps following the cart even
            // through a run that leaves the text alone.
            cart_.changes().track();
            // Until the cart has had every key, what it holds is older than what the field shows.
            if (editsUnderWay_() == 0)
                text_.set(read(cart_.data()));
        });
        options.onChanged = [this, write = std::move(write)](const QString& typed) { send(write(typed)); };
        TextField{text_, std::move(options)}.attachTo(this);
    }

private:
    void send(CartEvent edit)
    {
        // Raised before the event is sent, so that a change it causes at once finds the way back
        // closed. It is a count and not a flag: two quick keys take it to 2, the first to be shown
        // lowers it to 1, and the text is read from the cart again only at 0.
        editsUnderWay_.set(editsUnderWay_() + 1);
        BlocScope::of<CartBloc>().add(std::move(edit));
        onceShown([this] { editsUnderWay_.set(editsUnderWay_() - 1); });
    }

    const CartRepository& cart_ = BlocScope::of<CartRepository>();
    Var<QString> text_;
    Var<int> editsUnderWay_;
};

QString grouped(const QString& phone)
{
    return PhoneGroupFormatter::forThisTill().formatEditUpdate(phone);
}

// The cart is sent local digits, not the grouped text that the field shows; grouped() puts the
// groups back when the value is read.
CartEvent phoneChanged(const QString& typed)
{
    return CartCustomerPhoneChanged{PhoneGroupFormatter::localDigits(typed, DrawerPhoneCountry::getPhoneMaxLength())};
}

} // namespace

CartField::CartField(Read read, Write write, TextField::Options options)
    : Node(new CartFieldView(std::move(read), std::move(write), std::move(options)))
{}

Node customerPhoneField(TextField::Options options)
{
    const Label dialCode{[] { return u'+' + DrawerPhoneCountry::getDialCodeDigits(); },
                         {.role = TextRole::label, .color = AppColors::mutedText, .maxLines = 1, .ltr = true}};
    options.name = "customerPhone";
    options.label = tr("customerPhone");
    options.trailing = Row{dialCode.padding({.end = 6}), options.trailing};
    options.style.ltr = true;
    options.keyboard = Qt::ImhDialableCharactersOnly;
    // The same function groups typed text and the cart's value, so that a phone looks alike
    // whichever way it came.
    options.filter = grouped;
    options.onSubmitted = findCustomer;
    return CartField{[](const CartData& cart) { return grouped(cart.customerPhone.value_or("")); }, phoneChanged,
                     std::move(options)};
}

Node customerNameField(TextField::Options options)
{
    options.name = "customerName";
    options.hint = tr("customerName");
    options.enabled = select(BlocScope::of<CartBloc>(), &CartState::isNameEnabled);
    // Copies options.enabled, so it has to come after the assignment above; otherwise the fill
    // would follow the caller's value.
    options.fill = [enabled = options.enabled] { return enabled() ? AppColors::cardColor : AppColors::disabledBg; };
    return CartField{[](const CartData& cart) { return cart.customerName.value_or(""); },
                     [](const QString& typed) { return CartCustomerNameChanged{typed}; }, std::move(options)};
}

void findCustomer()
{
    BlocScope::of<CartBloc>().add(CartFindCustomerRequested{CartPhoneUtils::countryIso()});
}

// An enabled name field is not enough, as it is also enabled when the look-up got no answer;
// customerError rules that case out. An empty phone is never a new customer.
bool customerIsNew(const CartState& cart)
{
    return cart.isNameEnabled && !cart.customerFound && !cart.customerError &&
           !cart.customerPhone.value_or("").isEmpty();
}

} // namespace vantrel::cart
