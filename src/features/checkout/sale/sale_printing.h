#pragma once

#include "features/checkout/domain/sale.h"
#include "features/checkout/presentation/checkout_state.h"
#include "features/printer/domain/printer_repository.h"

namespace vantrel {
class AppSettingsRepository;
class RemoteImage;
} // namespace vantrel
namespace vantrel::menu {
class MenuRepository;
}

namespace vantrel::checkout {

/// Everything that the printing of one sale needs.
struct SaleReceipt {
    orders::OrderModel order;
    /// The session, the language and the settings at the moment of the sale.
    CheckoutSubmitted submitted;
    Json branch;
    std::optional<HeldKitchenPart> heldKitchen;
    /// In place of `order`, for the kitchen.
    std::optional<orders::OrderModel> kitchenTicket;
    bool reachedServer = true;
};

/// Prints after a sale. It never fails and never changes the sale: what no printer took is reported by a notice.
class SalePrinting {
public:
    SalePrinting(printer::PrinterRepository& printers, const menu::MenuRepository& menu,
                 const AppSettingsRepository& settings, RemoteImage& images)
        : printers_(printers), menu_(menu), settings_(settings), images_(images)
    {}

    Task<> printInBackground(SaleReceipt receipt);
    Task<> printKitchenOnly(SaleReceipt receipt);
    /// Empty without a cashier printer.
    Callback invoiceReprint(const SaleReceipt& receipt);

private:
    Task<printer::ReceiptData> receiptDataOf(SaleReceipt receipt);
    Task<bool> printKitchenTicket(SaleReceipt receipt);
    Task<> reprintReceipt(SaleReceipt receipt);
    /// Why the kitchen gets no ticket from this device; empty when it does.
    QString kitchenSkipReason(const SaleReceipt& receipt) const;
    void showPrintFailure(bool receiptFailed, bool ticketFailed) const;

    printer::PrinterRepository& printers_;
    const menu::MenuRepository& menu_;
    const AppSettingsRepository& settings_;
    RemoteImage& images_;
};

} // namespace vantrel::checkout
