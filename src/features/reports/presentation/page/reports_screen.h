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
};

} // namespace vantrel::reports
