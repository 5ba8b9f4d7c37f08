/*
 * Offers the two menu layouts as cards in a grid of one or two columns. A tap stores the style in
 * the settings repository, and each card compares the stored style with its own to show whether it
 * is selected. The view's width, recorded on resize, decides whether the cards also have room for
 * their preview drawings.
 */
#include "features/settings/presentation/device/menu_layout_picker.h"

#include "core/settings/app_settings_repository.h"
#include "features/settings/presentation/building_blocks.h"
#include "features/settings/presentation/device/menu_layout_previews.h"

namespace vantrel::settings {
namespace {

constexpr Length minCardWidth = 320_w;
constexpr Length minPreviewCardWidth = 440_w;
// Used by the grid and by both width calculations, which would no longer match the real card width
// if the grid had another gap.
constexpr int sideBySideGap = 16;
constexpr int stackedGap = 12;

// Two columns need two minimum cards and the gap between them. If a width unit is one pixel, that
// is 2 * 320 + 16 = 656, so 655 still gives one column.
int columnsAt(int width)
{
    return width >= 2 * minCardWidth.px() + sideBySideGap ? 2 : 1;
}

Node radioMark(const Prop<bool>& selected)
{
    return Icon{[selected] { return selected() ? Icons::checkCircle : Icons::radioButtonUnchecked; }, 24_sp,
                [selected] { return selected() ? AppColors::accent : AppColors::placeholder; }};
}

struct MenuLayoutOptionCard : Node {
    struct Options {
        Text title;
        Text description;
        Icons icon;
        Prop<bool> selected;
        Node preview;
        Callback onTap;
    };

    explicit MenuLayoutOptionCard(const Options& options)
    {
        // Copied out of the options because the bindings below capture it and outlive the
        // constructor's argument.
        const Prop<bool> selected = options.selected;
        Decoration surface = choiceSurface(selected, 14);
        // Replaces the border width from choiceSurface, so that the selected card has a thicker
        // outline as well as its colour.
        surface.borderWidth = [selected] { return selected() ? 2 : 1; };
        const IconTile badge{{.icon = options.icon,
                              .size = 44_r,
                              .iconSize = 22_sp,
                              .color = Motion::blend(selected, AppColors::accent, AppColors::onFill(AppColors::accent)),
                              .fill = Motion::blend(selected, AppColors::accentBg, AppColors::accent),
                              .radius = fullyRounded}};
        const Row content{badge, TitledText{options.title, options.description}.expanded(), options.preview,
                          radioMark(selected)};
        Node::operator=(Tappable{{.selected = selected, .decoration = surface, .onTap = options.onTap},
                                 content.spacing(12).padding(18)});
    }
};

} // namespace

Text menuLayoutTitle(MenuLayoutStyle style)
{
    return style == MenuLayoutStyle::classic ? tr("menuLayoutClassic") : tr("menuLayoutCategories");
}

Text menuLayoutHint(MenuLayoutStyle style)
{
    return style == MenuLayoutStyle::classic ? tr("menuLayoutClassicHint") : tr("menuLayoutCategoriesHint");
}

SettingsMenuLayoutPicker::SettingsMenuLayoutPicker()
{
    ChoiceGroup{tr("settingsMenuLayout"),
                Grid{columnsAt}
                    .spacing(sideBySideGap, stackedGap)
                    .add(card(MenuLayoutStyle::classic, Icons::viewModuleOutlined, ClassicPreview{}))
                    .add(card(MenuLayoutStyle::categoryGrid, Icons::categoryOutlined, CategoryGridPreview{}))}
        .attachTo(this);
}

// The lambdas refer to the repository itself, which must therefore outlive the card. The preview's
// visibility depends on this view's width, so it is read through a binding and not settled once.
Node SettingsMenuLayoutPicker::card(MenuLayoutStyle style, Icons icon, const Node& preview)
{
    auto& settings = BlocScope::of<AppSettingsRepository>();
    return MenuLayoutOptionCard{
        {.title = menuLayoutTitle(style),
         .description = menuLayoutHint(style),
         .icon = icon,
         .selected = [&settings, style] { return settings.values().menuLayoutStyle == style; },
         .preview = preview.visible([this] { return hasRoomForPreviews(); }).named("preview").unannounced(),
         .onTap = [&settings, style] { spawn(settings.setMenuLayoutStyle(style)); }}}
        .named("layout_" + nameOf(style));
}

// Works out the width of one card, not of the view, so previews can vanish as the view grows. With
// one pixel per unit, a width of 655 is a single wide card with a preview, 656 gives two cards of
// 320 without, and from 896 on each card has 440 and the previews return.
bool SettingsMenuLayoutPicker::hasRoomForPreviews() const
{
    const int cardWidth = columnsAt(width_()) == 2 ? (width_() - sideBySideGap) / 2 : width_();
    return cardWidth >= minPreviewCardWidth.px();
}

} // namespace vantrel::settings
