#pragma once

#include "features/reports/domain/report_catalog.h"
#include "runtime/action.h"
#include "shared/kit/node.h"

namespace vantrel::reports {

/// The period chips, the custom days and the branch and shift scopes. Every pick reports a new range.
class ReportsFilterBar : public View {
public:
    struct Options {
        Prop<ReportRange> range;
        Prop<ReportPeriod> period;
        Prop<std::optional<int>> shiftCount;
        Prop<bool> loading;
        std::function<void(ReportRange, ReportPeriod)> onChanged;
    };
    explicit ReportsFilterBar(Options options);

private:
    Node build(bool phone);
    Node chips(bool phone);

    Options options_;
};

struct BranchScopePicker : Node {
    BranchScopePicker(Prop<QStringList> selected, bool compact, std::function<void(QStringList)> onChanged);
};

struct ShiftScopePicker : Node {
    ShiftScopePicker(Prop<QList<int>> selected, Prop<std::optional<int>> shiftCount, Prop<bool> singleBranch,
                     bool compact, std::function<void(QList<int>)> onChanged);
};

/// The label of the custom chip: its key while another period is chosen, else "01/03 — 15/03".
Text customChipLabel(ReportPeriod period, const ReportRange& range);

} // namespace vantrel::reports
