/*
 * Builds the drawer page from the bloc's state: a bar, a notice for a leftover shift, a banner for
 * unassigned orders, then the balance card or the invitation to open a drawer, with the ledger
 * below. Nothing here changes the drawer itself; the dialogs and the pushed pages do. When one of
 * them succeeds or returns, the page asks the bloc for fresh data through refresh() or leaves
 * through goHome(). The parts read the state through closures rather than keeping copies of it.
 */
#include "features/cash_drawer/presentation/home/cash_drawer_screen.h"

#include "core/auth/access.h"
#include "core/auth/roles.h"
#include "features/cash_drawer/domain/cash_drawer_order_linker.h"
#include "features/cash_drawer/presentation/dialogs/drawer_dialogs.h"
#include "features/cash_drawer/presentation/home/balance_card.h"
#include "features/cash_drawer/presentation/home/ledger_view.h"
#include "features/cash_drawer/presentation/home/legacy_shift_settle_card.h"
#include "features/menu/presentation/branch_bloc.h"
#include "shared/ui.h"

namespace vantrel::cash_drawer {

CashDrawerScreen::CashDrawerScreen()
{
    // Only a load with no drawer at hand takes over the page. A reload over a known drawer leaves
    // the content standing, so scrolling and open cards are not lost.
    const auto firstLoad = [this] { return drawer_.state().isLoading && !drawer_.state().drawer; };
    const auto content = [this] { return Keyed{isMobile, [this](bool phone) { return body(phone); }}; };
    Column{topBar(), When{firstLoad, [] { return AppLoading{}; }, content}.expanded()}.attachTo(this);
    refresh();
}

Node CashDrawerScreen::topBar()
{
    const Node history = AppIconButton{{.icon = Icons::history, .tooltip = tr("drawersHistory"), .onPressed = [this] {
                                            Navigator::of(this).pushNamed(Routes::drawersHistory);
                                        }}};
    const Node shifts = AppIconButton{{.icon = Icons::pointOfSale, .tooltip = tr("shifts"), .onPressed = [this] {
                                           Navigator::of(this).pushNamed(Routes::shifts);
                                       }}};
    const Node reload = AppIconButton{
        {.icon = Icons::refresh, .tooltip = tr("refresh"), .tone = AppIconTone::accent, .onPressed = [this] {
             refresh();
         }}};
    // As the first page it has no way back, and a drawer can turn out to be open: its opening lost the answer.
    const Node goOn = AppTextButton{{.label = tr("continueToWork"), .onPressed = [this] { goHome(); }}};
    const auto isDeadEnd = [this] { return drawer_.state().hasOpenDrawer() && !Navigator::canPop(this); };
    return AppScreenBar{
        {.title = tr("cashDrawer"),
         .titleTrailing =
             StatusBadge{{.label = tr("drawerOpen"), .color = AppColors::success, .showDot = true}}.visible(
                 select(drawer_, &CashDrawerState::hasOpenDrawer)),
         .actions = {
             goOn.visible(isDeadEnd).named("goOn"),
             history.visible([this] { return Roles::canViewAllDrawers(auth_.state().role()); }).named("drawersHistory"),
             shifts
                 .visible([this] {
                     // Not each setup has the shifts route, so the button asks for it before it
                     // can push a name that leads nowhere.
                     return Navigator::of(this).hasRoute(Routes::shifts) &&
                            Roles::canOperateDrawer(auth_.state().role());
                 })
                 .named("openShifts"),
             reload.named("refresh")}}};
}

Node CashDrawerScreen::body(bool phone)
{
    const auto balanceCard = [this, phone] {
        // The card reads the drawer with value(), which throws on an empty optional, so it may be
        // built only in the branch where hasOpenDrawer holds.
        return new CashDrawerBalanceCard(drawer_,
                                         {.newMovement = [this] { newMovement(); },
                                          .closeDrawer = [this] { visit(Routes::closeCashDrawer); },
                                          .attachOrders = [this] { visit(Routes::attachOrders); }},
                                         phone);
    };
    // These parts are common to both layouts. The ledger is added after them, because the layouts
    // differ in what scrolls.
    const Group page =
        Column{
            new LegacyShiftSettleCard([this] { refresh(); }),
            unassignedBanner(),
            When{select(drawer_, &CashDrawerState::hasOpenDrawer), balanceCard, [this] { return noDrawerCard(); }},
        }
            .spacing(14);
    // On the phone the whole page scrolls and the ledger takes its full height. On the desktop the
    // page stands still and the expanded ledger scrolls within the height that is left.
    if (phone)
        return Scroll{page.add(DrawerLedgerPhoneList{drawer_}).padding(16)};
    return page.add(DrawerLedgerList{drawer_}.expanded()).padding(24, 16);
}

Node CashDrawerScreen::unassignedBanner()
{
    // The pill and the visibility both ask the linker through this closure, so the banner never
    // shows a count of 0.
    const auto count = [] { return BlocScope::of<CashDrawerOrderLinker>().unassignedCount(); };
    return Tappable{
        {.decoration = {.fill = AppColors::warningBg, .border = AppColors::warning.withAlpha(0.35), .radius = 14},
         .onTap = [this] { visit(Routes::attachOrders); }},
        Row{Icon{Icons::linkOff, 20_sp, AppColors::warning},
            Label{tr("unassignedOrdersWaiting"), {.weight = 600, .color = AppColors::warning, .maxLines = 2}}
                .expanded(),
            Pill{[count] { return QString::number(count()); }, AppColors::onFill(AppColors::warning),
                 AppColors::warning},
            Icon{Icons::chevronRight, 22_sp, AppColors::warning}}
            .spacing(10)
            .padding(14, 12)}
        .visible([count] { return count() > 0; })
        .named("unassignedOrders");
}

Node CashDrawerScreen::noDrawerCard()
{
    if (!Roles::canOperateDrawer(auth_.state().role()))
        return EmptyState{{Icons::lockOutlined, tr("noOpenDrawer"), tr("askCashierToOpenDrawer")}}.decorated(
            AppDecor::card());
    // A cached state may be out of date about there being no drawer, so opening waits for an
    // answer that is not from the cache.
    const Node open = AppButton{{.label = tr("openDrawer"),
                                 .icon = Icons::lockOpen,
                                 .enabled = [this] { return !drawer_.state().isFromCache; },
                                 .backgroundColor = AppColors::accent,
                                 .onPressed = [this] { openDrawer(); }}};
    return EmptyState{
        {Icons::pointOfSale, tr("noOpenDrawer"), tr("openDrawerHint"), open.minWidth(220).named("openDrawer")}}
        .decorated(AppDecor::card());
}

void CashDrawerScreen::refresh()
{
    // Without the right to see the drawer no event is sent at all, and the bloc keeps the state it
    // has.
    if (!Access::canSeeDrawer(auth_.state().user))
        return;
    // The drawer is asked for by the branch selected at this moment. The ledger request names no
    // page, unlike the one that loads further entries.
    drawer_.add(CashDrawerRequested{BlocScope::of<menu::BranchBloc>().state().selectedBranchId});
    drawer_.add(CashDrawerLedgerRequested{});
}

Action CashDrawerScreen::openDrawer()
{
    // A dialog that is dismissed gives no true, so the page then stays as it was.
    if (co_await showOpenCashDrawerDialog(this) == true)
        goHome();
}

void CashDrawerScreen::goHome()
{
    // The second argument is true when there is no page to go back to. An empty answer means
    // staying here, so the new drawer has to be fetched. Replacing the route may end this page, so
    // nothing may follow it.
    if (const auto home = AppRouter::afterDrawerOpened(auth_.state().role(), !Navigator::canPop(this)))
        Navigator::of(this).pushReplacementNamed(*home);
    else
        refresh();
}

Action CashDrawerScreen::newMovement()
{
    if (co_await showDrawerMovementDialog(this) == true)
        refresh();
}

// The route is taken by value because the coroutine outlives the caller's argument while it is
// suspended. The refresh follows whatever the visited page did, since it gives no result that is
// looked at.
Action CashDrawerScreen::visit(QString route)
{
    co_await Navigator::of(this).pushNamed(route);
    refresh();
}

} // namespace vantrel::cash_drawer
