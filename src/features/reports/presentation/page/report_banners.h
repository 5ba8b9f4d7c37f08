#pragma once

#include "features/reports/presentation/reports_bloc.h"
#include "runtime/action.h"
#include "shared/kit/node.h"

namespace vantrel::reports {

/// Asks for the report on screen as a PDF file; hidden while there is none.
class ReportExportButton : public View {
public:
    ReportExportButton(ReportsBloc& bloc, bool compact);
};

/// Opens each exported file, or else shares it, and tells of a failed export.
class ReportExportListener : public QObject {
public:
    ReportExportListener(ReportsBloc& bloc, QWidget* page);

private:
    Action open(QString path);

    QWidget* page_;
    ReportExportStatus last_;
};

/// The sales of this device still waiting in the offline queue.
struct ReportsUnsyncedBanner : Node {
    ReportsUnsyncedBanner();
};

/// The paid online orders of today that nobody marked, folded until tapped.
class ReportsAutoCountedBanner : public View {
public:
    explicit ReportsAutoCountedBanner(ReportsBloc& bloc);

private:
    Var<bool> expanded_;
};

/// Explains how the reports count orders.
class ReportsCountingInfoButton : public View {
public:
    explicit ReportsCountingInfoButton(bool compact);

private:
    Action explain();
};

/// "reportUnsyncedOrders (2)" and a right-to-left mark.
Text unsyncedText(int count);

} // namespace vantrel::reports
