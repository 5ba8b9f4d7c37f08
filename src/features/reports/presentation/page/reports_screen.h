#pragma once

#include "features/reports/presentation/reports_bloc.h"
#include "shared/kit/node.h"

namespace vantrel::reports {

/// The reports page. It owns its state holder, made for it and closed with it.
class ReportsScreen : public View {
public:
    ReportsScreen();
    ~ReportsScreen() override;

    ReportsBloc& bloc() { return *bloc_; }

private:
    enum class Layout { phone, medium, wide };

    Node build(Layout layout);
    Node filterBar();

    std::unique_ptr<ReportsBloc> bloc_;
    // What the bar, the filters and the pickers show of the state, so that a load or an export leaves them be.
    Prop<QString> selectedId_;
    Prop<ReportRange> range_;
    Prop<ReportPeriod> period_;
    Prop<std::optional<int>> shiftCount_;
    Prop<bool> loading_;
};

} // namespace vantrel::reports
