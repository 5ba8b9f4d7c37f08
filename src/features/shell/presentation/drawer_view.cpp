/*
 * Holds what the drawers share: a coloured band, the restaurant and branch names, the
 * branch-change permission and two ways out of the drawer. Names follow the current language.
 */
#include "features/shell/presentation/drawer_view.h"

#include "core/auth/roles.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/menu/presentation/branch_bloc.h"
#include "features/menu/presentation/branch_selector_dialog.h"
#include "shared/ui.h"

namespace vantrel::shell {
namespace {

QString restaurantName()
{
    const auto& restaurant = BlocScope::of<auth::AuthBloc>().state().restaurant;
    return restaurant ? restaurant->getName(languageCode()) : QString{};
}

QString branchName()
{
    return BlocScope::of<menu::BranchBloc>().state().getSelectedBranchName(languageCode());
}

} // namespace

Node DrawerView::band(const Node& content, Color fill)
{
    // The fill is drawn twice. The outer column is rounded at its end corners; the inner one is
    // square, starts one corner radius lower and covers the rounding at the bottom.
    return Column{Gap{cornerRadius}, Column{content}.decorated({.fill = fill})}.decorated(
        {.fill = fill, .radius = cornerRadius, .corners = Sides::end});
}

Node DrawerView::names(Length size, Length branchSize, double branchOpacity)
{
    return Column{
        Label{restaurantName, {.size = size, .weight = 700, .color = AppColors::white, .maxLines = 1}},
        Label{branchName, {.size = branchSize, .color = AppColors::white.withAlpha(branchOpacity), .maxLines = 1}}
            .visible([] { return !branchName().isEmpty(); }),
    }
        .named("drawerNames");
}

bool DrawerView::mayChangeBranch()
{
    return Roles::isManagement(BlocScope::of<auth::AuthBloc>().state().role());
}

void DrawerView::changeBranch()
{
    // Fetched before closing, as the lookup needs this view, which may be gone afterwards; the
    // dialog then opens on the navigator.
    Navigator& navigator = Navigator::of(this);
    close_();
    menu::showBranchSelectorDialog(&navigator);
}

void DrawerView::open(Destination destination)
{
    Navigator& navigator = Navigator::of(this);
    close_();
    // The drawer lies over the selling screen, so for pos closing is enough.
    if (destination != Destination::pos)
        navigator.pushNamed(routeOf(destination));
}

} // namespace vantrel::shell
