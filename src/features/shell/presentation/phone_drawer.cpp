/*
 * Builds the navigation drawer for phones: a coloured header with the shop's names, a scrolling
 * list in two captioned groups, and a sign-out row pinned below it. The destination rows and the
 * sign-out row both go through build(), which turns a plain description into a tappable row.
 * Navigation, branch changes and signing out are left to the functions inherited from DrawerView,
 * which the callbacks reach through this.
 */
#include "features/shell/presentation/phone_drawer.h"

#include "features/shell/presentation/logout_confirm_dialog.h"
#include "features/shell/presentation/nav_badge.h"
#include "shared/ui.h"

namespace vantrel::shell {
namespace {

// What build() needs for one row. The defaults describe an ordinary, inactive destination, so a
// caller names just what differs; sign-out leaves out the badge and sets isDanger.
struct PhoneNavRow {
    Icons icon;
    Text label;
    bool isActive = false;
    bool isDanger = false;
    Node badge;
    Callback onTap;
};

Node build(const PhoneNavRow& row)
{
    // Either flag makes the row bold, but danger decides the colour when both are set. Sign-out is
    // danger without being active: weight 700, the danger colour, and still a transparent
    // background.
    const bool stressed = row.isActive || row.isDanger;
    const Color stress = row.isDanger ? AppColors::danger : AppColors::iconColor;
    const TextStyle style{.size = 16_psp,
                          .weight = stressed ? 700 : 500,
                          .color = stressed ? stress : AppColors::titleColor,
                          .maxLines = 1};
    // The button's name says it already, and says that it is the page shown.
    return Tappable{
        {.label = row.label,
         .decoration = {.fill = row.isActive ? AppColors::accentBg : AppColors::transparent, .radius = 14_pd},
         .onTap = row.onTap,
         .current = row.isActive},
        Row{Icon{row.icon, 22_pd, stressed ? stress : AppColors::secondaryText},
            Label{row.label, style}.unannounced().expanded(), row.badge}
            .spacing(14_pd)
            .padding(14_pd, 0)}
        .height(52_pd);
}

Node groupCaption(Text caption)
{
    return Label{std::move(caption), {.size = 12.5_psp, .weight = 700, .color = AppColors::mutedText}}.padding(
        {14_pd, 8_pd, 14_pd, 6_pd});
}

} // namespace

// The list alone scrolls and takes the spare height, so sign-out stays in view on a short screen.
PhoneDrawer::PhoneDrawer(Closer<> close) : DrawerView(std::move(close))
{
    const Node signOut = build({.icon = Icons::logoutRounded, .label = tr("logout"), .isDanger = true, .onTap = [this] {
                                    confirmAndSignOut(this);
                                }});
    Column{header(), Scroll{navGroups()}.expanded(), Divider{}, signOut.named("nav_logout").padding(12_pd, 8_pd)}
        .attachTo(this);
}

Node PhoneDrawer::header()
{
    const IconTile shop{{.icon = Icons::storefront,
                         .size = 48_pd,
                         .iconSize = 24_pd,
                         .color = AppColors::white,
                         .fill = AppColors::white.withAlpha(0.12),
                         .radius = 14_pd}};
    const AppButton change{{.label = tr("changeBranch"),
                            .icon = Icons::swapHoriz,
                            .height = 44_pd,
                            .backgroundColor = AppColors::white.withAlpha(0.35),
                            .foregroundColor = AppColors::white,
                            .isOutlined = true,
                            .fontSize = 14_psp,
                            .onPressed = [this] { changeBranch(); }}};
    // mayChangeBranch is passed as a function, not called here, so the button's visibility is not
    // fixed while the header is being built.
    const Node content = Column{Row{shop, names(17_psp, 13.5_psp, 0.72).expanded()}.spacing(12_pd),
                                change.visible(mayChangeBranch).named("changeBranch")}
                             .spacing(16_pd);
    return band(content.padding({18_pd, 4_pd, 18_pd, 20_pd}), AppColors::slateButton);
}

// A row that is not offered hides itself, while the captions and the divider carry no condition
// and stay. A new destination belongs under the caption that fits it, and its order here is its
// order on screen.
Node PhoneDrawer::navGroups()
{
    return Column{
        groupCaption(tr("navOperations")),
        row(Destination::pos, Icons::pointOfSaleOutlined),
        row(Destination::tables, Icons::tableRestaurantOutlined),
        row(Destination::orders, Icons::receiptLongOutlined),
        row(Destination::menuOrders, Icons::restaurantMenuOutlined),
        row(Destination::kitchen, Icons::soupKitchenOutlined),
        row(Destination::delivery, Icons::deliveryDiningOutlined),
        Divider{}.padding(14_pd, 8_pd),
        groupCaption(tr("navAdministration")),
        row(Destination::reports, Icons::barChartRounded),
        row(Destination::settings, Icons::settingsOutlined),
    }
        .spacing(2_pd)
        .padding(12_pd, 8_pd);
}

// Marks pos as the current page by plain comparison, without asking the Navigator, so the mark is
// fixed when the drawer is built. The closures copy destination because they outlive this call.
Node PhoneDrawer::row(Destination destination, Icons icon)
{
    return build({.icon = icon,
                  .label = labelOf(destination),
                  .isActive = destination == Destination::pos,
                  .badge = NavBadge{destination, 24_pd, 12_psp},
                  .onTap = [=, this] { open(destination); }})
        .visible([=, this] { return isOffered(destination, this); })
        .named(controlNameOf(destination));
}

} // namespace vantrel::shell
