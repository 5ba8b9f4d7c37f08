/*
 * Prints the receipt and kitchen ticket of a finished sale, and reprints the receipt on request.
 * The coroutines take the receipt by value, because they are spawned and go on after the sale has
 * returned. One function builds the receipt data for both first print and reprint, and another
 * decides whether the kitchen ticket is due. Failures are gathered and shown as one notice.
 */
#include "features/checkout/sale/sale_printing.h"

#include "core/config/feature_flags.h"
#include "core/network/remote_image.h"
#include "core/settings/app_settings_repository.h"
#include "core/utils/dates.h"
#include "core/utils/zatca_qr.h"
#include "features/checkout/presentation/checkout_notices.h"
#include "features/menu/domain/menu_repository.h"
#include "features/printer/domain/kitchen_print_policy.h"
#include "features/printer/domain/print_paid_order_use_case.h"
#include "features/printer/domain/printer_failure_message.h"
#include "features/printer/domain/printer_logger.h"

namespace vantrel::checkout {

using printer::printerLog;
namespace PrinterRole = printer::PrinterRole;

Task<> SalePrinting::printInBackground(SaleReceipt receipt)
{
    const orders::OrderModel& order = receipt.order;
    printerLog("🖨️ BG: _printInBackground STARTED");
    printerLog("🖨️ BG: order id=", order.id, " | orderId=", order.orderId, " | items=", order.items.size(),
               " | total=", QString::number(order.total));
    // The drawer opens with the receipt job, so a sale without a saved cashier printer sends no
    // such request from here.
    const bool kick =
        FeatureFlags::openDrawerOnCash() && (order.paymentType == "cash" || order.paymentType == "cash-card");
    const printer::ReceiptData data = co_await receiptDataOf(receipt);

    std::optional<Future<bool>> cashierJob;
    if (printers_.hasSavedPrinter(PrinterRole::cashier)) {
        // Shared because the result can be awaited twice: here for the order of printing, and
        // below for the outcome. With separate printers, the kitchen ticket does not wait for the
        // receipt.
        cashierJob = share(printers_.printReceipt(data, {.openDrawer = kick}));
        // On one device the receipt comes out first.
        if (printer::cashierAndKitchenSharePrinter(printers_.savedPrinters()))
            co_await *cashierJob;
    }
    // A skipped ticket is not a failed one: the short circuit leaves the flag false and prints
    // nothing.
    const bool ticketFailed = kitchenSkipReason(receipt).isEmpty() && !co_await printKitchenTicket(receipt);
    // Awaited even if the ticket failed, so that one notice can name both.
    const bool receiptFailed = cashierJob && !co_await *cashierJob;
    showPrintFailure(receiptFailed, ticketFailed);

    if (receipt.submitted.localPrint)
        co_await printers_.localPrintReceipt(data);
    printerLog("🖨️ BG: print finished");
}

Task<> SalePrinting::printKitchenOnly(SaleReceipt receipt)
{
    if (const QString reason = kitchenSkipReason(receipt); !reason.isEmpty()) {
        printerLog("🖨️ PAID-LATER: ", reason, ", skipping");
        co_return;
    }
    printerLog("🖨️ PAID-LATER: printing kitchen ticket...");
    const bool printed = co_await printKitchenTicket(receipt);
    printerLog("🖨️ PAID-LATER: kitchen result=", printed);
    // The receipt flag is false because this path prints no receipt.
    showPrintFailure(false, !printed);
}

// The callback keeps its own copy of the receipt, so later reprints show the sale as it was. It
// also holds this object, which must outlive it.
Callback SalePrinting::invoiceReprint(const SaleReceipt& receipt)
{
    if (!printers_.hasSavedPrinter(PrinterRole::cashier))
        return {};
    return [this, receipt] { spawn(reprintReceipt(receipt)); };
}

Task<> SalePrinting::reprintReceipt(SaleReceipt receipt)
{
    printerLog("🖨️ REPRINT: receipt for order id=", receipt.order.id, " | orderId=", receipt.order.orderId);
    const printer::ReceiptData data = co_await receiptDataOf(receipt);
    // A failed reprint is reported at once and not queued to come out later.
    const bool printed = co_await printers_.printReceipt(data, {.queueOnFailure = false});
    printerLog("🖨️ REPRINT: result=", printed);
    showPrintFailure(!printed, false);
}

Task<printer::ReceiptData> SalePrinting::receiptDataOf(SaleReceipt receipt)
{
    const auth::AuthState& session = receipt.submitted.authState;
    const RestaurantEntity restaurant = session.restaurant.value_or(RestaurantEntity{});
    // The logo is downloaded only when the session does not carry its bytes; if neither gives one,
    // the receipt gets an empty image.
    const std::optional<QByteArray> logo =
        session.logoBytes ? session.logoBytes : co_await images_.downloadForPrint(restaurant.logo);

    // Changes only this coroutine's copy. The kitchen number of a held order is put on the receipt
    // so that it matches the ticket the kitchen knows.
    orders::OrderModel& order = receipt.order;
    if (receipt.heldKitchen)
        order.kitchenNumber = QString::number(receipt.heldKitchen->number);
    // An untaxed order carries no VAT number, neither in the printed field nor in the QR data.
    const QString vatNumber = order.hasTaxes ? restaurant.vatNumberAt(receipt.branch) : QString{};
    const auto ofBranch = [&](const char* key) {
        return json::textOf(json::at(receipt.branch, key)).value_or(QString{});
    };
    co_return printer::ReceiptData{
        .branchAddress = printer::receiptAddressOf(receipt.branch),
        .branchName = ofBranch("nameAR"),
        .branchPhone = ofBranch("phone"),
        .cashierName = session.user ? session.user->username : QString{},
        .languageCode = receipt.submitted.languageCode,
        .logo = logo.value_or(QByteArray{}),
        .order = order,
        .qrData = ZatcaQr::forReceipt(AppDateUtils::fromUnix(order.time), restaurant.sellerNameAt(receipt.branch),
                                      order.zatcaQrData, vatNumber, order.total, order.taxesAmount),
        .footerText = receipt.submitted.settings.receiptFooterText,
        .restaurantNameAR = restaurant.nameAR,
        .restaurantNameEN = restaurant.nameEN,
        .vatNumber = vatNumber};
}

Task<bool> SalePrinting::printKitchenTicket(SaleReceipt receipt)
{
    // The held part comes first, then the special kitchen ticket, then the order itself. The held
    // part's order is read without a check, so call kitchenSkipReason first: it rules out a held
    // part that has none.
    const orders::OrderModel ticket =
        receipt.heldKitchen ? *receipt.heldKitchen->order : receipt.kitchenTicket.value_or(receipt.order);
    return printers_.printKitchenTicket(menu_.categoryModels(), receipt.submitted.settings.kitchenPrinterSettings,
                                        receipt.submitted.languageCode, ticket);
}

// An empty text means print. The others are reasons for the log, and printInBackground uses only
// whether the text is empty.
QString SalePrinting::kitchenSkipReason(const SaleReceipt& receipt) const
{
    if (!printer::KitchenPrintPolicy::cashierPrintsKitchen(settings_.values().kitchenPrintSource,
                                                           receipt.reachedServer))
        return "kitchen printing belongs to the KDS";
    if (!printers_.hasSavedPrinter(PrinterRole::kitchen))
        return "no kitchen printer";
    // A held part without an order means there is nothing new to cook.
    if (receipt.heldKitchen && !receipt.heldKitchen->order)
        return "the kitchen has this held order already";
    return {};
}

void SalePrinting::showPrintFailure(bool receiptFailed, bool ticketFailed) const
{
    // The two lists are filled in step, so a name and its printer role share the same index.
    QStringList names;
    QStringList roles;
    if (receiptFailed) {
        names.append("فاتورة الكاشير");
        roles.append(PrinterRole::cashier);
    }
    if (ticketFailed) {
        names.append("تذكرة المطبخ");
        roles.append(PrinterRole::kitchen);
    }
    if (!names.isEmpty())
        showPrintFailureNotice(printer::printerFailureMessage(names, printers_.savedPrinters(), roles));
}

} // namespace vantrel::checkout
