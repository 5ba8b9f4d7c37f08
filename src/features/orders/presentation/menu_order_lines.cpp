/*
 * Lays out ordered items as a column of rows, each with the quantity, the name, the choices, the
 * note and the line's total. The choices text joins the chosen options and the add-ons in the
 * current language. Rows are built once from the list passed in, so a changed order needs a new
 * node.
 */
#include "features/orders/presentation/menu_order_lines.h"

#include "features/orders/domain/order_texts.h"
#include "shared/ui.h"

namespace vantrel::orders {
namespace {

QString choicesOf(const OrderItemModel& item)
{
    QStringList names;
    for (const Json& option : orders::flattenedOptions(item))
        names.append(orders::localizedName(option, languageCode()));
    // The no-break space keeps the plus sign on the same line as the start of the add-on's name.
    for (const Json& addon : orders::addonsOf(item))
        names.append("+\u00A0" + orders::localizedName(addon, languageCode()));
    return names.join(" · ");
}

Node line(const OrderItemModel& item)
{
    // A function with its own copy of the item: the label can ask for the text again after the
    // caller's list is gone. Whether the label exists at all is decided once, below, by a first
    // call.
    const Text choices = [item] { return choicesOf(item); };
    // A note of blanks only counts as none and takes no label.
    const QString note = item.notes.value_or(QString{}).trimmed();
    const TextStyle count{.weight = 700, .color = AppColors::accent, .maxLines = 1, .ltr = true};
    return Row{
        Label{QString{QString::number(item.quantity) + "×"}, count}.minWidth(22_w),
        Column{
            Label{localName(item.nameAR.value_or(QString{}), item.nameEN.value_or(QString{})), {.weight = 600}},
            choices().isEmpty() ? Node{} : Label{choices, {.size = 12.5_sp, .color = AppColors::secondaryText}},
            note.isEmpty() ? Node{} : Label{note, {.size = 12.5_sp, .color = AppColors::warning}},
        }
            .expanded(),
        AmountLabel{item.total, {.color = AppColors::secondaryText}},
    }
        .spacing(8)
        .align(Align::start);
}

} // namespace

Node menuOrderLines(const QList<OrderItemModel>& items)
{
    const Group lines = Column{}.spacing(6);
    for (const OrderItemModel& item : items)
        lines.add(line(item));
    return lines;
}

} // namespace vantrel::orders
