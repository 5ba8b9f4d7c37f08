/*
 * Builds the navigation drawer for tablets: a header band, the customer section, a scrolling list
 * of destinations and a sign-out item below it. item() describes a destination and build() turns
 * that description, or the one for sign-out, into a tappable row. Opening pages, changing the
 * branch and signing out go through functions inherited from DrawerView.
 */
#include "features/shell/presentation/tablet_drawer.h"

#include "features/shell/presentation/drawer_customer_section.h"
#include "features/shell/presentation/logout_confirm_dialog.h"
#include "features/shell/presentation/nav_badge.h"
#include "shared/ui.h"

namespace vantrel::shell {
namespace {

constexpr Color slateBand{0xFF37474F};

// What build() needs for one item. A set color overrides the one that isActive would choose;
// sign-out uses this for its danger colour.
struct DrawerItem {
    Icons icon;
    Text label;
    bool isActive = false;
    std::optional<Color> color;
    Node badge;
    Callback onTap;
};

Node build(const DrawerItem& item)
{
    // An explicit colour wins even over the active one. It does not affect the weight below, so
    // sign-out is drawn in the danger colour at weight 500.
    const Color ink = item.color.value_or(item.isActive ? AppColors::iconColor : AppColors::labelColor);
    const Stack glyph{Icon{item.icon, 22_sp, ink}.padding(10_w, 5_h)};
    // The badge is laid over the icon's corner, so a count that appears does not take width from
    // the label.
    if (item.badge)
        glyph.add(item.badge.pinned(Align::end, Align::start));
    const Label label{item.label, {.weight = item.isActive ? 700 : 500, .color = ink, .maxLines = 1}};
    // The button's name says it already, and says that it is the page shown.
    return Tappable{{.label = item.label,
                     .decoration = {.fill = item.isActive ? AppColors::iconBg : AppColors::transparent, .radius = 10_r},
                     .onTap = item.onTap,
                     .current = item.isActive},
                    Row{glyph, label.unannounced().expanded()}.spacing(6_w).padding(4_w, 0)}
        .height(48);
}

} // namespace

// Header, customer section and sign-out stand outside the Scroll, so they stay in view while the
// list takes the height that remains.
TabletDrawer::TabletDrawer(Closer<> close) : DrawerView(std::move(close))
{
    const Node signOut =
        build({.icon = Icons::logout, .label = tr("logout"), .color = AppColors::danger, .onTap = [this] {
                   confirmAndSignOut(this);
               }});
    Column{
        header(),
        DrawerCustomerSection{},
        Divider{},
        Scroll{navList()}.expanded(),
        Divider{}.padding(16, 0),
        signOut.named("nav_logout").padding(8),
    }
        .attachTo(this);
}

Node TabletDrawer::header()
{
    // The button shows just an icon, so the label gives it a name and the tooltip further down
    // shows the same words.
    const Tappable change{{.label = tr("changeBranch"),
                           .decoration = {.radius = 10},
                           .ink = AppColors::white,
                           .onTap = [this] { changeBranch(); }},
                          Center{Icon{Icons::swapHoriz, 20_sp, AppColors::white}}};
    const Node content = Row{Icon{Icons::storefront, 26_sp, AppColors::white}, names(16_sp, 12_sp, 0.70).expanded(),
                             change.size(40).tooltip(tr("changeBranch")).visible(mayChangeBranch).named("changeBranch")}
                             .spacing(12);
    return band(content.padding({16, 0, 16, 16}), slateBand);
}

Node TabletDrawer::navList()
{
    // Two items on a source line do not mean two columns: the Column stacks all eight in reading
    // order, pos first and settings last.
    return Column{
        item(Destination::pos, Icons::pointOfSale),         item(Destination::tables, Icons::tableRestaurant),
        item(Destination::orders, Icons::receiptLong),      item(Destination::menuOrders, Icons::storefront),
        item(Destination::reports, Icons::queryStats),      item(Destination::kitchen, Icons::soupKitchen),
        item(Destination::delivery, Icons::deliveryDining), item(Destination::settings, Icons::settings),
    }
        .spacing(2)
        .padding(8);
}

// The active mark is a fixed comparison with pos, decided when the drawer is built. Visibility is
// a closure instead, so isOffered() is asked later, with copies of destination and this.
Node TabletDrawer::item(Destination destination, Icons icon)
{
    return build({.icon = icon,
                  .label = labelOf(destination),
                  .isActive = destination == Destination::pos,
                  .badge = NavBadge{destination, 18_w, 9_sp},
                  .onTap = [=, this] { open(destination); }})
        .visible([=, this] { return isOffered(destination, this); })
        .named(controlNameOf(destination));
}

} // namespace vantrel::shell
