/*
 * Holds the table of printer roles with their labels, icons and colours, and answers questions
 * from it. Label and colour are looked up through `optionFor`, with a fallback for a role that is
 * not in the table. Filtering printers by role does not use the table.
 */
#include "features/settings/presentation/printers/printer_roles.h"

namespace vantrel::settings {
namespace {

constexpr Color stickerPurple{0xFF7B1FA2, 0xFFCE93D8};

// Null for an unknown role. Otherwise it points into the static list, which is never changed, so
// the pointer stays valid.
const PrinterRoleOption* optionFor(const QString& role)
{
    const QList<PrinterRoleOption>& options = printerRoleOptions();
    const auto found = std::ranges::find(options, role, &PrinterRoleOption::role);
    return found == options.end() ? nullptr : &*found;
}

} // namespace

const QList<PrinterRoleOption>& printerRoleOptions()
{
    using namespace printer::PrinterRole;
    // Built on the first call and shared from then on.
    static const QList<PrinterRoleOption> options{
        {cashier, tr("printerRoleCashier"), tr("printerRoleCashierDesc"), Icons::receiptLong, AppColors::info},
        {kitchen, tr("printerRoleKitchen"), tr("printerRoleKitchenDesc"), Icons::restaurant, AppColors::warning},
        {sticker, tr("printerRoleSticker"), tr("printerRoleStickerDesc"), Icons::localCafe, stickerPurple},
    };
    return options;
}

PrinterRoles allPrinterRoles()
{
    // Must name the same roles as the table above; a role added there needs adding here too.
    return {printer::PrinterRole::cashier, printer::PrinterRole::kitchen, printer::PrinterRole::sticker};
}

Text printerRoleLabel(const QString& role)
{
    const PrinterRoleOption* option = optionFor(role);
    return option ? option->label : Text{role};
}

Color printerRoleColor(const QString& role)
{
    const PrinterRoleOption* option = optionFor(role);
    return option ? option->color : AppColors::mutedText;
}

QList<printer::PrinterDeviceEntity> printersWithRoles(QList<printer::PrinterDeviceEntity> printers,
                                                      const PrinterRoles& roles)
{
    // Works on the caller's copy and keeps the order. With the roles {kitchen}, a cashier and a
    // kitchen printer leave just the latter.
    printers.removeIf([&](const auto& device) { return !roles.contains(device.role); });
    return printers;
}

} // namespace vantrel::settings
