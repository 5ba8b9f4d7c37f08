/*
 * Builds two strips that lie above the menu: the open drawer's figures and the warning about a
 * menu that failed to load. Both read bloc state inside lambdas, so their texts and visibility
 * follow it. The figures strip also requests the drawer for the selected branch, while the warning
 * leaves the retry to its owner's callback.
 */
#include "features/selling/presentation/pos_strips.h"

#include "core/auth/access.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/cash_drawer/presentation/cash_drawer_bloc.h"
#include "features/menu/presentation/branch_bloc.h"
#include "features/menu/presentation/menu_bloc.h"
#include "shared/ui.h"

namespace vantrel::selling {
namespace {

using cash_drawer::CashDrawerBloc;
using cash_drawer::CashDrawerEntity;

Length stripFont()
{
    return byScreen(12.5_psp, 14_sp, 13_sp);
}

bool seesDrawer()
{
    return Access::canSeeDrawer(BlocScope::of<auth::AuthBloc>().state().user);
}

// With no drawer in the state this gives a default entity, so the labels can read a balance even
// while the strip is hidden.
CashDrawerEntity drawer()
{
    return BlocScope::of<CashDrawerBloc>().state().drawer.value_or(CashDrawerEntity{});
}

Node captioned(Icons icon, Color color, Text caption, const Node& value = {})
{
    return Row{
        Icon{icon, 17, color},
        Label{std::move(caption), {.size = stripFont, .color = AppColors::secondaryText, .maxLines = 1}},
        value,
    }
        .spacing(6);
}

Node totals()
{
    const TextStyle style{.size = stripFont, .weight = 700, .shrinkToFit = true};
    return Row{
        captioned(Icons::paymentsOutlined, AppColors::success, tr("drawerCashLabel"),
                  Label{[] { return money(drawer().balance); }, style}.named("drawerCash")),
        captioned(Icons::creditCard, AppColors::info, tr("drawerNetworkLabel"),
                  Label{[] { return money(drawer().networkBalance); }, style}.named("drawerCard")),
    }
        .spacing(20);
}

Node hiddenTotals()
{
    return captioned(Icons::visibilityOffOutlined, AppColors::labelColor, tr("drawerAmountsHidden"));
}

Node staleMenu(Callback onRetry)
{
    const auto& menu = BlocScope::of<menu::MenuBloc>();
    // Products from an earlier load make this a matter of age; without them the menu failed to
    // load at all.
    const auto message = [&menu] {
        return menu.state().hasLoadedProducts ? tr("menuNotUpToDate") : tr("menuLoadFailed");
    };
    // The button is disabled while the menu loads, which keeps a second tap from starting another
    // fetch. The row itself shows for as long as `readFailed` holds.
    return Row{
        Icon{Icons::syncProblem, 18, AppColors::warning},
        Label{message, {.size = stripFont, .weight = 600, .color = AppColors::warning, .maxLines = 2}}.expanded(),
        AppTextButton{{.label = tr("retry"),
                       .enabled = [&menu] { return !menu.state().isLoading; },
                       .color = AppColors::warning,
                       .fontSize = stripFont,
                       .height = 40,
                       .onPressed = std::move(onRetry)}}
            .named("retryMenu"),
    }
        .spacing(8)
        .padding({14, 0, 6, 0})
        .decorated({.fill = AppColors::warningBg})
        .visible(select(menu, &menu::MenuState::readFailed));
}

} // namespace

// Requests the drawer when a branch is selected and the user may see it, and shows the strip for
// an open drawer. Amounts marked as hidden are replaced by a notice.
FiguresStrip::FiguresStrip()
{
    bind(this, [loadedFor = std::optional<QString>{}]() mutable {
        const std::optional<QString> branchId = BlocScope::of<menu::BranchBloc>().state().selectedBranchId;
        // The exchange comes last on purpose: a branch counts as loaded only once the user may see
        // its drawer. Branches A, A, B cause two requests, and a user who gains access later still
        // causes one for the current branch.
        if (branchId && seesDrawer() && std::exchange(loadedFor, branchId) != branchId)
            BlocScope::of<CashDrawerBloc>().add(cash_drawer::CashDrawerRequested{branchId});
    });

    const Node title = Label{tr("cashDrawer"), {.size = stripFont, .weight = 600, .maxLines = 1}};
    Row{title.visible(isTabletUp), When{[] { return drawer().amountsHidden; }, hiddenTotals, totals}}
        .spacing(20)
        .padding(14, 7)
        .decorated({.fill = AppColors::cardColor, .border = AppColors::borderColor, .borderSides = Sides::bottom})
        .visible([] { return seesDrawer() && drawer().isOpen(); })
        .named("figuresStrip")
        .attachTo(this);
}

StaleMenuStrip::StaleMenuStrip(Callback onRetry) : Node(staleMenu(std::move(onRetry))) {}

} // namespace vantrel::selling
