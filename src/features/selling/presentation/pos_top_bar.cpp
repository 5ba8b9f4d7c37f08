/*
 * Lays out the top bar from a few node builders, in one row or two as the window demands. The
 * search field writes straight into the text owned by the screen, and the refresh button calls the
 * screen's callback. The other tools read blocs and repositories through small helpers called
 * within lambdas, so badges, colours and visibility follow the state. Choosing a branch and
 * sending unsynced sales check their conditions at the tap and may be refused.
 */
#include "features/selling/presentation/pos_top_bar.h"

#include "core/auth/access.h"
#include "core/network/connectivity_monitor.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/cart/domain/held_orders_repository.h"
#include "features/cart/presentation/held_orders_sheet.h"
#include "features/cart/presentation/panel/cart_lock.h"
#include "features/menu/presentation/branch_bloc.h"
#include "features/menu/presentation/branch_selector_dialog.h"
#include "features/shell/presentation/mobile_drawer.h"
#include "features/sync/presentation/sync_bloc.h"
#include "shared/ui.h"

namespace vantrel::selling {
namespace {

Length controlHeight()
{
    return byScreen(42_pd, 48_r, 44_r);
}

// Gives the tools one size and one outer margin, so that those with and without a badge line up.
// Size and icon size set by a caller are overwritten here.
Node tool(const QString& name, AppIconButton::Options options)
{
    options.size = controlHeight;
    options.iconSize = [] { return byScreen(20_psp, 22_sp, 20_sp); };
    // A button with a badge has this margin already.
    const Length margin = options.badgeCount ? 0 : 4;
    return AppIconButton{std::move(options)}.named(name).padding(margin);
}

// A window that is not compact shares its width with the side menu and the cart panel, so it needs
// 1100 for one row: 1000 gives two rows, 1200 gives one. A compact window that is no phone keeps
// one row.
bool needsTwoRows()
{
    return isPhone() || (!isCompact() && screenWidth() < 1100);
}

int heldCount()
{
    const auto& held = BlocScope::of<cart::HeldOrdersRepository>();
    // Ties the caller's binding to the repository's changes; the badge relies on this to count
    // again.
    held.onChanged().track();
    return static_cast<int>(held.orders().size());
}

const sync::SyncState& queue()
{
    return BlocScope::of<sync::SyncBloc>().state();
}

bool isManager()
{
    return Roles::isManagement(BlocScope::of<auth::AuthBloc>().state().role());
}

// "All branches" comes before any selected name. When no name is known, a manager reads an
// invitation to choose, while others, who cannot choose, get an empty text.
QString branchName()
{
    const menu::BranchState& state = BlocScope::of<menu::BranchBloc>().state();
    if (state.allBranches)
        return tr("allBranches");
    const QString name = state.getSelectedBranchName(languageCode());
    return name.isEmpty() && isManager() ? tr("selectBranch")() : name;
}

} // namespace

// Keeps a reference to the caller's search text, not a copy, so typing here is seen by the screen
// at once.
PosTopBar::PosTopBar(Var<QString>& search, Callback onRefresh) : search_(search), onRefresh_(std::move(onRefresh))
{
    When{needsTwoRows, [this] { return twoRows(); }, [this] { return oneRow(); }}
        .padding(8, 6)
        .decorated({.fill = AppColors::cardColor, .border = AppColors::borderColor, .borderSides = Sides::bottom})
        .attachTo(this);
    markAsTopBar(this);
}

Node PosTopBar::oneRow()
{
    // The branch is capped at 220 and the search field takes what is left, so a long branch name
    // cannot squeeze the search.
    return Row{drawerButton(), searchField().expanded(), branchChip().maxWidth(220_w), saleTools(), setUpTools()};
}

Node PosTopBar::twoRows()
{
    return Column{
        Row{drawerButton(), branchChip().expanded(), saleTools()},
        Row{searchField().expanded(), setUpTools()},
    };
}

// The clear button and the field work on the same variable, so clearing also empties what is
// typed. Submitting merely hides the on-screen keyboard, because the search has already followed
// each change of the text.
Node PosTopBar::searchField()
{
    const Node clear = AppIconButton{{.icon = Icons::close,
                                      .tooltip = tr("clearSearch"),
                                      .style = AppIconButtonStyle::ghost,
                                      .size = 34,
                                      .iconSize = 18,
                                      .onPressed = [this] { search_.set({}); }}};
    return TextField{search_,
                     {.name = "search",
                      .hint = tr("searchProducts"),
                      .icon = Icons::search,
                      .trailing = clear.visible([this] { return !search_().isEmpty(); }).named("clearSearch"),
                      .style = {.size = [] { return byScreen(14_psp, 15_sp, 15_sp); }},
                      .height = controlHeight,
                      .fill = AppColors::subtleBg,
                      .onSubmitted = [] { QGuiApplication::inputMethod()->hide(); }}}
        .padding(4);
}

// Shows the branch to everyone, but only management can tap it or sees the arrow.
Node PosTopBar::branchChip()
{
    const TextStyle style{.size = [] { return byScreen(14_psp, 14_sp, 14_sp); }, .weight = 600, .maxLines = 1};
    const Node face =
        Row{
            Icon{Icons::storefrontOutlined, 20},
            Label{branchName, style}.expanded(),
            Icon{Icons::expandMore, 18, AppColors::labelColor}.visible(isManager),
        }
            .spacing(8);
    // The payment check runs at the tap, since a payment may have begun after the chip was built.
    const auto pick = [this] {
        // Another branch empties the cart.
        if (!cart::refusedForPayment(this))
            menu::showBranchSelectorDialog(this);
    };
    const Decoration surface{.fill = AppColors::accentBg, .radius = 12};
    return Tappable{{.label = branchName, .enabled = isManager, .decoration = surface, .onTap = pick},
                    face.padding(12, 0)}
        .height(controlHeight)
        .named("branchChip")
        .padding(4);
}

// Needed in a compact window alone, where the screen leaves out its side menu.
Node PosTopBar::drawerButton()
{
    return tool("openDrawer", {.icon = Icons::menu,
                               .tooltip = tr("navigationMenu"),
                               .onPressed = [this] { shell::MobileDrawer::show(this); }})
        .visible(isCompact);
}

Node PosTopBar::saleTools()
{
    // The badge and the visibility share this count, so the button cannot stand there with a badge
    // of zero.
    const auto unsynced = [] { return queue().unsyncedCount(); };
    return Row{
        tool("unsyncedSales",
             {.icon = [] { return queue().isSyncing ? Icons::sync : Icons::cloudUploadOutlined; },
              .tooltip = tr("ordersAwaitingSync"),
              .tone = [] { return queue().needsAttention() ? AppIconTone::danger : AppIconTone::warning; },
              .style = AppIconButtonStyle::tinted,
              .badgeCount = unsynced,
              .onPressed = [this] { sendUnsyncedSales(); }})
            .visible([unsynced] { return unsynced() > 0; }),
        tool("heldOrders", {.icon = Icons::pauseCircleOutline,
                            .tooltip = tr("heldOrders"),
                            .badgeCount = heldCount,
                            .onPressed = [this] { cart::showHeldOrdersSheet(this, currencySymbol()); }}),
    };
}

Node PosTopBar::setUpTools()
{
    const auto wayTo = [this](const QString& route, const QString& name, Icons icon, Text label) {
        // The route is captured by value because the handler outlives this call.
        const auto open = [this, route] { Navigator::of(this).pushNamed(route); };
        return tool(name, {.icon = icon, .tooltip = std::move(label), .onPressed = open});
    };
    const auto mayInstall = [] { return Access::canInstallApps(BlocScope::of<auth::AuthBloc>().state().user); };
    // Whether the printer route exists is settled when the row is built, while the right to
    // install apps is passed as a function and follows the signed-in user.
    return Row{
        tool("refreshMenu", {.icon = Icons::refresh, .tooltip = tr("refresh"), .onPressed = onRefresh_}),
        wayTo(Routes::printerSettings, "openPrinterSettings", Icons::printOutlined, tr("printerSettings"))
            .visible(Navigator::of(this).hasRoute(Routes::printerSettings)),
        wayTo(Routes::apps, "openApps", Icons::extensionOutlined, tr("appsTitle")).visible(mayInstall),
    };
}

// Checks the connection first, then whether any sale can be retried. The second check matters
// because the badge counts unsynced sales, and those may all be stuck: a request would then send
// nothing, so the user gets a hint instead.
void PosTopBar::sendUnsyncedSales()
{
    if (!BlocScope::of<ConnectivityMonitor>().isOnline())
        return AppToast::warning(this, tr("syncNeedsConnection"));
    if (!queue().hasRetryable())
        return AppToast::warning(this, tr("ordersStuckHint"));
    BlocScope::of<sync::SyncBloc>().add(sync::SyncRequested{});
    AppToast::info(this, tr("syncing"));
}

} // namespace vantrel::selling
