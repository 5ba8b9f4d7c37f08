#pragma once

#include "shared/kit/icons.h"
#include "shared/kit/node.h"

namespace vantrel::reports {

/// A table card shows this many rows at most, and says so.
inline constexpr int reportTableLimit = 50;
/// The side margin of the phone report lists.
inline constexpr Length reportPhoneGutter = 16_pd;

struct ReportMetricTile : Node {
    struct Options {
        Text label;
        Text value;
        Icons icon;
        std::optional<Color> accent;
        Text hint = QString{};
    };
    explicit ReportMetricTile(Options options);
};

/// Cells of a table: the first twice as wide and at the start, the others at the end.
struct ReportTableRow : Node {
    ReportTableRow(QStringList cells, bool header);
};

struct ReportTableCard : Node {
    struct Options {
        Text title;
        Icons icon;
        QList<Text> columns;
        QList<QStringList> rows;
    };
    explicit ReportTableCard(Options options);
};

struct ReportBar {
    QString label;
    double value = 0;
    QString valueText;
};

/// Bars scaled to the largest magnitude among those shown.
struct ReportBarListCard : Node {
    struct Options {
        Text title;
        Icons icon;
        QList<ReportBar> bars;
        int limit;
    };
    explicit ReportBarListCard(Options options);
};

/// The filled share of a bar: |value| over the scale, within 0..1.
double barFraction(double value, double scale);

/// "reportShowingFirst 50 / 73"; nothing when every row is shown.
Node showingFirst(qsizetype shown, qsizetype total);

// Phone blocks, sized as designed over 0.85.

struct ReportPhoneIcon : Node {
    ReportPhoneIcon(Icons icon, Prop<Color> color = AppColors::iconColor, Prop<Color> fill = AppColors::accentBg);
};

struct ReportPhoneHero : Node {
    struct Options {
        Icons icon;
        Text label;
        Text value;
        Text hint = QString{};
        Icons secondIcon = Icons::trendingUp;
        Text secondLabel = QString{};
        std::optional<Text> secondValue;
    };
    explicit ReportPhoneHero(Options options);
};

struct ReportPhoneMetric : Node {
    ReportPhoneMetric(Icons icon, Text label, Text value);
};

/// Two cards to a row, of equal width and height.
struct ReportPhoneMetricGrid : Node {
    explicit ReportPhoneMetricGrid(std::vector<Node> cards);
};

struct ReportPhoneSection : Node {
    ReportPhoneSection(Icons icon, Text title, const Node& content);
};

struct ReportPhoneKv : Node {
    ReportPhoneKv(Text label, Text value, Prop<Color> valueColor = AppColors::titleColor);
};

} // namespace vantrel::reports
