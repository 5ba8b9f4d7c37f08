/*
 * Builds the kitchen's paper tickets, either one for a whole list of items or one for a single
 * order line. Both public builders make the item part and hand it to a shared frame, which adds
 * the header and footer and puts the three on receipt paper. Nothing is measured or painted here:
 * the functions return blocks, and a block made from empty text drops out, so an empty station
 * label or modifier list leaves no line.
 */
#include "features/printer/layouts/kitchen_ticket.h"

#include "core/utils/delivery_apps.h"
#include "features/orders/domain/order_texts.h"
#include "features/printer/domain/kitchen_print_policy.h"
#include "features/printer/layouts/receipt_ui.h"

namespace vantrel::printer {

using namespace blocks;
using orders::OrderItemModel;
using orders::OrderModel;

namespace {

struct ItemSizes {
    double name;
    double modifiers;
    double notes;
};

// An item that shares its ticket gets smaller type than one that has the ticket to itself: its
// name is 24 dots instead of 26.
constexpr ItemSizes listedItem{24, 19, 20};
constexpr ItemSizes singleItem{26, 20, 22};
constexpr int sectionSpacing = 12;

PrintBlock numberAndTime(const OrderModel& order, const QString& language)
{
    // The formatted date is split at its first space: the part before it becomes the small lower
    // line and all that follows the large upper one. A result such as "day 1:45 PM" prints "1:45
    // PM" above "day", so this relies on the date coming first.
    const QString placed = orders::formatReceiptDate(order.time);
    const PrintBlock number = column({
        text(orders::inLanguage(language, "طلب", "Order"), {18, 500}),
        text('#' + displayNumber(order), {34, 700}, {.direction = Qt::LeftToRight, .scaleDown = true}),
    });
    const PrintBlock time = column({
        text(placed.section(' ', 1), {22, 600}, {.align = PrintAlign::end}),
        text(placed.section(' ', 0, 0), {16, 500}, {.align = PrintAlign::end}),
    });
    return row({expanded(number), time}, {.spacing = 16});
}

PrintBlock kitchenTicketHeader(const OrderModel& order, const QString& language)
{
    const QString customer = order.customer && order.customer->name
                                 ? *order.customer->name
                                 : orders::inLanguage(language, "بدون اسم", "No name");
    return column(
        {
            padded(centred(KitchenUi::tag("KITCHEN · " + orders::inLanguage(language, "المطبخ", "KITCHEN"))),
                   {0, 0, 4}),
            rule(2),
            numberAndTime(order, language),
            hairline(),
            row({text(orders::inLanguage(language, "العميل", "Customer"), {18, 500}),
                 expanded(freeText(customer, {24, 700}, {.align = PrintAlign::end}))},
                {.spacing = 16}),
        },
        {.spacing = 9});
}

PrintBlock kitchenTicketFooter(const OrderModel& order, const QString& language, const QString& stationLabel)
{
    QList<PrintBlock> parts{KitchenUi::banner(orders::orderTypeLabel(order.type, language))};
    if (const auto held = HeldKitchenTicket::label(order.orderSource, language))
        parts << KitchenUi::solidBanner(*held);
    if (DeliveryApps::isApp(order.paymentType))
        parts << KitchenUi::solidBanner(orders::kitchenDeliveryAppLabel(order.paymentType, language));
    parts << centredText(stationLabel, {18, 500});
    if (const auto table = dineInLabel(order, language))
        parts << centredText(*table, {26, 700});
    return padded(column(parts, {.spacing = 8}), {0, 6, 0});
}

PrintBlock kitchenModifierLines(const OrderItemModel& item, const QString& language, double size)
{
    // A line never ends between a mark and its name.
    QStringList entries;
    // Options come first, then add-ons. The plain spaces between entries leave room for a line
    // break, and with no entries the joined text is empty, so the item gets no modifier line.
    for (const Json& option : flattenedOptions(item))
        entries << "•\u00A0" + orders::isolatedBilingualName(option, language);
    for (const Json& addon : addonsOf(item))
        entries << "+\u00A0" + orders::isolatedBilingualName(addon, language);
    return text(entries.join("    "), {size, 500});
}

PrintBlock kitchenItem(const OrderItemModel& item, const QString& language, const ItemSizes& sizes)
{
    // The second name is optional, and its absence becomes an empty text, which drops the line.
    // When present it is 4 dots smaller than the first: 20 under 24, or 22 under 26.
    const auto [primary, secondary] = kitchenItemNames(item, language);
    // The mark put in front of the note makes that text non-empty by itself, so the note needs its
    // own check before it is shown.
    const QString notes = item.notes.value_or(QString{});
    const PrintBlock details = column(
        {
            freeText(primary, {.size = sizes.name, .lineHeight = 1.25}),
            freeText(secondary.value_or(QString{}), {.size = sizes.name - 4, .weight = 600, .lineHeight = 1.2}),
            kitchenModifierLines(item, language, sizes.modifiers),
            when(!notes.isEmpty(), text("📝 " + isolate(notes), {sizes.notes, 700})),
        },
        {.spacing = 4});
    return row({KitchenUi::qtyChip(item.quantity), expanded(padded(details, {0, 4, 0}))},
               {.spacing = 12, .align = RowAlign::top});
}

PrintBlock ticketAround(const PrintBlock& items, const QString& language, const OrderModel& order,
                        const QString& stationLabel)
{
    return receiptPaper(
        language, {kitchenTicketHeader(order, language), items, kitchenTicketFooter(order, language, stationLabel)},
        sectionSpacing);
}

} // namespace

PrintBlock buildKitchenFullTicketTemplate(const QList<OrderItemModel>& items, const QString& language,
                                          const OrderModel& order, const QString& stationLabel)
{
    QList<PrintBlock> tiles;
    // Each item brings a dashed line above it, so the first one is also divided from the header.
    for (const OrderItemModel& item : items)
        tiles << dashedLine() << kitchenItem(item, language, listedItem);
    return ticketAround(column(tiles, {.spacing = sectionSpacing}), language, order, stationLabel);
}

PrintBlock buildKitchenTicketTemplate(const OrderItemModel& item, const QString& language, const OrderModel& order,
                                      const QString& stationLabel)
{
    return ticketAround(kitchenItem(item, language, singleItem), language, order, stationLabel);
}

} // namespace vantrel::printer
