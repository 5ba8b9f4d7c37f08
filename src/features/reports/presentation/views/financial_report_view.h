#pragma once

#include "features/reports/domain/report_sections.h"
#include "shared/kit/node.h"

namespace vantrel::reports {

/// A period's money: takings, sales by channel and payment, delivery platforms, the payment split and deductions.
struct FinancialReportView : Node {
    explicit FinancialReportView(const FinancialSummary& summary);
};

/// A ring of the payment shares, with its legend.
struct PaymentSplitDonut : Node {
    explicit PaymentSplitDonut(const PaymentShares& shares);
};

struct DonutSegment {
    Color color;
    double percent = 0;
};

/// Paints the track, then each segment clockwise from the top.
void paintDonut(QPainter& painter, const QRectF& square, const QList<DonutSegment>& segments, const QColor& track);

/// "42%" and a right-to-left mark.
QString percentText(double percent);

} // namespace vantrel::reports
