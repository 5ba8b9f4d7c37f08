#include "features/reports/presentation/page/report_content.h"

#include "features/reports/presentation/views/financial_report_view.h"
#include "features/reports/presentation/views/sales_report_views.h"
#include "shared/ui.h"

#include <QPointer>

#include <algorithm>

namespace vantrel::reports {
namespace {

// Stands for two cases: no answer yet, and an answer that lacks the section of the selected
// report.
Node noSales()
{
    return EmptyState{
        {.icon = Icons::inboxOutlined, .title = tr("reportNoSalesTitle"), .message = tr("reportNoSalesHint")}};
}

/// What decides the content: a new state with the same key changes nothing on screen.
struct Shown {
    bool loading = false;
    QString selectedId;
    std::optional<ReportsSnapshot> snapshot;

    // The snapshot is compared too, so the same report with a new answer counts as something else
    // to show. A field added here takes part in the comparison by itself.
    bool operator==(const Shown&) const = default;
};

Task<> refresh(ReportsBloc* bloc)
{
    // The content shows the reload itself; the pull ends at once.
    bloc->add(ReportsRefreshRequested{});
    // Makes the function a coroutine, though it waits for nothing: the task is done as soon as the
    // event has been added.
    co_return;
}

/// Shows what the state decides, as `Keyed` would, but keeps the views of the last few reports shown, each with the
/// answer it was built from: a tap back to a report whose answer is the same shows its view again rather than building
/// it anew. The loading stand-in, an error and the empty state are built each time.
class KeptReportViews : public View {
public:
    KeptReportViews(std::function<Shown()> shown, std::function<Node(const Shown&)> build)
    {
        // Runs once now and again whenever something read by `shown` changes.
        bind(this, [this, shown = std::move(shown), build = std::move(build)] {
            Shown wanted = shown();
            if (wanted_ && *wanted_ == wanted)
                return;
            // Stored before `show`, which takes `wanted` by move and leaves it unfit for
            // comparison.
            wanted_ = wanted;
            // Only what `shown` reads should run this binding again. Values read while a view is
            // being built would otherwise become its triggers as well.
            const Untracked untracked;
            show(std::move(wanted), build);
        });
    }

private:
    // The kept views stand in the order they were built, newest first, and returning to one does
    // not move it. After A, B and C, then A again, building D disposes of A.
    static constexpr std::size_t mostKept = 3;

    struct Kept {
        Shown shown;
        // Turns null if the widget is destroyed elsewhere. A match then gives no view, so a new
        // one is built and put in front, where the search finds it before the stale entry.
        QPointer<QWidget> view;
    };

    // An answer without an error is worth keeping, even one for which the view built is the empty
    // state.
    static bool keeps(const Shown& shown) { return !shown.loading && shown.snapshot && !shown.snapshot->error; }

    void show(Shown wanted, const std::function<Node(const Shown&)>& build)
    {
        // A transient view is not in `kept_`, so nothing could bring it back; it is disposed of
        // before the next one is shown.
        if (transient_) {
            dispose(transient_);
            transient_ = nullptr;
        }
        QWidget* showing = nullptr;
        if (keeps(wanted)) {
            const auto found = std::ranges::find(kept_, wanted, &Kept::shown);
            if (found != kept_.end())
                showing = found->view;
        }
        // The one shown last goes first, so that the focus is never handed to another hidden view.
        for (const Kept& kept : kept_) {
            if (kept.view && kept.view != showing)
                hide(kept.view);
        }
        // Reached for a report not kept and for everything `keeps` refuses. An empty node gives no
        // widget, is not attached and is not kept.
        if (!showing) {
            const Node content = build(wanted);
            showing = content.widget();
            if (content)
                content.attachTo(this);
            if (showing && keeps(wanted)) {
                kept_.insert(kept_.begin(), {std::move(wanted), showing});
                // The new view has just gone in at the front, so the one dropped from the back is
                // never the one on screen.
                if (kept_.size() > mostKept) {
                    if (kept_.back().view)
                        dispose(kept_.back().view);
                    kept_.pop_back();
                }
            } else {
                transient_ = showing;
            }
        }
        if (showing)
            showInLayout(showing, true);
        // With nothing to show, this container gives up its place in the layout too.
        showInLayout(this, showing != nullptr);
    }

    static void hide(QWidget* view)
    {
        // Hiding would hand the focus to whatever comes next.
        if (QWidget* focused = view->window()->focusWidget(); view->isAncestorOf(focused))
            focused->clearFocus();
        showInLayout(view, false);
    }

    // Empty until the first run, so the first content is always shown.
    std::optional<Shown> wanted_;
    std::vector<Kept> kept_;
    QPointer<QWidget> transient_;
};

} // namespace

ReportViewSwitch::ReportViewSwitch(const ReportDef& report, const ReportsSnapshot& snapshot)
{
    const std::optional<ReportsBulkModel>& bulk = snapshot.bulk;
    Node view;
    // Each branch needs both the id and its section. For "costs" without `bulk->costs` no later
    // branch matches either, so the empty state is shown. A new report needs a branch here, or it
    // ends in that same state.
    if (bulk && report.id == "financial" && bulk->totals)
        view = FinancialReportView{FinancialSummary::from(*bulk->totals)};
    else if (bulk && report.id == "costs" && bulk->costs)
        view = CostsReportView{*bulk->costs};
    else if (bulk && report.id == "total_sales" && bulk->totalSales)
        view = TotalSalesReportView{*bulk->totalSales};
    else if (bulk && report.id == "products_sales" && bulk->productsSales)
        view = ProductsSalesReportView{*bulk->productsSales};
    else if (bulk && report.id == "storage_quantities" && bulk->storageQuantities)
        view = StorageQuantitiesReportView{*bulk->storageQuantities};
    else if (bulk && report.id == "branches_sales" && bulk->branchesSales)
        view = BranchesSalesReportView{*bulk->branchesSales};
    else
        view = noSales();
    // The name follows the report asked for, even around the empty state: the case above is still
    // "report_costs".
    Node::operator=(view.named("report_" + report.id));
}

ReportSkeleton::ReportSkeleton()
    : Node(Column{Row{Shimmer{14}.height(96_r).expanded(), Shimmer{14}.height(96_r).expanded()}.spacing(12),
                  Shimmer{14}.height(150_r), Shimmer{14}.height(150_r), Shimmer{14}.height(150_r)}
               .spacing(12)
               .padding(12)
               .named("reportSkeleton"))
{}

ReportErrorView::ReportErrorView(const QString& message, Callback onRetry)
    : Node(Center{Column{Icon{Icons::errorOutline, 48_sp, AppColors::danger},
                         Label{message, {.role = TextRole::section, .align = Align::center}},
                         AppButton{{.label = tr("tryAgain"),
                                    .icon = Icons::refresh,
                                    .fullWidth = false,
                                    .backgroundColor = AppColors::iconColor,
                                    .isOutlined = true,
                                    .onPressed = std::move(onRetry)}}
                             .named("tryAgain")}
                      .spacing(14)
                      .align(Align::center)
                      .padding(24)
                      .maxWidth(420)}
               .named("reportError"))
{}

ReportContent::ReportContent(ReportsBloc& bloc)
{
    const auto shown = [&bloc] {
        const ReportsState& state = bloc.state();
        const bool loading = state.status == ReportsStatus::loading;
        return Shown{loading, state.selectedId, loading ? std::nullopt : state.snapshot};
    };
    const Node content = new KeptReportViews{
        shown, [&bloc](const Shown& what) -> Node {
            if (what.loading)
                return ReportSkeleton{};
            // The order matters: the error is tested first, then a missing snapshot, so the last
            // line can dereference the snapshot.
            if (what.snapshot && what.snapshot->error)
                return ReportErrorView{*what.snapshot->error, [&bloc] { bloc.add(ReportsRefreshRequested{}); }};
            if (!what.snapshot)
                return noSales();
            return ReportViewSwitch{ReportCatalog::byId(what.selectedId), *what.snapshot};
        }};
    Node::operator=(Scroll{{.onRefresh = [bloc = &bloc] { return refresh(bloc); }}, content}.named("reportContent"));
}

} // namespace vantrel::reports
