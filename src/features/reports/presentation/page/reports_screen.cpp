/*
 * Puts the reports page together and owns its bloc. The title bar is built once, while the body
 * below it is built anew for each of three layouts. Filters, pickers and refresh only add events
 * to the bloc, and the parts of the body follow its state, so they need not know of each other.
 * Anything that must outlive a change of layout has to sit in the bloc or in the screen itself.
 */
#include "features/reports/presentation/page/reports_screen.h"

#include "features/reports/presentation/filter/reports_filter_bar.h"
#include "features/reports/presentation/page/report_banners.h"
#include "features/reports/presentation/page/report_content.h"
#include "features/reports/presentation/page/report_pickers.h"
#include "shared/ui.h"

namespace vantrel::reports {

ReportsScreen::ReportsScreen() : bloc_(sl.make<ReportsBloc>())
{
    bloc_->add(ReportsOpened{});
    // Belongs to the screen and not to the body, so an export that ends after a change of layout
    // is still handled, and by one listener only.
    new ReportExportListener(*bloc_, this);
    ReportsBloc& bloc = *bloc_;
    // These five props are tied to the screen, so each newly built filter bar can use the same
    // ones. Each passes on changes of its own field only.
    selectedId_ = distinct<QString>(this, [&bloc] { return bloc.state().selectedId; });
    range_ = distinct<ReportRange>(this, [&bloc] { return bloc.state().range; });
    period_ = distinct<ReportPeriod>(this, [&bloc] { return bloc.state().period; });
    shiftCount_ = distinct<std::optional<int>>(this, [&bloc] { return bloc.state().shiftCount; });
    loading_ = distinct<bool>(this, [&bloc] { return bloc.state().status == ReportsStatus::loading; });
    const auto phone = [] { return isMobile(); };
    // Built once, so that it keeps its back button; its actions take the phone form below 600.
    const Node bar = AppScreenBar{
        {.title = tr("reportsTitle"),
         .actions = {Keyed{phone, [](bool compact) -> Node { return new ReportsCountingInfoButton{compact}; }},
                     Keyed{phone, [&bloc](bool compact) -> Node { return new ReportExportButton{bloc, compact}; }},
                     Keyed{phone, [&bloc](bool compact) -> Node {
                               return AppIconButton{
                                   {.icon = Icons::refresh,
                                    .tooltip = tr("refresh"),
                                    .tone = compact ? AppIconTone::accent : AppIconTone::neutral,
                                    .style = compact ? AppIconButtonStyle::outlined : AppIconButtonStyle::ghost,
                                    .onPressed = [&bloc] { bloc.add(ReportsRefreshRequested{}); }}}
                                   .named("reportsRefresh");
                           }}}}};
    // The phone test comes first; after it 840 is wide and 839 is medium. The body is keyed by the
    // result and not by the width, so resizing from 900 to 1000 rebuilds nothing.
    const auto layout = [] {
        return isMobile() ? Layout::phone : screenWidth() >= 840 ? Layout::wide : Layout::medium;
    };
    // The page it opens on fills the background already: filling it again here painted every pixel twice.
    Column{bar, Keyed{layout, [this](Layout chosen) { return build(chosen); }}.expanded()}.attachTo(this);
}

// The bloc is closed in the destructor's body, while the member that holds it still exists.
ReportsScreen::~ReportsScreen()
{
    bloc_->close();
}

// Makes a new bar at each call. It starts with the current range and period because it reads them
// from the screen's props.
Node ReportsScreen::filterBar()
{
    ReportsBloc& bloc = *bloc_;
    return new ReportsFilterBar{{.range = range_,
                                 .period = period_,
                                 .shiftCount = shiftCount_,
                                 .loading = loading_,
                                 .onChanged = [&bloc](ReportRange range, ReportPeriod period) {
                                     bloc.add(ReportsFilterChanged{std::move(range), period});
                                 }}};
}

// Runs for each change of layout and makes new widgets throughout, so the fold of the auto-counted
// banner and the kept report views start afresh. The selected report and the filters stay, as they
// live in the bloc.
Node ReportsScreen::build(Layout layout)
{
    ReportsBloc& bloc = *bloc_;
    const Prop<QString> selected = selectedId_;
    const auto pick = [&bloc](const QString& id) { bloc.add(ReportSelected{id}); };
    // Made once ahead of the switch; each case then places it so that it takes the space left
    // over.
    const Node content = ReportContent{bloc};
    const Group page = Column{ReportsUnsyncedBanner{}, filterBar()};
    switch (layout) {
    // On a phone the tabs come above the auto-counted banner; in the other layouts the banner
    // comes before the picker.
    case Layout::phone:
        page.add(ReportsPhoneTabs{selected, pick});
        page.add(new ReportsAutoCountedBanner{bloc});
        page.add(content.expanded());
        break;
    case Layout::medium:
        page.add(new ReportsAutoCountedBanner{bloc});
        page.add(Gap{8});
        page.add(ReportsPickerGrid{selected, pick});
        page.add(Gap{8});
        page.add(content.expanded());
        break;
    case Layout::wide:
        page.add(new ReportsAutoCountedBanner{bloc});
        // Stretching gives the side list the full height of the row, however short its tiles are.
        page.add(Row{ReportsSideList{selected, pick}, content.expanded()}.align(Align::stretch).expanded());
        break;
    }
    return page;
}

} // namespace vantrel::reports
