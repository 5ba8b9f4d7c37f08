#pragma once

#include "features/reports/presentation/reports_bloc.h"
#include "shared/kit/node.h"

namespace vantrel::reports {

/// The selected report, its loading stand-in, its error or the empty state; pulled down, it reloads.
struct ReportContent : Node {
    explicit ReportContent(ReportsBloc& bloc);
};

/// The view of the report with that id, or the empty state when the answer lacks its section.
struct ReportViewSwitch : Node {
    ReportViewSwitch(const ReportDef& report, const ReportsSnapshot& snapshot);
};

struct ReportSkeleton : Node {
    ReportSkeleton();
};

struct ReportErrorView : Node {
    ReportErrorView(const QString& message, Callback onRetry);
};

} // namespace vantrel::reports
