/*
 * Fills the head of a settlement receipt from the services in the locator, and sends the finished
 * receipt to the printers. A caller takes a letterhead first, adds the shift and the section
 * switches to it, and then hands it over for printing. The session gives the restaurant and the
 * logo, the settings give the language, and the branch comes from the caller or from the current
 * selection.
 */
#include "features/shift/presentation/settlement_printing.h"

#include "core/settings/app_settings_repository.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/menu/domain/branch_repository.h"
#include "features/printer/domain/printer_repository.h"
#include "runtime/service_locator.h"

namespace vantrel::shift {
namespace {

using namespace printer;

constexpr int localPrintWidth = 384;

QString nameOf(const std::optional<RestaurantEntity>& restaurant, bool isArabic)
{
    if (!restaurant)
        return {};
    // The `||` binds tighter than the `?:`, so the Arabic name also stands in for an empty English
    // one.
    return isArabic || restaurant->nameEN.isEmpty() ? restaurant->nameAR : restaurant->nameEN;
}

QString selectedBranchName(bool isArabic)
{
    const auto& branches = sl.get<menu::BranchRepository>();
    // `first()` below needs a list with something in it, so this check has to stay ahead of it.
    if (branches.rawBranches().isEmpty() || !branches.selectedBranchId())
        return {};
    const Json selected = branches.selectedRawBranch();
    const Json& branch = selected.is_null() ? branches.rawBranches().first() : selected;
    return json::textOf(json::at(branch, isArabic ? "nameAR" : "nameEN")).value_or("");
}

bool isBuiltInCashierPrinter(const PrinterDeviceEntity& device)
{
    return device.role == PrinterRole::cashier && device.type == PrinterType::sunmi;
}

} // namespace

ShiftReceiptTemplate settlementLetterhead(const std::optional<QString>& branchName)
{
    const QString language = sl.get<AppSettingsRepository>().values().locale;
    const bool isArabic = language == "ar";
    const auth::AuthState& session = sl.get<auth::AuthBloc>().state();
    // An empty `branchName` counts as an absent one. The shift and the switches keep their
    // defaults until the caller sets them.
    return {
        .restaurantName = nameOf(session.restaurant, isArabic),
        .branchName = branchName.value_or("").isEmpty() ? selectedBranchName(isArabic) : *branchName,
        .isArabic = isArabic,
        .currency = CurrencyHelper::symbol(language),
        .logo = session.logoBytes.value_or(QByteArray{}),
    };
}

Task<bool> printSettlementReceipt(ShiftReceiptTemplate receipt)
{
    auto& printers = sl.get<PrinterRepository>();
    // Built once, because both ways of printing take it.
    const PrintBlock narrowView = ShiftReceiptTemplateSunmi{receipt}.build();

    bool printed = false;
    if (printers.hasSavedPrinter(PrinterRole::cashier))
        printed = co_await printers.printWidgetByDeviceType(receipt.logo, narrowView, receipt.build());

    // A saved built-in printer is the device's own, and has the receipt already.
    const bool printLocally = sl.get<AppSettingsRepository>().values().localPrintEnabled &&
                              std::ranges::none_of(printers.savedPrinters(), isBuiltInCashierPrinter);
    // A failure here does not undo an earlier success: if a cashier printer took the receipt, the
    // result stays true.
    if (printLocally && co_await printers.localPrintCustomWidget(narrowView, localPrintWidth))
        printed = true;
    co_return printed;
}

} // namespace vantrel::shift
