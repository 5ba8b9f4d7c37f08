/*
 * Builds the top of the cashier receipt: who sold, which order it is and whether it stands, then
 * its times, table, cashier and customer. The sections do not depend on each other and return
 * blocks without painting them. They lean on empty text giving an empty block, so a line whose
 * parts are all missing vanishes from its column, and they isolate addresses and numbers that
 * share a line with the other script.
 */
#include "features/orders/domain/order_texts.h"
#include "features/printer/layouts/receipt_sections.h"
#include "features/printer/layouts/receipt_ui.h"
#include "runtime/clock.h"

namespace vantrel::printer {

using namespace blocks;
using orders::OrderModel;

namespace {

constexpr PrintTextOptions inTheMiddle{.align = PrintAlign::center};

PrintBlock dottedLine(const QStringList& parts)
{
    // With no parts the joined text is empty and the line disappears, so callers need not check
    // their lists.
    return centredText(parts.join("  ·  "), {19, 500});
}

PrintBlock contactLine(const QString& address, const QString& phone)
{
    QStringList parts;
    if (!address.isEmpty())
        parts << isolate(address);
    // Non-breaking spaces keep the phone number whole at a line end, and the isolate keeps its
    // groups in order on an Arabic page.
    if (const QString local = orders::receiptPhone(phone); !local.isEmpty())
        parts << isolateLeftToRight(QString{local}.replace(' ', QChar::Nbsp));
    return dottedLine(parts);
}

PrintBlock orderNumberBox(const OrderModel& order, const QString& language)
{
    const QString number = displayNumber(order);
    // The large number is the kitchen's when the order has one, else the display number. Kitchen
    // number 17 on order 1042 prints "#17" with "System No. #1042" beneath it; without a kitchen
    // number "#1042" stands alone.
    const QString called = order.kitchenNumber.value_or(number);
    const QString systemNumber =
        orders::inLanguage(language, "رقم النظام", "System No.") + ' ' + isolateLeftToRight('#' + number);
    const PrintBlock content = column({
        centredText(orders::inLanguage(language, "طلب رقم", "Order No."), {17, 500}),
        text('#' + called, {34, 700}, {.align = PrintAlign::center, .direction = Qt::LeftToRight, .scaleDown = true}),
        when(called != number, centredText(systemNumber, {17, 500})),
    });
    return centred(box(ReceiptUi::ruledBox(content), {.minWidth = 260, .maxWidth = 440}));
}

/// Empty for an order that stands.
QString voidedLabel(const QString& status, const QString& language)
{
    // Statuses are matched exactly, with both spellings of cancelled. An unlisted one falls
    // through to the empty label, so the order counts as standing.
    if (status == "returned")
        return orders::inLanguage(language, "مرتجع — RETURNED", "RETURNED");
    if (status == "rejected")
        return orders::inLanguage(language, "مرفوض — REJECTED", "REJECTED");
    if (status == "failed")
        return orders::inLanguage(language, "فشل — FAILED", "FAILED");
    if (status == "cancelled" || status == "canceled")
        return orders::inLanguage(language, "ملغي — CANCELLED", "CANCELLED");
    return {};
}

PrintBlock keyRow(const QString& key, const PrintBlock& value)
{
    // The value takes the width the key leaves and may wrap; top alignment keeps the key beside
    // its first line.
    return row({text(key, {20, 500}), expanded(value)}, {.spacing = 14, .align = RowAlign::top});
}

PrintBlock detailRow(const QString& key, const QString& value)
{
    return keyRow(key, freeText(value, {20, 700}, {.align = PrintAlign::end}));
}

/// Ids, times and phone numbers run left to right and end at the right on either page.
PrintBlock figureRow(const QString& key, const QString& value)
{
    // The value is laid out as if on a left-to-right page, which is what makes its end the right
    // edge.
    return keyRow(key, directed(Qt::LeftToRight, text(value, {20, 700}, {.align = PrintAlign::end})));
}

} // namespace

PrintBlock receiptBusinessHeader(const ReceiptData& data)
{
    // A name made only of blanks counts as missing and gives way to the Arabic one.
    const QString& name = data.restaurantNameEN.trimmed().isEmpty() ? data.restaurantNameAR : data.restaurantNameEN;
    const PrintBlock invoicePill =
        ReceiptUi::outlinePill(orders::inLanguage(data.languageCode, "فاتورة ضريبية مبسطة · Simplified Tax Invoice",
                                                  "Simplified Tax Invoice · فاتورة ضريبية مبسطة"));
    return column(
        {
            freeText(name, {30, 700}, inTheMiddle),
            freeText(data.branchName, {24, 700}, inTheMiddle),
            contactLine(data.branchAddress, data.branchPhone),
            when(data.order.hasTaxes, padded(centred(invoicePill), {0, 8, 0})),
        },
        {.spacing = 3});
}

PrintBlock receiptOrderBanner(const OrderModel& order, const QString& language, const QString& vatNumber)
{
    // A voided order shows its status in a large box and no paid or unpaid pill, since the two
    // blocks are chosen by opposite tests on this label.
    const QString voided = voidedLabel(order.status, language);
    const QString payment = order.paid ? orders::inLanguage(language, "مدفوع", "PAID")
                                       : orders::inLanguage(language, "غير مدفوع", "UNPAID");
    QStringList info;
    if (order.orderSource == "menu")
        info << orders::inLanguage(language, "طلبات المنيو الإلكتروني", "Electronic Menu Order");
    // The non-breaking space keeps the number with the last word of its label when the line wraps.
    if (!vatNumber.isEmpty())
        info << orders::inLanguage(language, "الرقم الضريبي", "Tax No.") + QChar::Nbsp + isolateLeftToRight(vatNumber);

    return column(
        {
            orderNumberBox(order, language),
            when(voided.isEmpty(), centred(ReceiptUi::statusPill(order.paid, payment))),
            dottedLine(info),
            when(!voided.isEmpty(),
                 box(centredText(voided, {30, 700}), {.outline = 2.5, .radius = 10, .padding = {12, 8}})),
        },
        {.spacing = 10});
}

PrintBlock receiptOrderMeta(const OrderModel& order, const QString& language, const QString& cashierName)
{
    // The printing time is read when this block is built, so laying the same block out again does
    // not change it.
    const PrintBlock identity = column(
        {
            figureRow(orders::inLanguage(language, "معرّف الطلب", "Unique ID"), order.id),
            figureRow(orders::inLanguage(language, "الطباعة", "Printed"), orders::formatReceiptDate(nowSeconds())),
            figureRow(orders::inLanguage(language, "وقت الطلب", "Order time"), orders::formatReceiptDate(order.time)),
        },
        {.spacing = 4});

    // Arabic has no letter case, so the capitals only affect Latin letters in the label.
    QList<PrintBlock> details{ReceiptUi::sectionLabel(orders::orderTypeLabel(order.type, language).toUpper())};
    if (const auto table = dineInLabel(order, language))
        details << detailRow(orders::inLanguage(language, "الطاولة", "Table"), *table);
    if (!cashierName.isEmpty())
        details << detailRow(orders::inLanguage(language, "الكاشير", "Cashier"), cashierName);
    if (order.customer && order.customer->name)
        details << detailRow(orders::inLanguage(language, "العميل", "Customer"), *order.customer->name);
    if (order.customer && order.customer->phone)
        details << figureRow(orders::inLanguage(language, "الجوال", "Phone"),
                             orders::receiptPhone(order.customer->phone));
    if (order.notes && !order.notes->isEmpty())
        details << detailRow(orders::inLanguage(language, "ملاحظات", "Notes"), *order.notes);

    return column({ReceiptUi::ruledBox(identity), column(details, {.spacing = 6})}, {.spacing = 16});
}

} // namespace vantrel::printer
