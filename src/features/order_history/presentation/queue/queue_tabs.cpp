/*
 * Builds two views of the same offline queue: compact tiles under a summary bar, and detailed
 * cards under a connection card with a button that starts a sync. Both tabs read their rows from
 * the SyncBloc state, key them by local id and pass each row on as a Prop. Text, colours and
 * visibility are mostly given as functions that read the state or the row when called, since a
 * value read once while building would not follow later changes. Delete and retry in both tabs go
 * through the shared functions of queue_rows.
 */
#include "features/order_history/presentation/queue/queue_tabs.h"

#include "core/network/connectivity_monitor.h"
#include "core/utils/dates.h"
#include "features/order_history/presentation/queue/queue_rows.h"
#include "features/sync/domain/sync_repository.h"
#include "features/sync/presentation/sync_bloc.h"
#include "shared/ui.h"

namespace vantrel::order_history {
namespace {

using sync::PendingOrderInfo;
using sync::SyncState;

// Called inside the lambdas below, not ahead of them, so that each evaluation reads the state as
// it is then.
const SyncState& syncState()
{
    return BlocScope::of<sync::SyncBloc>().state();
}

// The wider margin starts at exactly 840: a width of 839 still gets 16.
Length sideMargin(int width)
{
    return width >= 840 ? 24 : 16;
}

// Keys by local id and not by position, so a row keeps its identity when others are added or
// removed before it.
QString rowKey(const PendingOrderInfo& row)
{
    return row.localId;
}

// Returns a function, not a finished colour, so that both the status colour and the light or dark
// theme are looked up again at each evaluation.
Prop<Color> tint(Prop<Color> color)
{
    return [color] { return color().withAlpha(AppColors::isDark() ? 0.16 : 0.10); };
}

// A missing message is read as an empty one, and either hides the whole box, background and
// padding included, not just the text.
Node errorLine(const Prop<PendingOrderInfo>& row)
{
    const Text error = [row] { return row().errorMessage.value_or(QString{}); };
    return Label{error, {.role = TextRole::caption, .color = AppColors::danger, .maxLines = 2}}
        .padding(10, 6)
        .decorated({.fill = AppColors::dangerBg, .radius = 8})
        .visible([error] { return !error().isEmpty(); });
}

// The tile is created before its contents because the buttons capture it as the widget their
// dialogs are opened from.
Node pendingTile(Prop<PendingOrderInfo> row)
{
    auto* tile = new View;
    // Coarser than pendingStatusColor: retries are not considered, so a failed row stays in the
    // danger colour here even after reaching the limit, where the sync card turns to the label
    // colour. An unrecognised status looks like a pending one.
    const auto color = [row] {
        const QString& status = row().status;
        if (status == sync::row_status::synced)
            return AppColors::success;
        if (status == sync::row_status::failed || status == sync::row_status::needsReview)
            return AppColors::danger;
        return AppColors::warning;
    };
    const auto icon = [row] {
        const QString& status = row().status;
        if (status == sync::row_status::synced)
            return Icons::checkCircle;
        if (status == sync::row_status::failed)
            return Icons::error;
        if (status == sync::row_status::needsReview)
            return Icons::helpOutline;
        return Icons::pendingOutlined;
    };
    // Each row has them: their names say which sale they act on.
    const Text title = [row] { return pendingRowTitle(row()); };
    // The row is read when a button is pressed, so the dialog gets its values at that moment, not
    // those from when the tile was built. One visibility rule covers both buttons, so they appear
    // and disappear together.
    const Node actions = Row{AppIconButton{{.icon = Icons::refresh,
                                            .tooltip = actingOn(tr("retry"), title),
                                            .tone = AppIconTone::info,
                                            .style = AppIconButtonStyle::tinted,
                                            .onPressed = [tile, row] { retryPendingRow(tile, row()); }}}
                                 .named("retryRow"),
                             AppIconButton{{.icon = Icons::deleteOutline,
                                            .tooltip = actingOn(tr("delete"), title),
                                            .tone = AppIconTone::danger,
                                            .style = AppIconButtonStyle::tinted,
                                            .onPressed = [tile, row] { deletePendingRow(tile, row()); }}}
                                 .named("deleteRow")}
                             .spacing(8)
                             .visible([row] { return pendingRowActionable(row()); });
    Row{IconTile{{.icon = icon, .size = 44, .color = color, .fill = tint(color), .radius = 12}},
        Column{Label{[row] { return pendingRowTitle(row()); }, {.weight = 700, .maxLines = 1}},
               Row{Icon{Icons::schedule, 14_sp, AppColors::mutedText},
                   Label{[row] { return leftToRight(AppDateUtils::formatDateTime(row().createdAt)); },
                         {.role = TextRole::caption, .color = AppColors::mutedText, .maxLines = 1}},
                   Spacer{}}
                   .spacing(4),
               errorLine(row)}
            .spacing(4)
            .expanded(),
        actions}
        .spacing(12)
        .padding(14)
        .decorated(AppDecor::card(14))
        .attachTo(tile);
    // The name is read once, unlike the labels. That fits rows keyed by the same local id: a
    // different id means a different row.
    return Node{tile}.named("pendingRow_" + row().localId);
}

// Shows the last sync as a date and time, whereas statusCard shows how long ago it was. While a
// sync runs, its label takes the place of the time.
Node summaryBar()
{
    const auto syncing = [] { return syncState().isSyncing; };
    const auto unsynced = [] { return syncState().unsyncedCount(); };
    // Before a first sync there is no time, and the line ends in "-".
    const Text lastSync = [] {
        const auto& last = syncState().lastSyncTime;
        return tr("lastSync")() + ": " +
               (last ? leftToRight(AppDateUtils::formatDateTime(last->toSecsSinceEpoch())) : "-");
    };
    // The icon and the spinner are stacked with opposite conditions, so exactly one shows at a
    // time. Both are sized 40, which keeps the label beside them from shifting when a sync starts
    // or ends.
    return Row{
        Stack{
            IconTile{{.icon = Icons::sync, .size = 40, .color = AppColors::secondaryText, .fill = AppColors::subtleBg}}
                .visible([syncing] { return !syncing(); }),
            Center{Spinner{18, AppColors::info, 2}}
                .size(40)
                .decorated({.fill = AppColors::infoBg, .radius = 10})
                .visible(syncing)},
        Label{[syncing, lastSync] { return syncing() ? tr("syncing")() : lastSync(); },
              {.weight = 600,
               .color = [syncing] { return syncing() ? AppColors::info : AppColors::titleColor; },
               .maxLines = 1}}
            .expanded(),
        StatusBadge{{.label = [unsynced] { return tr("pendingOrders")() + ": " + QString::number(unsynced()); },
                     .color = [unsynced] { return unsynced() == 0 ? AppColors::mutedText : AppColors::warning; },
                     .showDot = true}}
            .named("pendingBadge")}
        .spacing(12)
        .padding(14)
        .decorated(AppDecor::card(14));
}

// Unlike pendingTile, takes its icon, colour and wording from the shared status functions, so a
// row that has used up its retries is told apart from one that merely failed.
Node syncCard(Prop<PendingOrderInfo> row)
{
    auto* card = new View;
    const auto color = [row] { return pendingStatusColor(row()); };
    // Day before month, no year, and only the minutes padded: 3 July at 9:05 becomes "3/7 9:05".
    const Text created = [row] {
        const QDateTime time = AppDateUtils::fromUnix(row().createdAt);
        return QStringLiteral("%1/%2 %3:%4")
            .arg(time.date().day())
            .arg(time.date().month())
            .arg(time.time().hour())
            .arg(time.time().minute(), 2, 10, QChar('0'));
    };
    // Both buttons are made here so that they share size and naming. Their visible labels repeat
    // on every actionable card, so the accessible name adds the title of the row.
    const auto action = [row](Icons icon, Text label, Color color, Callback onTap, const QString& name) {
        // Must stay ahead of the button: `label` is moved from there and could no longer be relied
        // on for the spoken name.
        const Text spoken = actingOn(label, [row] { return pendingRowTitle(row()); });
        return AppTextButton{{.label = std::move(label),
                              .icon = icon,
                              .color = color,
                              .height = 40,
                              .onPressed = onTap,
                              .accessibleName = spoken}}
            .named(name);
    };
    Column{
        Row{IconTile{
                {.icon = [row] { return pendingStatusIcon(row()); }, .size = 36, .color = color, .fill = tint(color)}},
            Label{[row] { return pendingRowTitle(row()); }, {.weight = 700, .maxLines = 1}}.expanded(),
            StatusBadge{{.label = [row] { return pendingStatusText(row())(); }, .color = color, .showDot = true}}}
            .spacing(10),
        Wrap{Row{Icon{Icons::schedule, 14_sp, AppColors::mutedText},
                 Label{[created] { return leftToRight(created()); },
                       {.role = TextRole::caption, .color = AppColors::mutedText}}}
                 .spacing(4),
             Row{Icon{Icons::refresh, 14_sp, AppColors::mutedText},
                 Label{[row] { return tr("retries")() + ": " + QString::number(row().retryCount); },
                       {.role = TextRole::caption, .color = AppColors::mutedText}}}
                 .spacing(4)}
            .spacing(16, 4),
        errorLine(row),
        Row{Spacer{},
            action(
                Icons::deleteOutline, tr("delete"), AppColors::danger, [card, row] { deletePendingRow(card, row()); },
                "deleteRow"),
            action(
                Icons::replay, tr("retry"), AppColors::accent, [card, row] { retryPendingRow(card, row()); },
                "retryRow")}
            .spacing(8)
            .visible([row] { return pendingRowActionable(row()); })}
        .spacing(8)
        .padding(14)
        .decorated(AppDecor::card(14))
        .attachTo(card);
    // As in pendingTile, the name is fixed when the card is built and relies on the local id being
    // the row's key.
    return Node{card}.named("syncRow_" + row().localId);
}

Node statusCard()
{
    const auto online = [] { return BlocScope::of<ConnectivityMonitor>().isOnline(); };
    const auto syncing = [] { return syncState().isSyncing; };
    const auto unsynced = [] { return syncState().unsyncedCount(); };
    const auto connection = [online] { return online() ? AppColors::success : AppColors::danger; };
    // The age is worked out against the current time at each evaluation; without a recorded sync
    // the label says "never".
    const Text lastSync = [] {
        const auto& last = syncState().lastSyncTime;
        return last ? formatSyncTime(*last, now()) : tr("never")();
    };
    // The sync button needs both no running sync and at least one retryable row. A badge above
    // zero therefore does not imply an enabled button: if none of the unsynced rows can be
    // retried, it stays disabled. The connection state colours the dot and its label but has no
    // part in that condition.
    return Column{
        Row{Box{{.fill = connection, .radius = fullyRounded}}.size(10),
            Label{[online] { return tr(online() ? "online" : "offline")(); }, {.weight = 700, .color = connection}}
                .named("connectionState"),
            Spacer{},
            Row{Spinner{14, AppColors::info, 2},
                Label{tr("syncing"), {.role = TextRole::caption, .color = AppColors::info}}}
                .spacing(6)
                .visible(syncing)}
            .spacing(8),
        Divider{},
        Row{Icon{Icons::schedule, 16_sp, AppColors::labelColor},
            Label{tr("lastSync"), {.color = AppColors::labelColor, .maxLines = 1}},
            Label{lastSync, {.weight = 600, .align = Align::end, .maxLines = 1}}.expanded().named("lastSyncTime")}
            .spacing(8),
        Row{Icon{Icons::queue, 16_sp, AppColors::labelColor},
            Label{tr("pendingOrders"), {.color = AppColors::labelColor}}.expanded(),
            StatusBadge{{.label = [unsynced] { return QString::number(unsynced()); },
                         .color = [unsynced] { return unsynced() == 0 ? AppColors::success : AppColors::warning; }}}
                .named("unsyncedBadge")}
            .spacing(8),
        AppButton{{.label = [syncing] { return tr(syncing() ? "syncing" : "syncNow")(); },
                   .icon = Icons::sync,
                   .enabled = [syncing] { return !syncing() && syncState().hasRetryable(); },
                   .isLoading = syncing,
                   .height = 48,
                   .onPressed = [] { spawn(BlocScope::of<sync::SyncRepository>().syncPendingOrders()); }}}
            .named("syncNow"),
    }
        .spacing(12)
        .padding(16)
        .decorated(AppDecor::card(16));
}

} // namespace

// The bar stays on top whether or not there are rows; the empty state only fills the place of the
// list.
PendingOrdersTab::PendingOrdersTab()
{
    // The rows are not filtered by status, so a synced one still in the state is listed too,
    // without buttons, while the badge takes its number from unsyncedCount().
    const auto rows = [] { return syncState().pendingOrders; };
    const auto hasRows = [] { return !syncState().pendingOrders.isEmpty(); };
    // The tab is itself a Node and is filled by assigning to that base. It has no fields of its
    // own and its lambdas do not capture `this`, so nothing is lost when it is passed on as a
    // plain Node.
    Node::operator=(Scroll{
        Column{summaryBar(),
               When{[hasRows] { return !hasRows(); }, EmptyState{{.icon = Icons::cloudDone, .title = tr("noOrders")}}},
               Column{}.each(rows, rowKey, pendingTile).spacing(10)}
            .spacing(12)
            .paddingBy([] {
                // Worked out inside the function so that the margin follows the screen width
                // instead of staying at its first value.
                const Length side = sideMargin(screenWidth());
                return Insets{side, 16, side, 24};
            })}.named("pendingOrdersTab"));
}

// Lists the same rows in the same order as PendingOrdersTab; a change to how rows are chosen or
// keyed belongs in both.
SyncStatusTab::SyncStatusTab()
{
    const auto rows = [] { return syncState().pendingOrders; };
    const auto hasRows = [] { return !syncState().pendingOrders.isEmpty(); };
    Node::operator=(Scroll{
        Column{statusCard(),
               When{[hasRows] { return !hasRows(); },
                    EmptyState{{.icon = Icons::cloudDone, .title = tr("allSynced"), .message = tr("noOrdersPending")}}},
               Column{}.each(rows, rowKey, syncCard).spacing(10)}
            .spacing(12)
            .paddingBy([] {
                // Uses the same margins as the pending tab, so the content does not jump sideways
                // when switching between them.
                const Length side = sideMargin(screenWidth());
                return Insets{side, 16, side, 24};
            })}.named("syncStatusTab"));
}

} // namespace vantrel::order_history
