/*
 * Builds the card that explains why the drawer cannot be closed yet. blockersOf turns the findings
 * into a ranked list, and buildCard skips the entries with a count of zero and puts a row for each
 * of the others between header and footer. Checking, syncing and offline are read through
 * functions, so the buttons follow them, while the counts are fixed when the card is built.
 */
#include "features/cash_drawer/presentation/close/close_block_card.h"

#include "shared/ui.h"

namespace vantrel::cash_drawer {
namespace {

using Options = DrawerCloseBlockCard::Options;

constexpr qsizetype mostNamedTables = 4;

// Without an action there is no way out, and countRow adds no button; a default WayOut therefore
// means text only.
struct WayOut {
    Icons icon = Icons::none;
    Text label;
    Prop<bool> enabled;
    Callback action;
};

// One possible reason for the block. A count of zero means that it does not apply; name serves
// only to name the row's widget, as in "blocker_tables".
struct Blocker {
    QString name;
    Icons icon;
    Text label;
    qsizetype count;
    Color color;
    Node extra;
    WayOut wayOut;
};

Node tableChips(const QList<UnpaidTable>& tables)
{
    return Keyed{[tables] { return tableNames(tables); },
                 [](const QStringList& names) {
                     const Group chips = Wrap{}.spacing(6);
                     for (const QString& name : names)
                         chips.add(Pill{name, AppColors::secondaryText, AppColors::divider});
                     return chips;
                 }};
}

/// In the order of their importance.
std::vector<Blocker> blockersOf(const Options& card)
{
    const DrawerCloseBlockers& found = card.blockers;
    // The lambdas here copy what they need out of the options, because the buttons outlive this
    // call and card is only a reference.
    const auto idle = [checking = card.checking] { return !checking(); };
    // Stuck orders are taken as part of the unsynced ones: with 3 unsynced and 1 stuck a sync
    // still has two to send, with 3 and 3 it has none, and the row then offers neither the sync
    // button nor the connection hint.
    const bool canSync = found.stuck < found.unsynced;
    const TextStyle hint{.size = 12.5_sp, .color = AppColors::mutedText};
    const WayOut sync{Icons::sync, [card] { return tr(card.syncing() ? "syncing" : "syncNow"); },
                      [card] { return !card.checking() && !card.offline() && !card.syncing(); }, card.syncNow};
    return {
        {"unassigned",
         Icons::receiptLongOutlined,
         tr("unassignedOrdersWaiting"),
         found.unassigned,
         AppColors::warning,
         {},
         {Icons::link, tr("attachOrders"), idle, card.attachOrders}},
        {"tables",
         Icons::tableRestaurantOutlined,
         tr("unpaidTablesWaiting"),
         found.unpaidTables.size(),
         AppColors::warning,
         tableChips(found.unpaidTables),
         {Icons::tableRestaurantOutlined, tr("openTablesToPay"), idle, card.openTables}},
        {"unsynced", Icons::cloudUploadOutlined, tr("ordersAwaitingSync"), found.unsynced, AppColors::warning,
         Row{Icon{Icons::wifiOff, 15_sp, AppColors::mutedText}, Label{tr("syncNeedsConnection"), hint}}
             .spacing(6)
             .visible([offline = card.offline, canSync] { return canSync && offline(); }),
         canSync ? sync : WayOut{}},
        {"stuck",
         Icons::errorOutline,
         tr("ordersStuckInQueue"),
         found.stuck,
         AppColors::danger,
         Label{tr("ordersStuckHint"), hint},
         {Icons::pendingActions, tr("pendingOrders"), idle, card.openPendingOrders}},
    };
}

Node countRow(const Blocker& blocker, bool primary)
{
    const Color tint = blocker.color.withAlpha(0.12);
    const Group row = Row{IconTile{{.icon = blocker.icon, .color = blocker.color, .fill = tint}},
                          Column{Row{Label{blocker.label, {.weight = 700, .maxLines = 2}},
                                     Pill{QString::number(blocker.count), blocker.color, tint}.named("count")}
                                     .spacing(8),
                                 blocker.extra}
                              .spacing(4)
                              .expanded()}
                          .spacing(12);
    const WayOut& way = blocker.wayOut;
    // A function instead of a finished button, because two places use it: the end of the row from
    // tablet width up, and below the row on a phone.
    const auto button = [way, primary] {
        return AppButton{{.label = way.label,
                          .icon = way.icon,
                          .enabled = way.enabled,
                          .height = 44_h,
                          .backgroundColor = AppColors::iconColor,
                          .isOutlined = !primary,
                          .onPressed = way.action}}
            .named("wayOut");
    };
    const Group whole = Column{row}.spacing(10);
    if (way.action) {
        row.add(When{isTabletUp, button});
        whole.add(When{isPhone, button});
    }
    return whole.padding(16, 12).named("blocker_" + blocker.name);
}

Node header(const DrawerCloseBlockers& found)
{
    // One unsynced order beside three unpaid tables is enough for the general text and icon; the
    // wording about tables needs both of these counts at zero.
    const bool onlyTables = found.unsynced == 0 && found.unassigned == 0;
    return Row{
        IconTile{{.icon = onlyTables ? Icons::tableRestaurantOutlined : Icons::linkOff,
                  .color = AppColors::warning,
                  .fill = AppColors::cardColor}},
        TitledText{tr("closeBlockedTitle"), tr(onlyTables ? "closeBlockedTablesExplainer" : "closeBlockedExplainer")}
            .expanded()}
        .spacing(12)
        .padding(16, 12)
        .decorated({.fill = AppColors::warningBg, .radius = 16, .corners = Sides::top});
}

Node footer(const Options& card)
{
    // While a check runs, the button is disabled and its icon gives way to the spinner beside it.
    return Row{Label{tr("closeBlockedRecheckHint"), {.size = 12.5_sp, .color = AppColors::mutedText}}.expanded(),
               Spinner{16}.visible(card.checking),
               AppTextButton{{.label = tr("recheckBlockers"),
                              .icon = [checking = card.checking] { return checking() ? Icons::none : Icons::refresh; },
                              .enabled = [checking = card.checking] { return !checking(); },
                              .onPressed = card.recheck}}
                   .named("recheck")}
        .spacing(8)
        .padding(16, 6);
}

Node buildCard(const Options& card)
{
    const Group rows = Column{header(card.blockers)};
    bool primaryTaken = false;
    for (const Blocker& blocker : blockersOf(card)) {
        if (blocker.count == 0)
            continue;
        rows.add(countRow(blocker, !primaryTaken)).add(Divider{AppColors::divider});
        // A row without an action does not use up the filled button. If 2 unsynced orders are all
        // stuck, their row has no button, and the filled one goes to the stuck row below, provided
        // that openPendingOrders is set.
        primaryTaken = primaryTaken || blocker.wayOut.action;
    }
    return rows.add(footer(card))
        .decorated({.fill = AppColors::cardColor, .border = AppColors::warning.withAlpha(0.35), .radius = 16});
}

} // namespace

DrawerCloseBlockCard::DrawerCloseBlockCard(const Options& options) : Node(buildCard(options)) {}

QStringList tableNames(const QList<UnpaidTable>& tables)
{
    // An absent number gives an empty part, so that the bare word "table" or "floor" is never
    // shown without its number.
    const auto numbered = [](const QString& word, const std::optional<QString>& number) {
        return number ? word + ' ' + *number : QString{};
    };
    QStringList names;
    for (const UnpaidTable& table : tables.mid(0, mostNamedTables))
        names.append(dotted({numbered(tr("table"), table.tableNumber), numbered(tr("floor"), table.floorNumber)}));
    // Tables with neither number leave an empty name, which would otherwise become a blank chip.
    names.removeAll(QString{});
    // Six tables give the names of the first four and then "+2"; with four or fewer nothing is
    // appended.
    if (tables.size() > mostNamedTables)
        names.append('+' + QString::number(tables.size() - mostNamedTables));
    return names;
}

} // namespace vantrel::cash_drawer
