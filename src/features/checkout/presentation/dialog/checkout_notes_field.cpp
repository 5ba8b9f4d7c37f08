/*
 * Builds the order's notes field in a desktop and a phone layout, both of which go through
 * notesField and so store the note in the same way.
 */
#include "features/checkout/presentation/dialog/checkout_notes_field.h"

#include "features/checkout/presentation/dialog/checkout_labels.h"
#include "shared/ui.h"

namespace vantrel::checkout {
namespace {

// Callers choose the look through `options`; the name, label and change handler are set here over
// whatever they pass.
Node notesField(Var<QString>& text, cart::CartRepository& cart, TextField::Options options)
{
    options.name = "orderNotes";
    options.label = tr("notes");
    // Holds the repository by reference, so it has to outlive the field.
    options.onChanged = [&cart](const QString& typed) {
        // Clearing the field removes the note instead of storing an empty one. Blanks are not
        // trimmed, so a note of one space is stored.
        cart.setOrderNotes(typed.isEmpty() ? std::nullopt : std::optional{typed});
    };
    return TextField{text, std::move(options)};
}

} // namespace

CheckoutNotesField::CheckoutNotesField(Var<QString>& text, cart::CartRepository& cart)
    : Node(Column{CheckoutSectionLabel{tr("notes"), tr("optional")},
                  notesField(text, cart, {.style = {.size = 14_sp}, .lines = 3, .growsTo = 4})}
               .spacing(4_h))
{}

PhoneCheckoutNotesField::PhoneCheckoutNotesField(Var<QString>& text, cart::CartRepository& cart)
    : Node(notesField(text, cart,
                      {.hint = tr("notes") + " " + tr("optional"),
                       .icon = Icons::stickyNote2Outlined,
                       .style = {.size = 14.5_psp},
                       .height = 50_pd,
                       .growsTo = 3}))
{}

} // namespace vantrel::checkout
