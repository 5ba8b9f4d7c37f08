/*
 * Builds what surrounds a report: the PDF button, the listener that acts on its outcome, two
 * warning banners and the button that explains the counting. The PDF button and the listener never
 * call each other: a tap adds an event to the bloc, and the listener answers the `exportStatus`
 * that comes back. The banners read their data live from a bloc and hide themselves when there is
 * nothing to warn about. Only the fold of the auto-counted banner is held in a widget.
 */
#include "features/reports/presentation/page/report_banners.h"

#include "core/network/error_mapper.h"
#include "features/sync/presentation/sync_bloc.h"
#include "platform/file_opener.h"
#include "shared/ui.h"

namespace vantrel::reports {

// For 2 orders the text ends in "(2)" plus U+200F. A closing bracket has no direction of its own,
// so at the end of a line it follows its surroundings; the invisible mark after it keeps it with
// the right-to-left text.
Text unsyncedText(int count)
{
    return tr("reportUnsyncedOrders") + " (" + QString::number(count) + ")\u200F";
}

ReportExportButton::ReportExportButton(ReportsBloc& bloc, bool compact)
{
    // Narrowed to one flag, so that a new state which leaves the export alone does not touch the
    // button.
    const Prop<bool> running =
        distinct<bool>(this, [&bloc] { return bloc.state().exportStatus == ReportExportStatus::running; });
    const Prop<bool> shown = distinct<bool>(this, [&bloc] { return bloc.state().hasSelectedReport(); });
    // Shared by both forms of the button. It reads `running` at the moment of the tap, so a second
    // tap during an export adds no second event, even if it arrives before the button has changed
    // its look.
    const auto request = [&bloc, running] {
        if (!running())
            bloc.add(ReportExportRequested{});
    };
    Node content;
    if (compact) {
        // The whole icon button is swapped for a spinner here: the busy form has no tap handler at
        // all. The box of 44 around the spinner of 18 gives the tooltip a larger area to be
        // hovered.
        content = Keyed{running, [request](bool busy) -> Node {
                            if (busy)
                                return Center{Spinner{18}}.size(44_r).tooltip(tr("reportExporting"));
                            return AppIconButton{{.icon = Icons::download,
                                                  .tooltip = tr("reportExportPdf"),
                                                  .tone = AppIconTone::accent,
                                                  .style = AppIconButtonStyle::tinted,
                                                  .onPressed = request}}
                                .named("reportExportIcon");
                        }};
    } else {
        // Only the icon is rebuilt when the export starts or ends. The label reads `running`
        // itself, so its text changes within the same row.
        const Node inside =
            Row{Keyed{running,
                      [](bool busy) -> Node {
                          return busy ? Node{Spinner{16}} : Node{Icon{Icons::pictureAsPdfOutlined, 18_sp}};
                      }},
                Label{[running] { return running() ? QString{tr("reportExporting")} : QString{tr("reportExportPdf")}; },
                      {.size = 13_sp, .weight = 600, .color = AppColors::iconColor}}}
                .spacing(8)
                .padding(14, 0)
                .height(40_r);
        // The label given to `Tappable` stays "reportExportPdf" during an export, while the
        // visible one inside changes to "reportExporting". `enabled` is the plain opposite of
        // `running`, so the pill can be tapped again after a success and after a failure alike.
        content =
            Tappable{{.label = tr("reportExportPdf"),
                      .enabled = [running] { return !running(); },
                      .decoration = {.fill = Motion::blend(running, AppColors::accentBg, AppColors::subtleBg, 200),
                                     .border = AppColors::iconColor.withAlpha(0.3),
                                     .radius = 20},
                      .onTap = request},
                     inside}
                .named("reportExportPill");
    }
    setObjectName("reportExport");
    // The button is built even when no report can be exported and is merely hidden then, so it
    // appears as soon as `hasSelectedReport` turns true.
    content.visible(shown).attachTo(this);
}

// `last_` starts from the current status, so an export that was already finished when the listener
// was made is not taken for a new one. The page is its QObject parent and deletes it.
ReportExportListener::ReportExportListener(ReportsBloc& bloc, QWidget* page)
    : QObject(page), page_(page), last_(bloc.state().exportStatus)
{
    bloc.stream().listen(this, [this](const ReportsState& state) {
        // Acts on a change of status, not on each state. With ready, ready, running, ready the
        // file is opened at the first and the last: the second may only be a new filter or report
        // while the old result is still in the state.
        if (state.exportStatus == last_)
            return;
        last_ = state.exportStatus;
        // A ready state without a path shows nothing. A failure shows the error of the result if
        // it has one, else the general text. `vantrel::tr` is spelled out because a plain `tr` in
        // a QObject class would find `QObject::tr`.
        if (state.exportStatus == ReportExportStatus::ready && state.exportResult && state.exportResult->path)
            open(*state.exportResult->path);
        else if (state.exportStatus == ReportExportStatus::failed)
            AppToast::error(page_, state.exportResult && state.exportResult->error
                                       ? *state.exportResult->error
                                       : QString{vantrel::tr("reportExportFailed")});
    });
}

// The path is taken by value because this is a coroutine: its own copy lives in the frame across
// the wait, while the state it came from may be replaced meanwhile.
Action ReportExportListener::open(QString path)
{
    // The wait lies inside the `try`, so an error thrown after the coroutine resumes is caught
    // here too.
    try {
        co_await openOrShareFile(path);
    } catch (const std::exception& error) {
        // Neither opened nor shared: say so rather than fail silently.
        AppToast::error(page_, ErrorMapper::friendly(error));
    }
}

ReportsUnsyncedBanner::ReportsUnsyncedBanner()
{
    // The bloc is looked up at each read rather than captured once, so a `SyncBloc` has to be in
    // scope wherever the banner is placed. Text and visibility share this one source: at 0 the
    // banner is hidden, from 1 on it shows the number.
    const auto count = [] { return BlocScope::of<sync::SyncBloc>().state().unsyncedCount(); };
    Node::operator=(Row{Icon{Icons::cloudOff, 18_sp, AppColors::warning},
                        Label{[count] { return QString{unsyncedText(count())}; },
                              {.size = 13_sp, .weight = 600, .color = AppColors::warning}}
                            .expanded()}
                        .spacing(8)
                        .padding(16, 10)
                        .decorated({.fill = AppColors::warningBg})
                        .visible([count] { return count() > 0; })
                        .named("reportsUnsyncedBanner"));
}

ReportsAutoCountedBanner::ReportsAutoCountedBanner(ReportsBloc& bloc)
{
    // The pill, the rows and the visibility of the banner all read this list, so the number shown
    // matches the rows.
    const Prop<QList<UnmarkedOrder>> unmarked =
        distinct<QList<UnmarkedOrder>>(this, [&bloc] { return bloc.state().unmarked; });
    // The whole header is the switch. `expanded_` alone decides its selected state, the show or
    // hide text, the arrow and whether the rows below exist, so toggling that value is all a tap
    // has to do.
    const Node header =
        Tappable{
            {.label = tr("reportAutoCountedTitle"),
             .selected = Prop<bool>{[this] { return expanded_(); }},
             .onTap = [this] { expanded_.set(!expanded_()); }},
            Row{Icon{Icons::infoOutlined, 20_sp, AppColors::warning},
                Pill{[unmarked] { return QString::number(unmarked().size()); }, AppColors::onFill(AppColors::warning),
                     AppColors::warning},
                Column{
                    Label{tr("reportAutoCountedTitle"), {.role = TextRole::section, .size = 14_sp, .maxLines = 2}},
                    Label{tr("reportAutoCountedNote"), {.role = TextRole::caption, .color = AppColors::secondaryText}}}
                    .spacing(2)
                    .expanded(),
                Row{Label{[this] {
                              return expanded_() ? QString{tr("reportAutoCountedHide")}
                                                 : QString{tr("reportAutoCountedShow")};
                          },
                          {.role = TextRole::caption, .weight = 600, .color = AppColors::warning}},
                    Icon{[this] { return expanded_() ? Icons::expandLess : Icons::expandMore; }, 18_sp,
                         AppColors::warning}}
                    .spacing(2)}
                .spacing(10)
                .padding(14, 10)}
            .named("reportsAutoCountedHeader");
    // Rows are matched by order id, so ids have to be unique within the list. Each row gets a
    // `Prop` and reads the order through it on use, which lets a changed total or time reach the
    // row without copying the order into the closures. The time is forced left to right, so that
    // "14:05" keeps its order in a right-to-left layout.
    const Node rows =
        Column{}
            .each(unmarked, &UnmarkedOrder::id,
                  [](Prop<UnmarkedOrder> order) {
                      return Row{
                          Label{[order] { return "#" + order().id; }, {.size = 13_sp, .weight = 600, .maxLines = 1}}
                              .expanded(),
                          When{[order] { return order().fromMenu; },
                               Pill{tr("reportAutoCountedFromMenu"), AppColors::info, AppColors::infoBg, 11_sp}},
                          Label{[order] { return order().at().toString("HH:mm"); },
                                {.size = 13_sp, .color = AppColors::secondaryText, .ltr = true}},
                          Label{[order] { return QString{money(order().total)}; }, {.size = 13_sp, .weight = 700}}}
                          .spacing(10)
                          .padding(14, 6);
                  })
            .spacing(2)
            .padding(0, 6);
    // `visible` hides the banner for an empty list but leaves `expanded_` as it was: if it was
    // open and orders come back, it shows them open. A newly built banner starts from the default
    // of `expanded_`.
    Column{header, When{[this] { return expanded_(); }, Column{Divider{AppColors::warning.withAlpha(0.25)}, rows}}}
        .decorated({.fill = AppColors::warningBg, .border = AppColors::warning.withAlpha(0.3), .radius = 12})
        .padding(16, 8)
        .visible([unmarked] { return !unmarked().isEmpty(); })
        .named("reportsAutoCountedBanner")
        .attachTo(this);
}

// `compact` is read once, here. To change the form, a new button has to be built, as the screen
// does when it passes to or from the phone form.
ReportsCountingInfoButton::ReportsCountingInfoButton(bool compact)
{
    AppIconButton{{.icon = Icons::infoOutlined,
                   .tooltip = tr("reportCountingInfoTitle"),
                   .tone = AppIconTone::neutral,
                   .style = compact ? AppIconButtonStyle::ghost : AppIconButtonStyle::outlined,
                   .onPressed = [this] { explain(); }}}
        .named("reportCountingInfo")
        .attachTo(this);
}

Action ReportsCountingInfoButton::explain()
{
    co_await AppDialog::info(this, {.title = tr("reportCountingInfoTitle"),
                                    .message = tr("reportCountingInfoBody"),
                                    .icon = Icons::receiptLongOutlined,
                                    .buttonLabel = tr("close")});
}

} // namespace vantrel::reports
