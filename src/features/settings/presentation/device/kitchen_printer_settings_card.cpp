/*
 * Builds the settings card of one kitchen printer: its connection, its print method and the menu
 * categories assigned to it. The card keeps no selection of its own. Taps send events to the
 * settings bloc under the printer's id, and the buttons and pills read their selected state back
 * from the bloc's state under the same id.
 */
#include "features/settings/presentation/device/kitchen_printer_settings_card.h"

#include "features/settings/presentation/device/device_settings.h"

namespace vantrel::settings {
namespace {

// A lost connection turns the icon tile grey, while the badge shows it in the danger colour
// through connectionColor.
Node header(Text name, const Prop<bool>& connected)
{
    return Row{
        IconTile{{.icon = Icons::soupKitchenOutlined,
                  .color = [connected] { return connected() ? AppColors::success : AppColors::mutedText; },
                  .fill = [connected] { return connected() ? AppColors::successBg : AppColors::divider; }}},
        Label{std::move(name), {.role = TextRole::figure, .maxLines = 1}}.expanded(),
        StatusBadge{{.label = connectionLabel(connected), .color = connectionColor(connected), .showDot = true}},
    }
        .spacing(12);
}

} // namespace

// The id is read from the device once and then stays fixed, whereas the name is read through a
// binding. A card therefore belongs to one printer for life and must not be reused for a device
// with another id.
KitchenPrinterSettingsCard::KitchenPrinterSettingsCard(const Prop<printer::PrinterDeviceEntity>& device,
                                                       const Prop<QList<menu::CategoryEntity>>& categories,
                                                       const Prop<bool>& connected)
    : printerId_(device().id)
{
    setObjectName("kitchen_" + printerId_);
    Column{
        header([device] { return device().name; }, connected),
        Gap{14},
        SettingsSubheading{tr("settingsPrintMethod")},
        Gap{8},
        ChoiceGroup{tr("settingsPrintMethod"),
                    SettingsModeRow{modeButton("cards", tr("settingsSeparateCards"), Icons::viewAgendaOutlined),
                                    modeButton("full", tr("settingsFullOrder"), Icons::receiptLong)}},
        Gap{10},
        categoriesHeading(),
        Label{tr("settingsChooseSections"), {.size = 12.5_sp, .color = AppColors::mutedText}},
        Gap{10},
        Wrap{}.spacing(8).each(categories, &menu::CategoryEntity::id,
                               [this](const Prop<menu::CategoryEntity>& category) { return categoryPill(category); }),
    }
        .padding(14)
        .decorated(AppDecor::inset())
        .attachTo(this);
}

// removeAll returns how many entries it took out, so 0 means that the category was not assigned
// and has to be added. With "a" and "b" assigned, toggling "b" leaves "a", and toggling "c" gives
// "a", "b", "c". The edit is made on a copy and then sent as a complete list.
void KitchenPrinterSettingsCard::toggle(const QString& categoryId)
{
    QStringList ids = assigned();
    if (ids.removeAll(categoryId) == 0)
        ids.append(categoryId);
    assign(ids);
}

// The same mode string is compared with the bloc's state and sent in the event, so the button
// lights up only if the bloc reports exactly the string it was sent.
Node KitchenPrinterSettingsCard::modeButton(const QString& mode, Text label, Icons icon)
{
    return SettingsModeButton{{.label = std::move(label),
                               .icon = icon,
                               .selected = [this, mode] { return bloc_.state().kitchenPrintMode(printerId_) == mode; },
                               .onTap = [this, mode] { bloc_.add(KitchenPrintModeChanged{printerId_, mode}); }}}
        .named("mode_" + mode);
}

Node KitchenPrinterSettingsCard::categoriesHeading()
{
    // As high as its button, so that the pills stay under the finger when that appears.
    constexpr Length height = 36_h;
    // Clearing sends an empty list through the same event as a single toggle.
    const AppTextButton removeAll{{.label = tr("settingsRemoveAll"),
                                   .color = AppColors::danger,
                                   .fontSize = 13_sp,
                                   .height = height,
                                   .onPressed = [this] { assign({}); }}};
    // Shown only while something is assigned; the row's minimum height keeps its place when it is
    // hidden.
    return Row{SettingsSubheading{tr("settingsAssignedSections")}.expanded(),
               removeAll.visible([this] { return !assigned().isEmpty(); }).named("removeAll")}
        .minHeight(height);
}

Node KitchenPrinterSettingsCard::categoryPill(const Prop<menu::CategoryEntity>& category)
{
    // The id is copied out once for the callbacks, while the label keeps reading the category and
    // so can follow a new name.
    const QString id = category().id;
    // Shared by the pill and its check mark, so that the two cannot disagree.
    const auto selected = [this, id] { return assigned().contains(id); };
    return AppChoicePill{{.label = [category] { return category().nameAR; },
                          .selected = selected,
                          .icon = [selected] { return selected() ? Icons::check : Icons::none; },
                          .onTap = [this, id] { toggle(id); },
                          // A printer takes any number of sections.
                          .role = Tappable::Role::checkBox}}
        .named("category_" + id);
}

} // namespace vantrel::settings
