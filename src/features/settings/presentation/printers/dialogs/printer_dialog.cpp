/*
 * Puts together the common frame of the printer dialogs: a title row, a scrolling body and, if
 * there are any buttons, a footer.
 */
#include "features/settings/presentation/printers/dialogs/printer_dialog.h"

#include "features/settings/presentation/printers/printer_parts.h"

namespace vantrel::settings {

PrinterDialog::PrinterDialog(Title title, const Node& body, std::initializer_list<Node> buttons)
{
    const Row footer;
    // Expanding every button shares the width of the footer among them.
    for (const Node& button : buttons)
        footer.add(button.expanded());
    // Assigned in the body of the constructor because the footer has to be filled in a loop first.
    Node::operator=(Column{
        Row{TintedIcon{title.icon, title.color}, Label{title.text, {.role = TextRole::heading}}.expanded(),
            title.trailing}
            .spacing(12),
        Scroll{body}.expanded(),
        buttons.size() > 0 ? footer.spacing(10) : Node{},
    }
                        .spacing(18)
                        .padding(20));
}

PrinterDialogButton::PrinterDialogButton(Text label, Callback onPressed, Icons icon)
    : Node(AppButton{{.label = std::move(label),
                      .icon = icon,
                      .backgroundColor = AppColors::accent,
                      .onPressed = std::move(onPressed)}})
{}

} // namespace vantrel::settings
