#pragma once

#include "features/reports/domain/report_sections.h"
#include "shared/kit/node.h"

namespace vantrel::reports {

struct CostsReportView : Node {
    explicit CostsReportView(const CostsReportModel& report);
};

struct TotalSalesReportView : Node {
    explicit TotalSalesReportView(const TotalSalesReportModel& report);
};

struct ProductsSalesReportView : Node {
    explicit ProductsSalesReportView(const ProductsSalesReportModel& report);
};

struct StorageQuantitiesReportView : Node {
    explicit StorageQuantitiesReportView(const StorageQuantitiesReportModel& report);
};

struct BranchesSalesReportView : Node {
    explicit BranchesSalesReportView(const BranchesSalesReportModel& report);
};

/// The name in that language, or the other one trimmed when it is blank.
QString displayName(const QString& languageCode, const QString& arabic, const QString& english);

/// 12 stays 12; 2.5 is 2.50.
QString quantityText(double quantity);

} // namespace vantrel::reports
