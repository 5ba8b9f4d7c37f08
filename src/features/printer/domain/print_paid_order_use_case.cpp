/*
 * Turns a paid order into a cashier receipt and hands it to the printer repository. `call` gathers
 * the branch's texts, the logo and the footer, and asks for the drawer to open when the payment
 * type includes cash. Branch fields without text become empty strings.
 */
#include "features/printer/domain/print_paid_order_use_case.h"

#include "core/network/remote_image.h"
#include "core/settings/settings_repository.h"
#include "core/utils/payment_type.h"
#include "features/menu/domain/branch_repository.h"

namespace vantrel::printer {
namespace {

QString textAt(const Json& branch, std::string_view key)
{
    return json::textOf(json::at(branch, key)).value_or("");
}

bool takesCash(const orders::OrderModel& order)
{
    const auto type = paymentTypeFromApi(order.paymentType);
    return type == PaymentType::cash || type == PaymentType::cashCard;
}

} // namespace

QString receiptAddressOf(const Json& branch)
{
    const QString building = textAt(branch, "buildingNumber");
    QStringList parts{
        textAt(branch, "street"),  textAt(branch, "district"), building.isEmpty() ? QString{} : "مبنى " + building,
        textAt(branch, "address"), textAt(branch, "city"),     textAt(branch, "country"),
    };
    // Also drops the empty texts from `textAt`, since Qt compares null and empty strings as equal.
    // The building word is added only to a number that exists, or it would be left standing alone.
    parts.removeAll(QString{});
    return parts.join("، ");
}

Task<> PrintPaidOrderUseCase::call(PaidOrder paid) const
{
    // Checked first, so that no logo is downloaded when there is no cashier printer.
    if (!printers_.hasSavedPrinter(PrinterRole::cashier))
        co_return;

    // Read before the download, so a change of branch during that wait does not affect this
    // receipt.
    const Json branch = currentBranch();
    // A failed download leaves the logo empty, and the receipt is still printed.
    if (paid.logo.isEmpty())
        paid.logo = (co_await images_.downloadForPrint(paid.logoUrl)).value_or(QByteArray{});

    const ReceiptData receipt{
        .branchAddress = receiptAddressOf(branch),
        .branchName = textAt(branch, "nameAR"),
        .branchPhone = textAt(branch, "phone"),
        .cashierName = paid.cashierName,
        .languageCode = paid.languageCode,
        .logo = paid.logo,
        .order = paid.order,
        .qrData = paid.qrData,
        .footerText = settings_.receiptFooterText(),
        .restaurantNameAR = paid.restaurantNameAR,
        .restaurantNameEN = paid.restaurantNameEN,
        .vatNumber = paid.vatNumber,
    };
    co_await printers_.printReceipt(receipt, {.openDrawer = takesCash(paid.order)});
}

Json PrintPaidOrderUseCase::currentBranch() const
{
    if (branches_.rawBranches().isEmpty() || !branches_.selectedBranchId())
        return Json::object();
    // A selected id without a matching record falls back to the first branch.
    const Json selected = branches_.selectedRawBranch();
    return selected.is_null() ? branches_.rawBranches().first() : selected;
}

} // namespace vantrel::printer
