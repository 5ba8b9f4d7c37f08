/*
 * Builds the phone's settings page as one scrolling column of captions, row groups and a layout
 * card, with the app version at the end. The constructor calls one builder per section and
 * attaches the result to the view. Rows then open a named route, open a page assembled here by
 * push, or act in place. The layout and the currency are read from settings_ inside lambdas, so
 * the page keeps no copies of them that could differ from the repository.
 */
#include "features/settings/presentation/device/phone_body.h"

#include "features/customer_display/domain/customer_display_service.h"
#include "features/settings/presentation/device/currency_picker.h"
#include "features/settings/presentation/device/customer_display_picker.h"
#include "features/settings/presentation/device/device_settings.h"
#include "features/settings/presentation/device/kitchen_printers.h"
#include "features/settings/presentation/device/menu_layout_picker.h"
#include "features/settings/presentation/device/phone_parts.h"
#include "features/settings/presentation/device/receipt_footer_section.h"
#include "platform/image_picker.h"
#include "shared/widgets/app_version_label.h"
#include "shared/widgets/phone_segmented.h"

namespace vantrel::settings {
namespace {

Node row(const QString& name, PhoneRow::Options options)
{
    return PhoneRow{std::move(options)}.named(name);
}

// Title and name both derive from the style, so offering a further layout here takes one more call
// with its icon in menuLayoutCard.
PhoneSegment<MenuLayoutStyle> layoutSegment(MenuLayoutStyle style, Icons icon)
{
    return {.value = style, .label = menuLayoutTitle(style), .icon = icon, .name = "layout_" + nameOf(style)};
}

} // namespace

SettingsPhoneBody::SettingsPhoneBody(const Prop<bool>& anyPrinterConnected)
{
    // The first caption passes 0 for the space above it, as no group precedes it; the others take
    // the default. The work group goes through Keyed because workGroup picks its rows while it
    // builds: a change of userSeesDrawer needs a new group, not an update of the old one.
    PhoneList{Column{
                  PhoneCaption{tr("settingsDevicesPayment"), 0},
                  devicesGroup(anyPrinterConnected),
                  PhoneCaption{tr("settingsWorkSection")},
                  Keyed{userSeesDrawer, [this](bool withDrawer) { return workGroup(withDrawer); }},
                  PhoneCaption{tr("settingsMenuLayout")},
                  menuLayoutCard(),
                  PhoneCaption{tr("settingsAppSection")},
                  appGroup(),
                  Gap{20_pd},
                  AppVersionLabel{}.alignSelf(Align::center),
              }}
        .attachTo(this);
}

Node SettingsPhoneBody::devicesGroup(const Prop<bool>& anyPrinterConnected)
{
    // Label, color and danger all follow the same prop, so the row cannot say one thing and its
    // icon another: with no printer connected, danger is true and the icon tile turns to the
    // danger colors. The lambda copies the prop, since it runs long after the reference parameter
    // is gone.
    std::vector<Node> rows{
        row("openPrinters", {.icon = Icons::printOutlined,
                             .title = tr("printer"),
                             .value = connectionLabel(anyPrinterConnected),
                             .valueColor = connectionColor(anyPrinterConnected),
                             .danger = [anyPrinterConnected] { return !anyPrinterConnected(); },
                             .onTap = [this] { Navigator::of(this).pushNamed(Routes::printerSettings); }})};
    // The title is a literal instead of a tr lookup, so it reads the same in every language. No
    // value is given, and the row hides its value label for that.
    rows.push_back(row("openNearpay", {.icon = Icons::contactlessOutlined,
                                       .title = "NearPay",
                                       .subtitle = tr("settingsQuickNearpayHint"),
                                       .onTap = [this] { Navigator::of(this).pushNamed(Routes::nearpaySettings); }}));
    // The count is taken when the value is evaluated, not when the row is built. With no kitchen
    // printers it shows "0", since just an empty text hides the value. The page's content is
    // created on the tap.
    rows.push_back(
        row("openKitchenPrinters", {.icon = Icons::restaurant,
                                    .title = tr("settingsKitchenPrinters"),
                                    .value = [] { return QString::number(kitchenPrinters().size()); },
                                    .onTap = [this] { push(tr("settingsKitchenPrinters"), KitchenPrinterCards{}); }}));
    return SettingsGroup{rows};
}

Node SettingsPhoneBody::workGroup(bool withDrawer)
{
    std::vector<Node> rows;
    // Decided once per build; the Keyed in the constructor calls again with the other value when
    // the drawer appears or goes.
    if (withDrawer) {
        rows.push_back(row("openDrawer", {.icon = Icons::pointOfSale,
                                          .title = tr("cashDrawer"),
                                          .subtitle = tr("settingsQuickDrawerHint"),
                                          .onTap = [this] { Navigator::of(this).pushNamed(Routes::cashDrawer); }}));
    }
    // Added under no condition, so the group has a row even for a user who does not see the
    // drawer.
    rows.push_back(
        row("sync",
            {.icon = Icons::sync, .title = tr("sync"), .subtitle = tr("settingsQuickSyncHint"), .onTap = startSync}));
    return SettingsGroup{rows};
}

Node SettingsPhoneBody::menuLayoutCard()
{
    // Shared by the control and the hint below it, so both show the layout that the repository
    // holds.
    const auto stored = [this] { return settings_.values().menuLayoutStyle; };
    // A tap starts the write and does not wait for it. The control is given no selection of its
    // own: what it marks comes from stored.
    const PhoneSegmented<MenuLayoutStyle> choice{
        stored,
        {layoutSegment(MenuLayoutStyle::classic, Icons::gridViewOutlined),
         layoutSegment(MenuLayoutStyle::categoryGrid, Icons::layersOutlined)},
        [this](MenuLayoutStyle style) { spawn(settings_.setMenuLayoutStyle(style)); },
        tr("settingsMenuLayout")};
    // The second pair of parentheses evaluates the text that menuLayoutHint returns. Doing so
    // inside the lambda makes the hint depend on the stored layout at that moment; a hint looked
    // up outside would stay with the first layout.
    const Row hint{
        Icon{Icons::infoOutlined, 16_psp, AppColors::mutedText},
        Label{[stored] { return menuLayoutHint(stored())(); }, {.size = 12_psp, .color = AppColors::mutedText}}
            .expanded()};
    return PhoneCard{Column{choice, hint.spacing(6_pd).align(Align::start)}.spacing(10_pd)};
}

Node SettingsPhoneBody::appGroup()
{
    // Changes a local copy: without a subtitle, PhoneSwitchRow hides its second line.
    ToggleSetting darkMode = darkModeSetting();
    darkMode.subtitle = {};
    // A new section is made for every tap, so the editor starts from the stored footer and not
    // from an edit that was abandoned.
    const auto editFooter = [this] {
        push(tr("settingsReceiptFooter"), new ReceiptFooterSection, tr("settingsFooterHelp"));
    };
    // Built ahead of the list because its widget is needed below.
    const Node currency = row("currency", {.icon = Icons::currencyExchange,
                                           .title = tr("settingsCurrency"),
                                           .value = [this] { return currencyLabel(settings_.values().currency)(); },
                                           .onTap = [this] { pickCurrency(currencyRow_); }});
    // The tap handler captures this and reads currencyRow_ when it runs, so setting it after the
    // row exists is early enough. Capturing the pointer itself in the options above would have
    // caught null. The member is a plain pointer and does not keep the row alive.
    currencyRow_ = currency.widget();

    std::vector<Node> rows{
        row("language", {.icon = Icons::language,
                         .title = tr("language"),
                         .value = tr("languageCurrentName"),
                         .onTap = switchLanguage}),
        PhoneSwitchRow{darkMode},
        row("openFooter", {.icon = Icons::receiptLong, .title = tr("settingsReceiptFooter"), .onTap = editFooter}),
        currency,
    };
    // Asked while the group is built, so the row tells whether a display was attached at that
    // time.
    if (BlocScope::of<customer_display::CustomerDisplayService>().isAttached()) {
        rows.push_back(row("openCustomerDisplay",
                           {.icon = Icons::tv, .title = tr("cdSettingsTitle"), .onTap = [this] {
                                push(tr("cdSettingsTitle"),
                                     new SettingsCustomerDisplayPicker(settings_, BlocScope::of<ImagePicker>()));
                            }}));
    }
    // Rows follow the order of the returned settings, so a setting added to that list shows up
    // here without a change.
    for (const ToggleSetting& setting : printAndSoundSettings())
        rows.push_back(PhoneSwitchRow{setting});
    return SettingsGroup{rows};
}

// Opens a page with a title bar over a scrolling list that holds the content in a card. The bar
// stays outside the list, so it does not scroll away, and the list takes the remaining height.
void SettingsPhoneBody::push(Text title, const Node& content, std::optional<Text> description)
{
    // Without a description an empty node takes the place of the text, which lets the column below
    // have the same shape in both cases.
    const Node intro = description ? Label{*description, {.size = 13_psp, .color = AppColors::mutedText}} : Node{};
    Navigator::of(this).push(Column{AppScreenBar{{.title = std::move(title)}},
                                    PhoneList{Column{intro, PhoneCard{content}}.spacing(12_pd)}.expanded()});
}

} // namespace vantrel::settings
