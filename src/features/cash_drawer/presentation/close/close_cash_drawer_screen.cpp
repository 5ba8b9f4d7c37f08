/*
 * Leads the user through the close: clear what blocks it, count the cash, then add notes and
 * confirm. The steps read the blockers, the count and the busy flags from shared Vars, so numbers,
 * badges and buttons follow each change. Blockers are read when the screen opens, on request,
 * after a visit to another screen, when a sync ends, and once more right before the close. Only
 * then does confirmAndClose ask the user, send the request through the bloc and, if a drawer was
 * closed, have the settlement printed.
 */
#include "features/cash_drawer/presentation/close/close_cash_drawer_screen.h"

#include "core/network/connectivity_monitor.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/cash_drawer/presentation/cash_drawer_printer.h"
#include "features/cash_drawer/presentation/close/close_block_card.h"
#include "features/cash_drawer/presentation/close/close_steps.h"
#include "features/shift/domain/closing_notes.h"
#include "features/shift/presentation/count/denomination_count_dialog.h"
#include "runtime/best_effort.h"
#include "shared/ui.h"
#include "shared/widgets/slow_operation_hint.h"

namespace vantrel::cash_drawer {
namespace {

// Totals and balances are doubles, so anything below this amount is treated as zero instead of
// being compared with 0 exactly.
constexpr double oneHalala = 0.01;

AppDialog::Question closeQuestion(const CashDrawerEntity& drawer, const DrawerCloseBlockers& blockers, bool emptyCount)
{
    Text message = tr("closeShiftWarning");
    if (emptyCount)
        message = tr(drawer.amountsHidden ? "emptyCountConfirmMessageBlind" : "emptyCountConfirmMessage");
    // What the check could not read is added to either message, so that the user decides knowing
    // that tables or orders were not looked at.
    if (blockers.tablesUnchecked)
        message = message + "\n\n" + tr("tablesNotCheckedWarning");
    if (blockers.ordersUnchecked)
        message = message + "\n\n" + tr("ordersNotCheckedWarning");
    return {.title = tr(emptyCount ? "emptyCountConfirmTitle" : "closeShiftConfirm"),
            .message = message,
            .icon = emptyCount ? Icons::moneyOff : Icons::lockClock,
            .confirmLabel = tr("yes"),
            .cancelLabel = tr("no"),
            .isDestructive = true};
}

/// Apart from the screen: a drawer that was closed gets its settlement even when the user has gone back.
Task<CashDrawerState> closeAndPrint(CashDrawerBloc* drawer, CashDrawerCloseRequested request)
{
    const CashDrawerState answer = co_await drawer->request(request);
    // Spawned and not awaited, so a slow printer does not hold back the answer. printSettlement
    // takes the drawer by value and keeps its copy after this frame has gone. A failed close has
    // no lastClosed and prints nothing.
    if (answer.lastClosed)
        spawn(CashDrawerPrinter::printSettlement(*answer.lastClosed));
    co_return answer;
}

} // namespace

CloseCashDrawerScreen::CloseCashDrawerScreen()
{
    const auto content = [this] {
        // Both conditions count: without blockers there is no check step, and the left half of a
        // wide screen would stay empty.
        const auto sideBySide = [this] { return isBlocked() && screenWidth() >= 1000; };
        return Scroll{
            Column{shift::CashierInstructionsBanner{}, Keyed{sideBySide, [this](bool wide) { return steps(wide); }}}
                .spacing(18)
                .paddingBy([] { return isMobile() ? Insets::all(16) : Insets{24, 20_h, 24, 24}; })};
    };
    const auto noDrawer = [] { return EmptyState{{.icon = Icons::pointOfSale, .title = tr("noOpenDrawer")}}; };
    Column{AppScreenBar{{.title = tr("closeDrawer")}},
           When{[this] { return drawer_.state().drawer.has_value(); }, content, noDrawer}.expanded()}
        .attachTo(this);

    queue_.changes().listen(this, [this] { onSyncChanged(); });
    // Not awaited, so the user can start counting before the answer is there; confirmAndClose
    // checks again anyway.
    recheckBlockers();
}

Node CloseCashDrawerScreen::steps(bool sideBySide)
{
    const Node rest = Column{countStep(), finishStep()}.spacing(24);
    if (sideBySide)
        return Row{checkStep().expanded(), rest.expanded()}.spacing(24).align(Align::start);
    return Column{checkStep(), rest}.spacing(24);
}

Node CloseCashDrawerScreen::checkStep()
{
    const auto step = [this](const DrawerCloseBlockers& blockers) -> Node {
        // Without blockers the whole step is left out, and countStep and finishStep move up from 2
        // and 3 to 1 and 2.
        if (!blockers.isBlocked())
            return {};
        // A route that is not registered leaves its action null, and the card then lists that
        // blocker without a button.
        const bool hasOrdersScreen = Navigator::of(this).hasRoute(Routes::orders);
        const bool hasTablesScreen = Navigator::of(this).hasRoute(Routes::tables);
        const DrawerCloseBlockCard card{
            {.blockers = blockers,
             .checking = checking_,
             .syncing = syncing_,
             .offline = [] { return !BlocScope::of<ConnectivityMonitor>().isOnline(); },
             .attachOrders = [this] { visit(Routes::attachOrders); },
             .syncNow = [this] { syncNow(); },
             .openPendingOrders = hasOrdersScreen ? Callback{[this] { visit(Routes::orders); }} : nullptr,
             .openTables = hasTablesScreen ? Callback{[this] { visit(Routes::tables); }} : nullptr,
             .recheck = [this] { recheckBlockers(); }}};
        return Step{1, tr("closeStepCheck"), AppColors::warning, {}, card};
    };
    return Keyed{[this] { return blockers_(); }, step};
}

Node CloseCashDrawerScreen::countStep()
{
    const Node badge =
        When{[this] { return count_().has_value(); },
             [] { return StatusBadge{{.label = tr("countDone"), .color = AppColors::success, .icon = Icons::check}}; },
             [] { return StatusBadge{{.label = tr("closeStepNotStarted"), .color = AppColors::mutedText}}; }};
    return Step{[this] { return isBlocked() ? 2 : 1; }, tr("closeStepCount"),
                [this] { return count_() ? AppColors::success : AppColors::iconColor; }, badge,
                shift::DenominationCountCard{count_, [this] { count(); }}};
}

Node CloseCashDrawerScreen::finishStep()
{
    const Node locked =
        StatusBadge{{.label = tr("closeStepLocked"), .color = AppColors::mutedText, .icon = Icons::lockOutlined}};
    // isUnlocked is also false while the close is running, hence the separate test of closing_:
    // the badge is meant for a missing count or a blocker, not for a request under way.
    return Step{[this] { return isBlocked() ? 3 : 2; }, tr("closeStepFinish"),
                [this] { return isUnlocked() ? AppColors::iconColor : AppColors::mutedText; },
                locked.visible([this] { return !isUnlocked() && !closing_(); }), finishCard()};
}

Node CloseCashDrawerScreen::finishCard()
{
    const Text notesLabel = tr("closingNotes") + " " + tr("optional");
    const TextStyle hint{.role = TextRole::caption, .color = AppColors::mutedText, .align = Align::center};
    return Column{
        Label{notesLabel, {.role = TextRole::label}},
        TextField{notes_,
                  {.name = "notes", .label = notesLabel, .hint = tr("closingNotesHint"), .style = {}, .lines = 3}},
        Column{AppButton{{.label = tr("closeDrawer"),
                          .icon = Icons::lockOutlined,
                          .enabled = [this] { return isUnlocked(); },
                          .isLoading = closing_,
                          .height = 52_h,
                          .backgroundColor = AppColors::danger,
                          .onPressed = [this] { confirmAndClose(); }}}
                   .named("confirmClose"),
               new SlowOperationHint(closing_)},
        iconAndLabel(Icons::infoOutlined, 14_sp, 6, tr("closeDrawerLockedHint"), hint).visible([this] {
            return !isUnlocked() && !closing_();
        }),
        Label{localName("سيتم طباعة تقرير التسوية تلقائياً بعد الإغلاق.",
                        "The settlement receipt prints automatically after closing."),
              hint},
    }
        .spacing(8)
        .padding(16)
        .decorated(AppDecor::card());
}

Action CloseCashDrawerScreen::recheckBlockers()
{
    // Raised before the guard, so a call that comes during a running check is not lost: it returns
    // below, and the loop reads once more. Three such calls during one read still cause a single
    // further read.
    recheckQueued_ = true;
    if (!checking_.set(true))
        co_return;
    // The flag is cleared before the read starts, not after it, so that a request made during the
    // read raises it again.
    while (std::exchange(recheckQueued_, false))
        blockers_.set(co_await BlocScope::of<CheckDrawerCloseBlockersUseCase>().call());
    checking_.set(false);
}

Action CloseCashDrawerScreen::syncNow()
{
    if (!syncing_.set(true))
        co_return;
    // The call that follows takes syncing_ back from the queue's own state, so the button does not
    // depend on the queue announcing the end.
    co_await bestEffort("Sending the offline queue", queue_.syncPendingOrders());
    onSyncChanged();
}

void CloseCashDrawerScreen::onSyncChanged()
{
    // Passes only when a sync has just ended: set() tells whether the value changed, and
    // syncing_() is then false. If the queue's signal has already handled the end, the call from
    // syncNow finds no change and causes no second check.
    if (syncing_.set(queue_.isSyncing()) && !syncing_())
        recheckBlockers();
}

Action CloseCashDrawerScreen::visit(QString route)
{
    // The visited screen may have settled a blocker, so the check waits for the user's return.
    co_await Navigator::of(this).pushNamed(route);
    recheckBlockers();
}

Action CloseCashDrawerScreen::count()
{
    // Dismissing a recount gives nothing and keeps the earlier count.
    if (const auto counted = co_await shift::showDenominationCountDialog(this))
        count_.set(counted);
}

Action CloseCashDrawerScreen::confirmAndClose()
{
    if (!count_()) {
        AppToast::warning(this, tr("mustCountFirst"));
        co_return;
    }
    // Serves as the lock against a second tap. Each way out below has to release it, or the button
    // would stay in its loading state.
    if (!closing_.set(true))
        co_return;
    const CashDrawerEntity drawer = drawer_.state().drawer.value();
    // A copy, because the discrepancy is written into it below, and count_ should keep what the
    // dialog gave.
    DenominationCountResult counted = *count_();

    // The blockers on screen may be out of date by now. A new finding goes into blockers_, which
    // brings the check step back while the count is kept.
    const DrawerCloseBlockers blockers = co_await BlocScope::of<CheckDrawerCloseBlockersUseCase>().call();
    if (blockers.isBlocked()) {
        blockers_.set(blockers);
        closing_.set(false);
        AppToast::warning(this, tr("closeBlockedTitle"));
        co_return;
    }

    // A count of 0 against a balance of 250 asks the stronger question, against a balance of 0 the
    // usual one. With hidden amounts a zero count asks it in any case, since a test of the balance
    // would give away whether there is one.
    const bool emptyCount = counted.total() < oneHalala && (drawer.amountsHidden || drawer.balance >= oneHalala);
    if (co_await AppDialog::confirm(this, closeQuestion(drawer, blockers, emptyCount)) != true) {
        closing_.set(false);
        co_return;
    }

    // Has to come before toJson below, which puts the count into the notes. Counting 480 against a
    // balance of 500 gives -20; with hidden amounts the discrepancy is left as the dialog returned
    // it.
    if (!drawer.amountsHidden)
        counted.discrepancy = counted.total() - drawer.balance;
    const auto user = BlocScope::of<auth::AuthBloc>().state().user;
    const QString notes = shift::composeClosingNotes({.typed = notes_(),
                                                      .count = counted.toJson(),
                                                      .emptyConfirmed = emptyCount,
                                                      .closedBy = user ? user->username : QString{}});
    const CashDrawerState answer = co_await closeAndPrint(&drawer_, {counted.total(), notes});
    closing_.set(false);
    // The screen stays open with the count and the notes in place, so the user can try again.
    if (!answer.lastClosed) {
        AppToast::error(this, answer.error.value_or(tr("error")));
        co_return;
    }
    AppToast::success(this, tr("shiftClosedSuccess"));
    Navigator::close(this);
}

} // namespace vantrel::cash_drawer
