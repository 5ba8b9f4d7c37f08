/*
 * Builds two rows for a table's screen: one offers to free a table whose bill is open but empty,
 * the other says that the bill is loading or could not be read. Their bindings call
 * watchedTables(), so they follow the repository, while the static checks read the repository they
 * are given and track nothing themselves. Neither row keeps state of its own.
 */
#include "features/dine_in/presentation/session/session_notices.h"

#include "features/dine_in/presentation/session/session_parts.h"
#include "features/tables/presentation/table_operations.h"
#include "shared/ui.h"

namespace vantrel::dine_in {

EmptyBillNotice::EmptyBillNotice()
{
    setObjectName("emptyBillNotice");
    Row{Icon{Icons::infoOutlined, 20_sp, AppColors::warning},
        Label{tr("tableEmptyBill"), {.role = TextRole::body, .color = AppColors::titleColor}}.expanded(),
        AppTextButton{{.label = tr("tableFreeIt"),
                       .enabled = [] { return !watchedTables().isActing(); },
                       .color = AppColors::warning,
                       .onPressed = [this] { freeTable(); }}}
            .named("tableFreeIt")}
        .spacing(10)
        .padding(14, 8)
        .decorated({.fill = AppColors::warningBg, .radius = 12})
        .attachTo(this);
}

// An empty order list counts only once it is known to be the server's answer, so a running load or
// a failed read gives false. A missing group id and an empty one are treated alike.
bool EmptyBillNotice::shows(const tables::TablesRepository& tables)
{
    const auto& bill = tables.bill();
    return bill && !bill->currentGroupId.value_or(QString{}).isEmpty() && bill->orders.isEmpty() &&
           !tables.isBillLoading() && !tables.billUnknown();
}

Action EmptyBillNotice::freeTable()
{
    const std::optional<tables::TableSessionEntity> session =
        BlocScope::of<tables::TablesRepository>().currentSession();
    if (!session)
        co_return;
    const bool freed = co_await BlocScope::of<tables::TableOperations>().toggleTableOccupancy(
        this, session->floorId, session->id, session->number, true);
    // On failure the notice stays, and its button can be pressed again once the repository has
    // stopped acting.
    if (freed)
        Navigator::close(this);
}

SessionLoadStatus::SessionLoadStatus()
{
    setObjectName("sessionLoadStatus");
    const auto unknownRow = [] {
        const Node row =
            Row{Icon{Icons::errorOutline, 20_sp, AppColors::warning},
                Label{tr("tableSessionUnknown"), {.role = TextRole::body}}.expanded(),
                AppTextButton{
                    {.label = tr("tryAgain"),
                     .icon = Icons::refresh,
                     .color = AppColors::warning,
                     .onPressed = [] { spawn(BlocScope::of<tables::TablesRepository>().refreshCurrentSession()); }}}
                    .named("sessionTryAgain")}
                .spacing(10)
                .padding(14, 8)
                .decorated({.fill = AppColors::warningBg, .radius = 12});
        // Said at once, for whoever cannot see that the bill is unknown.
        post([widget = QPointer{row.widget()}] {
            // The row may have been replaced by the time the posted call runs; the QPointer is
            // null then and nothing is announced.
            if (widget)
                announce(widget, tr("tableSessionUnknown"));
        });
        return row.named("sessionUnknown");
    };
    const auto loadingRow = [] {
        return Row{Spinner{18, AppColors::accent, 2},
                   Label{tr("loadingFromServer"), {.role = TextRole::caption, .color = AppColors::labelColor}}}
            .spacing(10)
            .justify(Align::center)
            .padding(14, 10)
            .named("sessionLoading");
    };
    // The builders are captured by value because they are locals of this constructor and are
    // needed again whenever the flag flips.
    Keyed{[] { return watchedTables().billUnknown(); },
          [=](bool unknown) -> Node { return unknown ? unknownRow() : loadingRow(); }}
        .attachTo(this);
}

// A bill already held wins: while it is being refreshed this is false, so the old bill can stay in
// view.
bool SessionLoadStatus::pending(const tables::TablesRepository& tables)
{
    return !tables.bill() && (tables.isBillLoading() || tables.billUnknown());
}

} // namespace vantrel::dine_in
