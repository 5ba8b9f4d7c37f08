/*
 * Composes the customer's receipt from top to bottom out of shared sections, adding its own
 * footer. Parts without content become empty blocks, which the layout drops together with their
 * spacing.
 */
#include "features/printer/layouts/cashier_receipt.h"

#include "features/orders/domain/order_texts.h"
#include "features/printer/layouts/receipt_sections.h"
#include "features/printer/layouts/receipt_ui.h"

namespace vantrel::printer {

using namespace blocks;

namespace {

// The trailing gap sets the caption apart from the thanks: 6 of spacing and 4 of gap here, then 4
// of the footer's spacing, make 14 dots.
PrintBlock invoiceCode(const QString& payload, const QString& language)
{
    return column(
        {
            centred(ReceiptUi::ruledBox(qrCode(payload, 190, 10), {6, 6})),
            centredText(orders::inLanguage(language, "امسح للتحقق من الفاتورة", "Scan to verify the invoice"),
                        {19, 500}),
            gap(4),
        },
        {.spacing = 6});
}

PrintBlock receiptFooter(const QString& language, const QString& qrData, const QString& footerText)
{
    const QString thanks =
        footerText.isEmpty() ? orders::inLanguage(language, "شكراً لزيارتكم", "Thank you for your visit") : footerText;
    // The leading gap has no height but brings one spacing of 4 dots above the footer.
    return column(
        {
            gap(0),
            qrData.isEmpty() ? PrintBlock{} : invoiceCode(qrData, language),
            freeText(thanks, ReceiptStyles::small, {.align = PrintAlign::center}),
            centredText("Powered by Vantrel", ReceiptStyles::tiny),
        },
        {.spacing = 4});
}

} // namespace

PrintBlock buildReceiptTemplate(const ReceiptData& data, bool embedLogo)
{
    const QString& language = data.languageCode;
    // An untaxed order passes an empty payload, so its receipt carries no code even when qrData is
    // set.
    return receiptPaper(language,
                        {
                            embedLogo ? image(data.logo, 130) : PrintBlock{},
                            receiptBusinessHeader(data),
                            rule(2),
                            receiptOrderBanner(data.order, language, data.vatNumber),
                            receiptOrderMeta(data.order, language, data.cashierName),
                            receiptItemsTable(data.order, language),
                            receiptTotals(data.order, language),
                            receiptPaymentSummary(data.order, language),
                            receiptFooter(language, data.order.hasTaxes ? data.qrData : QString{}, data.footerText),
                        },
                        16);
}

} // namespace vantrel::printer
