/*
 * Builds the part of the cashier receipt that deals in items and money: the item list, the totals
 * box and the payment summary. Amounts are printed as the order holds them; nothing here adds up
 * prices, so the lines agree with the total only if the order's own figures do. The sections
 * collect rows in a list and stack them, adding optional rows only when the order has something to
 * show.
 */
#include "core/utils/currency.h"
#include "features/orders/domain/order_texts.h"
#include "features/printer/layouts/receipt_sections.h"
#include "features/printer/layouts/receipt_ui.h"
#include "runtime/decimal.h"

namespace vantrel::printer {

using namespace blocks;
using orders::OrderItemModel;
using orders::OrderModel;

namespace {

constexpr PrintStyle itemDetail{19, 600};

double numberAt(const Json& object, std::string_view key)
{
    // A key that yields no number counts as 0, so a modifier without a price is listed by name
    // alone and a custom tax without a value prints as 0.
    return json::as<double>(json::at(object, key)).value_or(0);
}

PrintBlock modifierLine(const Json& modifier, const QString& language)
{
    const double price = numberAt(modifier, "price");
    // The isolate holds the brackets, plus sign and digits together in an Arabic line. A zero or
    // negative price adds nothing after the name.
    const QString suffix = price > 0 ? ' ' + isolateLeftToRight("(+" + toFixed(price) + ')') : QString{};
    return text("+ " + orders::isolatedBilingualName(modifier, language) + suffix, itemDetail);
}

PrintBlock receiptItemTile(const OrderItemModel& item, const QString& language)
{
    const QString arabic = item.nameAR.value_or(QString{});
    const QString english = item.nameEN.value_or(QString{});
    // The Arabic name leads in both languages, and the English one follows only when it differs,
    // so an item with the same text in both fields is not named twice.
    QList<PrintBlock> lines{freeText(arabic, {24, 700}), when(english != arabic, freeText(english, itemDetail))};
    for (const Json& option : flattenedOptions(item))
        lines << modifierLine(option, language);
    for (const Json& addon : addonsOf(item))
        lines << modifierLine(addon, language);
    // Without this check an empty note would still print its label, which makes the text
    // non-empty.
    if (item.notes && !item.notes->isEmpty())
        lines << text(orders::inLanguage(language, "ملاحظة", "Note") + ": " + isolate(*item.notes), itemDetail);

    // The name and the amount stand level with the figure in the badge.
    constexpr Padding level{0, 5, 0};
    return row(
        {
            ReceiptUi::qtyBadge(item.quantity),
            expanded(padded(column(lines, {.spacing = 2}), level)),
            padded(text(toFixed(item.total), {24, 700}), level),
        },
        {.spacing = 12, .align = RowAlign::top});
}

PrintBlock amountRow(const QString& label, const PrintStyle& labelStyle, const QString& amount,
                     const PrintStyle& amountStyle)
{
    return row({expanded(text(label, labelStyle)), text(amount, amountStyle)}, {.spacing = 12});
}

PrintBlock tenderRows(const OrderModel& order, const QString& language)
{
    const bool split = order.paymentType == "cash-card";
    // Only payments with cash in them have tender rows; for others the empty block is left out of
    // the summary's column along with its spacing.
    if (order.paymentType != "cash" && !split)
        return {};

    QList<PrintBlock> rows;
    const auto add = [&](const char* arabic, const char* english, double amount) {
        rows << amountRow(orders::inLanguage(language, arabic, english), {20, 500},
                          CurrencyHelper::format(language, amount), {20, 700});
    };
    if (order.cashPaid)
        add("المدفوع نقداً", "Cash Paid", *order.cashPaid);
    if (order.networkPaid && split)
        add("المدفوع بطاقة", "Card Paid", *order.networkPaid);
    // An absent amount compares as less than any number, so this test also guards the dereference.
    // The discounts and fees in the totals rely on the same rule.
    if (order.remainingCash > 0)
        add("الباقي", "Change", *order.remainingCash);
    return padded(column(rows, {.spacing = 4}), {15});
}

} // namespace

PrintBlock receiptItemsTable(const OrderModel& order, const QString& language)
{
    QList<PrintBlock> rows{ReceiptUi::sectionLabel(orders::inLanguage(language, "الأصناف", "ITEMS"))};
    for (const OrderItemModel& item : order.items)
        rows << receiptItemTile(item, language);
    return column(rows, {.spacing = 12});
}

PrintBlock receiptTotals(const OrderModel& order, const QString& language)
{
    QList<PrintBlock> rows;
    const auto add = [&](const QString& label, double amount, const char* sign = "") {
        rows << amountRow(label, {21, 500}, sign + CurrencyHelper::format(language, amount), {21, 600});
    };
    add(orders::inLanguage(language, "المجموع الفرعي", "Subtotal"), order.subtotal);
    if (order.hasTaxes) {
        // The rate is only a label, "15%" when the order names none. The amount beside it comes
        // from the order and is not worked out from the rate.
        const QString rate = isolateLeftToRight('(' + order.localTaxes.value_or("15%") + ')');
        add(orders::inLanguage(language, "ضريبة القيمة المضافة", "VAT") + ' ' + rate, order.taxesAmount);
    }
    for (const Json& tax : json::elements(order.customTaxes)) {
        if (tax.is_object())
            add(isolate(orders::localizedName(tax, language)), numberAt(tax, "value"));
    }
    // Discounts are held as positive amounts and get their minus sign here.
    if (order.couponDiscount > 0)
        add(orders::inLanguage(language, "خصم الكوبون", "Coupon"), *order.couponDiscount, "-");
    if (order.pointsDiscount > 0)
        add(orders::inLanguage(language, "خصم النقاط", "Points"), *order.pointsDiscount, "-");
    if (order.serviceFees > 0)
        add(orders::inLanguage(language, "رسوم الخدمة", "Service Fees"), *order.serviceFees);

    rows << padded(dashedLine(), {0, 5, 1});
    rows << amountRow(orders::inLanguage(language, "الإجمالي", "Total"), {28, 700},
                      CurrencyHelper::format(language, order.total), {34, 700});
    return ReceiptUi::ruledBox(column(rows, {.spacing = 5}));
}

PrintBlock receiptPaymentSummary(const OrderModel& order, const QString& language)
{
    // Counts pieces, not lines: two lines with quantities 2 and 3 give 5.
    qint64 units = 0;
    for (const OrderItemModel& item : order.items)
        units += item.quantity;
    // Absent points, and anything below 1, print as a dash.
    const PrintBlock stats = ReceiptUi::statRow({
        {orders::inLanguage(language, "طريقة الدفع", "Payment"), orders::paymentLabel(order.paymentType, language)},
        {orders::inLanguage(language, "عدد المنتجات", "Items"), QString::number(units)},
        {orders::inLanguage(language, "نقاط مكتسبة", "Points"),
         order.earnedPoints >= 1 ? QString::number(*order.earnedPoints) : "—"},
    });
    return column({stats, tenderRows(order, language)}, {.spacing = 14});
}

} // namespace vantrel::printer
