#pragma once

#include "features/printer/layouts/blocks.h"

namespace vantrel::printer {

struct LeaderRowOptions {
    bool boldLabel = false;
    bool boldValue = false;
    bool leader = true;
    std::optional<QString> sign;
};

struct ReportTileOptions {
    bool valueMono = true;
    double valueSize = 34;
};

/// The parts of printed reports. Put them in a `receiptPaper`; they bring no space between each other, except a
/// section rule and the rows.
namespace ReportUi {

/// The base style with figures of equal width.
PrintStyle mono(double size, int weight = 700);

PrintBlock reportPill(const QString& text);
PrintBlock sectionRule(const QString& title);
PrintBlock leaderRow(const QString& label, const QString& value, const LeaderRowOptions& options = {});
PrintBlock tile(const QString& label, const QString& value, const ReportTileOptions& options = {});
PrintBlock heroBox(const QString& unit, const QString& label, const QString& value);
/// An empty note or warning is left out.
PrintBlock resultBox(const QString& value, const QString& label, const QString& note, const QString& warning = {});
PrintBlock reportFooter(bool isArabic, const QString& printedAt, const QString& reference);

} // namespace ReportUi
} // namespace vantrel::printer
