/*
 * Lays out the printer settings as one scrolling column, from statistics and saved printers
 * through adding and scanning to the test tools. `allowedRoles_` decides what the screen covers:
 * it is passed on to most sections and filters the saved printers through `shownPrinters`. The
 * rest comes from the bloc's state, which the sections read through functions so that they can
 * follow it. A scan thus ends in a list of devices, an explanation or an error, each with its own
 * place in the column.
 */
#include "features/settings/presentation/printers/printer_settings_body.h"

#include "features/settings/presentation/printers/add_printer_grid.h"
#include "features/settings/presentation/printers/empty_scan_explanation.h"
#include "features/settings/presentation/printers/kitchen_print_source_card.h"
#include "features/settings/presentation/printers/printer_parts.h"
#include "features/settings/presentation/printers/printer_stats_bar.h"
#include "features/settings/presentation/printers/printer_test_actions.h"
#include "features/settings/presentation/printers/saved_printer_tile.h"
#include "features/settings/presentation/printers/scanned_devices_list.h"

namespace vantrel::settings {

using namespace printer;

PrinterSettingsBody::PrinterSettingsBody(PrinterRoles allowedRoles, std::optional<Length> maxWidth)
    : allowedRoles_(std::move(allowedRoles))
{
    // The bloc stores a translation key. Without an error the message is empty.
    const auto error = [this]() -> QString { return bloc_.state().error ? tr(*bloc_.state().error) : Text{}; };
    const Node sections =
        Column{
            PrinterStatsBar{allowedRoles_},
            When{[this] { return offersKitchenSource(); }, new KitchenPrintSourceCard},
            savedSection(),
            PrinterSection{{.title = tr("printerAddNewTitle"), .icon = Icons::addCircleOutline},
                           new AddPrinterGrid(allowedRoles_)},
            PrinterSection{{.title = tr("printerDiscoveredDevices"), .icon = Icons::radar},
                           new ScannedDevicesList(allowedRoles_)}
                .visible(select(bloc_, &PrinterState::hasScannedDevices)),
            scanOutcome(),
            NoticeBox{{.message = error}}.named("scanError"),
            PrinterSection{{.title = tr("printerTestTools"), .icon = Icons::buildOutlined},
                           PrinterTestActions{allowedRoles_}},
        }
            .spacing(14)
            .paddingBy([] { return Insets::symmetric(isPhone() ? 12 : 24, 16); });
    // The limit applies to the sections inside the scroll area, not to the area itself.
    Scroll{Column{maxWidth ? sections.upTo(*maxWidth) : sections}}.attachTo(this);
}

QList<PrinterDeviceEntity> PrinterSettingsBody::shownPrinters() const
{
    // The full screen also lists a printer of an unknown role, so that it can be removed.
    const QList<PrinterDeviceEntity>& saved = bloc_.state().savedPrinters;
    // `contains` with a set asks whether all of its roles are allowed. With cashier and kitchen
    // only, the sticker role is missing, so the list is filtered and printers of unknown roles
    // drop out.
    return allowedRoles_.contains(allPrinterRoles()) ? saved : printersWithRoles(saved, allowedRoles_);
}

bool PrinterSettingsBody::offersKitchenSource() const
{
    // The choice needs a screen that manages cashier printers and at least one kitchen printer
    // among those shown. A screen for the cashier role alone never offers it, since
    // `shownPrinters` has already left the kitchen printers out.
    return allowedRoles_.contains(PrinterRole::cashier) &&
           !printersWithRoles(shownPrinters(), {PrinterRole::kitchen}).isEmpty();
}

Node PrinterSettingsBody::savedSection()
{
    // Counts the filtered list, so the number agrees with the tiles below it and the notice for an
    // empty list appears at exactly 0.
    const auto count = [this] { return static_cast<int>(shownPrinters().size()); };
    const Node empty = EmptyState{
        {.icon = Icons::printDisabledOutlined, .title = tr("printerNoneSaved"), .message = tr("printerAddHint")}};
    // Tiles are matched to printers by id and receive the device as a property, so an edited
    // printer can update its tile in place. Ids must therefore be unique within the list.
    const Node tiles = Column{}.spacing(10).each(
        [this] { return shownPrinters(); }, &PrinterDeviceEntity::id,
        [](Prop<PrinterDeviceEntity> device) { return new SavedPrinterTile(std::move(device)); });
    return PrinterSection{{.title = tr("printerSavedTitle"), .icon = Icons::printOutlined, .count = count},
                          Column{empty.visible([count] { return count() == 0; }), tiles}}
        .named("savedPrinters");
}

Node PrinterSettingsBody::scanOutcome()
{
    // An absent diagnosis gives an empty node, so nothing is explained before a scan has come back
    // with one.
    return Keyed{select(bloc_, &PrinterState::scanDiagnosis), [](const std::optional<PrinterDiagnosis>& diagnosis) {
                     return diagnosis ? EmptyScanExplanation{*diagnosis} : Node{};
                 }};
}

} // namespace vantrel::settings
