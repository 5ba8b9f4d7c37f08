/*
 * Runs the shifts page: a card on top for the current situation, the history filters, and the
 * history below. top() and history() reduce the state to one case each, and the keyed areas
 * rebuild when that case changes. refresh() is the common way to bring everything up to date: it
 * asks the bloc for the active shift and the history, and the repository for the shift left open
 * on this device. Opening a shift and closing someone else's both end with it.
 */
#include "features/shift/presentation/screens/shift_management_screen.h"

#include "core/auth/roles.h"
#include "features/shift/domain/shift_repository.h"
#include "features/shift/presentation/dialogs/shift_dialogs.h"
#include "features/shift/presentation/gate/shift_start_gate.h"
#include "features/shift/presentation/management/shift_cards.h"
#include "features/shift/presentation/management/shift_history_list.h"
#include "features/shift/presentation/shift_colors.h"
#include "features/shift/presentation/shift_printer.h"
#include "runtime/best_effort.h"
#include "shared/ui.h"

namespace vantrel::shift {

ShiftManagementScreen::ShiftManagementScreen()
{
    const Node reload = barAction(Icons::refresh, tr("refresh"), ShiftColors::bar, [this] { refresh(); });
    Column{AppScreenBar{
               {.title = tr("shifts"), .actions = {reload.named("refresh")}, .fill = Prop<Color>{ShiftColors::bar}}},
           Column{Keyed{[this] { return top(); }, [this](Top which) { return topCard(which); }},
                  ShiftHistoryFilters{filter_,
                                      [this](const QString& filter) {
                                          // The filter must be set first, because refresh() reads
                                          // it through filterStatus().
                                          filter_.set(filter);
                                          refresh();
                                      }},
                  Keyed{[this] { return history(); }, [this](History phase) { return historyArea(phase); }}.expanded()}
               .spacing(14)
               .paddingBy([] { return isPhone() ? Insets{16, 14, 16, 0} : Insets{24, 18, 24, 0}; })
               .upTo(900)
               .expanded()}
        .attachTo(this);
    // Copies the bloc's list into `history_` only when it is a different one. isSharedWith()
    // compares the underlying storage, not the contents, so a state change that leaves the list
    // alone does not disturb the tiles.
    bind(this, [this] {
        const QList<ShiftEntity> shifts = shifts_.state().shifts;
        // Reading `history_` below must not make this binding depend on the value it sets.
        const Untracked untracked;
        if (!shifts.isSharedWith(history_()))
            history_.set(shifts);
    });
    onceShown([this] {
        refresh();
        ShiftStartGate::maybeShow(this);
    });
}

// The user's own active shift goes first: it may also be the one open on the device, and must not
// then be offered for handover.
ShiftManagementScreen::Top ShiftManagementScreen::top() const
{
    if (shifts_.state().activeShift)
        return Top::active;
    return deviceOpen_() ? Top::handover : Top::open;
}

// A failure outranks rows already held, but not while a new load runs. Rows stay visible during a
// reload, so the loading view appears only when there is nothing to show.
ShiftManagementScreen::History ShiftManagementScreen::history() const
{
    const ShiftState& state = shifts_.state();
    if (state.historyFailed && !state.historyLoading)
        return History::failed;
    if (!state.shifts.isEmpty())
        return History::listed;
    return state.historyLoading ? History::loading : History::empty;
}

Node ShiftManagementScreen::topCard(Top which)
{
    if (which == Top::active)
        return new ActiveShiftCard([this] { return shifts_.state().activeShift.value_or(ShiftEntity{}); },
                                   [this] { refresh(); });
    if (which == Top::handover) {
        // Keyed again when another shift is the one left open.
        return Keyed{[this] { return deviceOpen_() ? deviceOpen_()->id : QString{}; },
                     [this](const QString&) -> Node {
                         if (!deviceOpen_())
                             return Node{};
                         // The handler keeps its own copy, so it closes the shift shown on this
                         // card even if `deviceOpen_` has changed since.
                         const ShiftEntity shift = *deviceOpen_();
                         return ShiftHandoverCard{shift, [this, shift] { closeForeignShift(shift); }};
                     }};
    }
    return OpenShiftCta{[this] { openShift(); }};
}

Node ShiftManagementScreen::historyArea(History phase)
{
    const auto centred = [](const QString& key, Color color) {
        return Center{Label{tr(key), {.role = TextRole::body, .color = color}}};
    };
    switch (phase) {
    case History::loading: return AppLoading{};
    case History::failed: return centred("error", AppColors::danger).named("historyError");
    case History::empty: return centred("noTransactions", AppColors::mutedText).named("historyEmpty");
    case History::listed: break;
    }
    // The list receives `history_` itself, so new rows reach it while the phase stays `listed`.
    return ShiftHistoryList{{
        .shifts = history_,
        .canDelete = [this] { return Roles::canDeleteShift(auth_.state().role()); },
        .onOpen =
            [this](const ShiftEntity& shift) {
                Navigator::of(this).pushNamed(Routes::shiftDetail, {{"shiftId", shift.id}});
            },
        .onPrint = [](const ShiftEntity& shift) { spawn(ShiftPrinter::printShiftSettlement(shift)); },
        .onDelete = [this](const ShiftEntity& shift) { deleteShift(shift); },
    }};
}

std::optional<QString> ShiftManagementScreen::filterStatus() const
{
    return filter_() == "all" ? std::nullopt : std::optional{filter_()};
}

// The two requests are only queued; awaiting refresh() waits for the device query, not for the
// history.
Action ShiftManagementScreen::refresh()
{
    const auto user = auth_.state().user;
    shifts_.add(ShiftLoadRequested{user ? user->id : QString{"unknown"}});
    shifts_.add(ShiftHistoryRequested{filterStatus()});
    // Two layers: an empty outer result means the query failed and the old value stays, while an
    // empty inner one means no shift is open and clears the handover card.
    if (const auto open = co_await bestEffort(BlocScope::of<ShiftRepository>().getDeviceOpenShift()))
        deviceOpen_.set(*open);
}

Action ShiftManagementScreen::openShift()
{
    if (co_await showOpenShiftDialog(this) != true)
        co_return;
    // Awaited before leaving, so the device's open shift has been asked for again by the time the
    // page changes.
    co_await refresh();
    Navigator::of(this).backToOrReplace(Routes::pos);
}

// Takes the shift by value, since the coroutine goes on after the list's callback, which only
// lends a reference, has returned.
Action ShiftManagementScreen::deleteShift(ShiftEntity shift)
{
    const auto answer = co_await AppDialog::confirm(this, {.title = tr("deleteShift"),
                                                           .message = tr("deleteShiftConfirm"),
                                                           .icon = Icons::deleteOutline,
                                                           .confirmLabel = tr("delete"),
                                                           .cancelLabel = tr("cancel"),
                                                           .isDestructive = true});
    if (answer != true)
        co_return;
    if (co_await shifts_.request(ShiftDeleteRequested{shift.id, filterStatus()}))
        AppToast::success(this, tr("shiftDeleted"));
    else
        AppToast::error(this, tr("error"));
}

// The close page works on the active shift, so the foreign one is made active first. The push is
// awaited until that page is left; then the user's own shift is loaded again, whether the closing
// went through or was given up.
Action ShiftManagementScreen::closeForeignShift(ShiftEntity shift)
{
    ShiftRepository& repository = BlocScope::of<ShiftRepository>();
    co_await repository.loadShiftAsActive(shift.id);
    co_await Navigator::of(this).pushNamed(Routes::closeShift);
    const auto user = auth_.state().user;
    co_await repository.loadActiveShift(user ? user->id : QString{});
    co_await refresh();
}

} // namespace vantrel::shift
