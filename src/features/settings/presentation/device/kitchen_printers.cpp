/*
 * Lists the saved printers with the kitchen role and builds a settings card for each. Reads go
 * through helpers that track the repository's change signal first, so the bindings that call them
 * are evaluated again after a change.
 */
#include "features/settings/presentation/device/kitchen_printers.h"

#include "features/menu/domain/menu_repository.h"
#include "features/printer/domain/printer_repository.h"
#include "features/settings/presentation/device/kitchen_printer_settings_card.h"
#include "features/settings/presentation/printers/printer_roles.h"

namespace vantrel::settings {
namespace {

using namespace printer;

// Calling track() here subscribes whichever binding is being evaluated; reading the repository
// directly would leave that binding stale.
const PrinterRepository& followedPrinters()
{
    const auto& printers = BlocScope::of<PrinterRepository>();
    printers.changes().track();
    return printers;
}

QList<menu::CategoryEntity> menuCategories()
{
    const auto& repository = BlocScope::of<menu::MenuRepository>();
    repository.changes().track();
    return repository.categories();
}

// The connection is looked up by id on each evaluation.
Node cardFor(const Prop<PrinterDeviceEntity>& device)
{
    return new KitchenPrinterSettingsCard(device, menuCategories,
                                          [device] { return followedPrinters().isDeviceConnected(device().id); });
}

} // namespace

QList<PrinterDeviceEntity> kitchenPrinters()
{
    return printersWithRoles(followedPrinters().savedPrinters(), {PrinterRole::kitchen});
}

// The empty notice and the cards read the same list, so one gives way to the other as printers
// come and go.
KitchenPrinterCards::KitchenPrinterCards()
    : Node(Column{When{[] { return kitchenPrinters().isEmpty(); },
                       SettingsEmptyState{Icons::printDisabledOutlined, tr("settingsNoKitchenPrinters")}}}
               .spacing(12)
               .each(kitchenPrinters, &PrinterDeviceEntity::id, cardFor))
{}

} // namespace vantrel::settings
