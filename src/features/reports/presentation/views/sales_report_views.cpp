/*
 * Turns the sales report models into scrolls of table, bar and metric cards. The views keep a copy
 * of their model inside a builder, and the builder runs again when its key changes: the language,
 * and for total sales also the phone layout. Inside a builder, rows are put in display order first
 * and then written out as plain strings, so the cards receive finished text. Names go through
 * displayName, stock quantities through quantityText, and sums of money through amount or money.
 */
#include "features/reports/presentation/views/sales_report_views.h"

#include "core/utils/money.h"
#include "features/reports/presentation/views/report_blocks.h"
#include "shared/ui.h"

#include <cmath>

namespace vantrel::reports {
namespace {

// Passed as the limit of the sales-over-time bars. The builder still hands over every point and
// leaves the cut to the card.
constexpr int salesBarLimit = 62;
constexpr int branchBarLimit = 30;

/// The report's cards, 12 in from every side.
Node listOf(std::initializer_list<Node> cards)
{
    // Holds for a fixed set of cards known at the call. The storage report appends cards in a loop
    // and so repeats this layout by hand; a change to the spacing or padding has to be made in
    // both places.
    const Group list = Column{}.spacing(12);
    for (const Node& card : cards)
        list.add(card);
    // Extra room after the last card, on top of the padding.
    list.add(Gap{12});
    return list.padding(12);
}

// Gives the text of money() as a QString, the type that table cells and ReportBar::valueText hold.
QString amount(double value)
{
    return money(value);
}

// Reads the language at the moment of the call, so the result is only as fresh as the builder that
// called it. Call it from a builder keyed on the language, or the old names stay after a switch.
QString nameOf(const QString& arabic, const QString& english)
{
    return displayName(languageCode(), arabic, english);
}

/// Rebuilt when the language changes, since names and amounts are written into the rows.
template <typename Build>
Node inLanguage(Build build)
{
    // The key is the language code alone. build is captured by value, and with it the report it
    // holds, so a later rebuild doesn't depend on the reference that was passed to the view's
    // constructor.
    return Keyed{[] { return languageCode(); }, [build](const QString&) { return build(); }};
}

} // namespace

// Any code other than "ar" selects the English name. A name that is not blank comes back
// untouched, outer spaces included, while the fallback is trimmed: with "ar", a blank Arabic name
// and " Tea " in English, the result is "Tea". When both are blank the result is empty.
QString displayName(const QString& languageCode, const QString& arabic, const QString& english)
{
    const QString& chosen = languageCode == u"ar" ? arabic : english;
    const QString& other = languageCode == u"ar" ? english : arabic;
    return chosen.trimmed().isEmpty() ? other.trimmed() : chosen;
}

QString quantityText(double quantity)
{
    // The bound keeps the cast to qint64 in range. Infinity equals its own truncation, so without
    // the bound it would reach the cast, where the result is undefined; NaN already fails the
    // equality.
    if (quantity == std::trunc(quantity) && std::abs(quantity) < 1e15)
        return QString::number(static_cast<qint64>(quantity));
    // Rounds to two decimals, so 2.999 reads "3.00" and keeps its decimals although it looks
    // whole.
    return QString::number(quantity, 'f', 2);
}

CostsReportView::CostsReportView(const CostsReportModel& report)
    : Node(inLanguage([report] {
          // The captured report is const inside the builder, so the sort works on a copy of the
          // list.
          QList<CostRow> rows = report.analytics;
          // Largest margin first, compared on the plain difference of price and cost. Rows with
          // equal margins keep the order of the report.
          std::ranges::stable_sort(rows, std::greater{},
                                   [](const CostRow& row) { return row.price - row.productCost; });
          QList<QStringList> cells;
          for (const CostRow& row : rows)
              cells.append({nameOf(row.nameAR, row.nameEN), amount(row.price), amount(row.productCost),
                            amount(toHalala(row.price - row.productCost))});
          return listOf({ReportTableCard{
              {.title = tr("reportCosts"),
               .icon = Icons::priceChangeOutlined,
               .columns = {tr("reportItem"), tr("reportPrice"), tr("reportCost"), tr("reportMargin")},
               .rows =
                   cells}}.named("reportCostsTable")});
      }))
{}

// Keyed on layout and language together, so crossing the phone width rebuilds the cards just as a
// language switch does. That is why it uses Keyed directly and not inLanguage, whose key is the
// language only.
TotalSalesReportView::TotalSalesReportView(const TotalSalesReportModel& report)
    : Node(Keyed{[] { return std::pair{isMobile(), languageCode()}; },
                 [report](const std::pair<bool, QString>& key) {
                     // The gross figure is the sum of the two channel totals, not of the points in
                     // the chart.
                     const double gross = report.menuSales + report.cashierSales;
                     QList<ReportBar> bars;
                     // The points stay in the order of the report, since the bars form a sequence
                     // over time and not a ranking.
                     for (const SalesPoint& point : report.analytics) {
                         const double value = toHalala(point.menuSales + point.cashierSales);
                         bars.append({point.key, value, amount(value)});
                     }
                     // Built once, ahead of the branch, because both layouts end with this same
                     // card.
                     const Node chart = ReportBarListCard{{.title = tr("reportSalesOverTime"),
                                                           .icon = Icons::stackedLineChart,
                                                           .bars = bars,
                                                           .limit = salesBarLimit}}
                                            .named("reportSalesOverTime");
                     // key.first is the isMobile() half of the key. The phone layout has its own
                     // blocks and its own side gutter, and therefore doesn't go through listOf.
                     if (key.first) {
                         const Group list =
                             Column{
                                 ReportPhoneHero{
                                     {.icon = Icons::showChart, .label = tr("reportGross"), .value = money(gross)}},
                                 ReportPhoneMetricGrid{{ReportPhoneMetric{Icons::pointOfSale, tr("reportCashierSales"),
                                                                          money(report.cashierSales)},
                                                        ReportPhoneMetric{Icons::phoneIphone, tr("reportMenuSales"),
                                                                          money(report.menuSales)}}},
                                 chart}
                                 .spacing(10_pd);
                         return list.padding({reportPhoneGutter, 10_pd, reportPhoneGutter, 24_pd});
                     }
                     // One fixed width for the three tiles, whatever the length of their labels
                     // and amounts.
                     const auto tile = [](const Text& label, double value, Icons icon) {
                         return ReportMetricTile{{.label = label, .value = money(value), .icon = icon}}.width(210_w);
                     };
                     return listOf({Wrap{tile(tr("reportGross"), gross, Icons::showChart),
                                         tile(tr("reportCashierSales"), report.cashierSales, Icons::pointOfSale),
                                         tile(tr("reportMenuSales"), report.menuSales, Icons::phoneIphone)}
                                        .spacing(12),
                                    chart});
                 }})
{}

ProductsSalesReportView::ProductsSalesReportView(const ProductsSalesReportModel& report)
    : Node(inLanguage([report] {
          // Shared by the products and the categories table. It takes the rows by value, so
          // sorting them leaves the captured report as it was.
          const auto cellsOf = [](QList<SalesRow> rows) {
              // The whole list is sorted before the cut below, so the rows that get text are the
              // best sellers and not merely the first ones delivered.
              std::ranges::stable_sort(rows, std::greater{}, &SalesRow::totalSales);
              QList<QStringList> cells;
              cells.reserve(std::min<qsizetype>(rows.size(), reportTableLimit));
              for (const SalesRow& row : rows) {
                  // Formatting stops at the limit, but the list is then grown to the full count
                  // with empty rows so that the card can still state the total. With 73 products,
                  // 50 rows have text and 23 are empty, which fits "50 / 73". With exactly 50 the
                  // loop ends before this branch is reached.
                  if (cells.size() == reportTableLimit) {
                      // Only the count of the rest is shown.
                      cells.resize(rows.size());
                      break;
                  }
                  cells.append(
                      {nameOf(row.nameAR, row.nameEN), QString::number(row.soldQuantity), amount(row.totalSales)});
              }
              return cells;
          };
          return listOf(
              {ReportTableCard{{.title = tr("reportProductsSales"),
                                .icon = Icons::fastfoodOutlined,
                                .columns = {tr("reportItem"), tr("reportQuantity"), tr("reportSalesValue")},
                                .rows = cellsOf(report.productsAnalytics)}}
                   .named("reportProductsTable"),
               ReportTableCard{{.title = tr("reportCategories"),
                                .icon = Icons::categoryOutlined,
                                .columns = {tr("reportCategory"), tr("reportQuantity"), tr("reportSalesValue")},
                                .rows = cellsOf(report.categoriesAnalytics)}}
                   .named("reportCategoriesTable")});
      }))
{}

StorageQuantitiesReportView::StorageQuantitiesReportView(const StorageQuantitiesReportModel& report)
    : Node(inLanguage([report] {
          QList<StorageItemRow> items = report.data;
          // Lowest stock first, so the items that are running out stay within the rows that the
          // table shows.
          std::ranges::stable_sort(items, std::less{}, &StorageItemRow::totalQuantity);
          // Needed for the unit label, which is picked by language alone; the names go through
          // displayName with its fallback.
          const bool arabic = languageCode() == u"ar";
          QList<QStringList> cells;
          for (const StorageItemRow& item : items)
              cells.append({nameOf(item.nameAR, item.nameEN), arabic ? item.unitLabelAR : item.unitLabelEN,
                            quantityText(item.totalQuantity())});
          const Group list =
              Column{ReportTableCard{{.title = tr("reportStorageQuantities"),
                                      .icon = Icons::inventory2Outlined,
                                      .columns = {tr("reportItem"), tr("reportUnit"), tr("reportQuantity")},
                                      .rows = cells}}
                         .named("reportStorageTable")}
                  .spacing(12);
          // Adds a card per item with its stock by branch, in the same lowest-first order as the
          // table above. An item held in fewer than two branches gets none, since its total
          // already tells everything.
          for (const StorageItemRow& item : items) {
              if (item.branchesQuantity.size() < 2)
                  continue;
              QList<QStringList> branches;
              for (const BranchQuantity& branch : item.branchesQuantity)
                  branches.append({nameOf(branch.nameAR, branch.nameEN), quantityText(branch.quantity)});
              // The item id goes into the node name to tell these cards apart.
              list.add(ReportTableCard{{.title = nameOf(item.nameAR, item.nameEN),
                                        .icon = Icons::storefrontOutlined,
                                        .columns = {tr("branch"), tr("reportQuantity")},
                                        .rows = branches}}
                           .named("reportStock_" + item.id));
          }
          list.add(Gap{12});
          return list.padding(12);
      }))
{}

BranchesSalesReportView::BranchesSalesReportView(const BranchesSalesReportModel& report)
    : Node(inLanguage([report] {
          QList<BranchSalesRow> branches = report.data;
          // Sorted once, ahead of the loop that fills both lists, so the bars and the table rank
          // the branches alike.
          std::ranges::stable_sort(branches, std::greater{}, &BranchSalesRow::sales);
          QList<ReportBar> bars;
          QList<QStringList> cells;
          for (const BranchSalesRow& branch : branches) {
              const QString name = nameOf(branch.nameAR, branch.nameEN);
              bars.append({name, branch.sales, amount(branch.sales)});
              cells.append({name, QString::number(branch.count), amount(branch.sales)});
          }
          // Both cards get every branch but cut at different counts: with 40 branches the bars
          // stop at 30, while the table, limited to 50 rows, lists all 40.
          return listOf({ReportBarListCard{{.title = tr("reportBranchesSales"),
                                            .icon = Icons::storefrontOutlined,
                                            .bars = bars,
                                            .limit = branchBarLimit}}
                             .named("reportBranchesBars"),
                         ReportTableCard{{.title = tr("reportOrders"),
                                          .icon = Icons::receiptLongOutlined,
                                          .columns = {tr("branch"), tr("reportOrders"), tr("reportSalesValue")},
                                          .rows = cells}}
                             .named("reportBranchesTable")});
      }))
{}

} // namespace vantrel::reports
