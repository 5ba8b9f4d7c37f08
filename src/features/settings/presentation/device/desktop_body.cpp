/*
 * Builds the desktop settings page as one scrolling column of sections, shown in the order in
 * which they are listed. The constructor only assembles: each section reads and changes its own
 * settings, and the toggles are made from ToggleSetting descriptions that the phone layout uses
 * too. The printer connection is the one value handed in, and it goes straight on to the quick
 * access section.
 */
#include "features/settings/presentation/device/desktop_body.h"

#include "features/customer_display/domain/customer_display_service.h"
#include "features/settings/presentation/device/currency_picker.h"
#include "features/settings/presentation/device/customer_display_picker.h"
#include "features/settings/presentation/device/device_settings.h"
#include "features/settings/presentation/device/kitchen_printers.h"
#include "features/settings/presentation/device/menu_layout_picker.h"
#include "features/settings/presentation/device/quick_access.h"
#include "features/settings/presentation/device/receipt_footer_section.h"
#include "platform/image_picker.h"
#include "shared/widgets/app_version_label.h"

namespace vantrel::settings {
namespace {

// Upper limit for the width of the sections, so that rows do not stretch across a wide window.
constexpr int widestBody = 820;

// Rows keep the order of the vector, so the caller decides what stands first.
Node toggleGroup(const std::vector<ToggleSetting>& settings)
{
    std::vector<Node> rows;
    for (const ToggleSetting& setting : settings)
        rows.push_back(SettingsToggleRow{setting});
    return SettingsGroup{rows};
}

} // namespace

SettingsDesktopBody::SettingsDesktopBody(const Prop<bool>& anyPrinterConnected)
{
    const Column sections{
        SettingsSection{{Icons::gridViewOutlined, tr("quickAccess")}, new SettingsQuickAccess(anyPrinterConnected)},
        SettingsSection{{Icons::dashboardOutlined, tr("settingsMenuLayout"), tr("settingsMenuLayoutDesc")},
                        new SettingsMenuLayoutPicker},
        // Only while a customer's window is open; the page does not follow the flag.
        When{BlocScope::of<customer_display::CustomerDisplayService>().isAttached(),
             [] {
                 return SettingsSection{{Icons::tv, tr("cdSettingsTitle")},
                                        new SettingsCustomerDisplayPicker(BlocScope::of<AppSettingsRepository>(),
                                                                          BlocScope::of<ImagePicker>())}
                     .named("cdSettingsSection");
             }},
        toggleGroup({darkModeSetting()}),
        SettingsSection{{Icons::stickyNote2Outlined, tr("settingsReceiptFooter"), tr("settingsFooterHelp")},
                        new ReceiptFooterSection},
        SettingsSection{{Icons::restaurant, tr("settingsKitchenPrinters")}, KitchenPrinterCards{}},
        SettingsSection{{Icons::currencyExchange, tr("settingsCurrency"), tr("settingsCurrencyDesc")},
                        SettingsCurrencyPicker{}},
        toggleGroup(printAndSoundSettings()),
        AppVersionLabel{}.alignSelf(Align::center),
    };
    // The width limit applies to the inner column; the outer one adds its padding around that,
    // inside the scroll area. The assignment names the Node base, which holds the whole content,
    // as this struct has no fields of its own.
    Node::operator=(Scroll{Column{sections.spacing(16).padding(0, 20).upTo(widestBody)}.padding(24, 0)});
}

} // namespace vantrel::settings
