/*
 * Builds the rail of icon buttons and handles taps on it. SideMenu wraps one SideMenuNav in a
 * scrolling, bordered strip, and SideMenuNav fills itself with SideMenuItems. The shared state is
 * route_: showEvent() sets it from the Navigator's pages, the items compare it with their own
 * route to look active, and open() reads it to avoid reopening the selling page.
 */
#include "features/shell/presentation/side_menu.h"

#include "features/auth/presentation/auth_bloc.h"
#include "features/checkout/domain/nearpay_repository.h"
#include "features/shell/presentation/logout_confirm_dialog.h"
#include "features/shell/presentation/nav_badge.h"
#include "shared/ui.h"

namespace vantrel::shell {
namespace {

// One button of the rail. isActive is a Prop and not a plain bool, so a button built once can
// change colour and weight when the route changes.
struct SideMenuItem : Node {
    struct Options {
        Icons icon;
        Text label;
        Prop<bool> isActive = false;
        Node badge;
        Callback onTap;
    };

    explicit SideMenuItem(const Options& o)
    {
        // Icon and caption share this one blended colour, so they change together.
        const Prop<Color> ink = Motion::blend(o.isActive, AppColors::secondaryText, AppColors::iconColor, 200);
        const Stack glyph{Icon{o.icon, 22_sp, ink}.padding({.start = 14_w, .top = 6_h, .end = 14_w})};
        // Sign-out passes no badge, so there is nothing to pin over its icon.
        if (o.badge)
            glyph.add(o.badge.pinned(Align::end, Align::start));
        // The weight's closure takes its own copy of isActive, since the options are a reference
        // that may be gone by the time it is evaluated.
        const Label label{o.label,
                          {.role = TextRole::caption,
                           .weight = [active = o.isActive] { return active() ? 600 : 500; },
                           .color = ink,
                           .align = Align::center,
                           .maxLines = 2,
                           .lineHeight = 1.3}};
        // The button's name says it already.
        const Node caption = label.unannounced();
        const Decoration surface{.fill = Motion::blend(o.isActive, AppColors::transparent, AppColors::accentBg, 200),
                                 .radius = 12};
        // The tree depends on the locals above, so it cannot be given to the base in the
        // initializer list; the finished node is assigned to the base part instead.
        Node::operator=(
            Tappable{{.label = o.label, .decoration = surface, .onTap = o.onTap, .current = o.isActive},
                     Column{glyph.alignSelf(Align::center), caption}.spacing(4_h).padding({2, 4_h, 2, 9_h})});
    }
};

class SideMenuNav : public View {
public:
    SideMenuNav()
    {
        Column{
            item(Destination::pos, Icons::pointOfSaleOutlined),
            item(Destination::tables, Icons::tableRestaurantOutlined),
            item(Destination::orders, Icons::receiptLongOutlined),
            item(Destination::menuOrders, Icons::storefrontOutlined),
            item(Destination::reports, Icons::queryStatsOutlined),
            item(Destination::kitchen, Icons::soupKitchenOutlined),
            item(Destination::delivery, Icons::deliveryDiningOutlined),
            Spacer{},
            item(Destination::settings, Icons::settingsOutlined),
            SideMenuItem{{.icon = Icons::logoutRounded, .label = tr("logout"), .onTap = [this] { signOut(); }}}.named(
                "nav_logout"),
        }
            .spacing(4_h)
            .padding(8_w, 16_h)
            .attachTo(this);
    }

private:
    // A covered page is hidden, so a rail that comes into sight lies on the last page.
    void showEvent(QShowEvent*) override
    {
        // For an empty list the index is -1, and value() then returns a default string where
        // operator[] would be out of range.
        const QStringList pages = Navigator::of(this).pageNames();
        route_.set(pages.value(pages.size() - 1));
    }

    Node item(Destination destination, Icons icon)
    {
        return SideMenuItem{{.icon = icon,
                             .label = labelOf(destination),
                             .isActive = [=, this] { return route_() == routeOf(destination); },
                             .badge = NavBadge{destination, 18_r, 10_sp},
                             .onTap = [=, this] { open(destination); }}}
            .visible([=, this] { return isOffered(destination, this); })
            .named(controlNameOf(destination));
    }

    // Other destinations are pushed on top of the current page, so going back returns to it. The
    // selling page replaces the current one instead, and a tap on it while route_ is already
    // Routes::pos does nothing.
    void open(Destination destination)
    {
        if (destination != Destination::pos)
            Navigator::of(this).pushNamed(routeOf(destination));
        else if (route_() != Routes::pos)
            Navigator::of(this).pushReplacementNamed(Routes::pos);
    }

    // Anything but a true answer from the dialog ends here with the session untouched. The logout
    // event is added after fullLogout() has completed, so that call runs while the user is still
    // signed in.
    Action signOut()
    {
        if (co_await LogoutConfirmDialog::show(this) != true)
            co_return;
        co_await BlocScope::of<checkout::NearpayRepository>().fullLogout();
        BlocScope::of<auth::AuthBloc>().add(auth::AuthLogoutRequested{});
    }

    // The name of the last page, as of the latest showEvent(). Being a Var, it makes the items'
    // isActive closures follow it.
    Var<QString> route_;
};

} // namespace

SideMenu::SideMenu()
    : Node(Scroll{new SideMenuNav}
               .decorated({.fill = AppColors::cardColor, .border = AppColors::borderColor, .borderSides = Sides::end})
               .width(96_w)
               .named("sideMenu"))
{}

} // namespace vantrel::shell
