/*
 * Lays out a financial summary as a list of sections on a phone or a list of cards on a wider
 * screen, switched by a Keyed node on isMobile. Both lists take their sales and deduction blocks
 * from Figures, whose phone flag picks the widgets, and share deliveryApps and the payment donut,
 * so the amounts come from one place. Blocks for delivery platforms and payment shares are left
 * out when the summary has none. The donut turns the shares into one list of segments that feeds
 * both the ring and its legend.
 */
#include "features/reports/presentation/views/financial_report_view.h"

#include "core/utils/delivery_apps.h"

#include "features/reports/presentation/views/report_blocks.h"
#include "shared/ui.h"
#include "shared/widgets/delivery_app_logo.h"

#include <cmath>
#include <numbers>

namespace vantrel::reports {
namespace {

constexpr Color onlineColor{0xFF00838F, 0xFF4DD0E1};
constexpr Color cashColor{0xFF2E7D32, 0xFF6BD68F};
constexpr Color appsColor{0xFFEF6C00, 0xFFFFB74D};
constexpr Color netColor{0xFF2E7D32, 0xFF6BD68F};
constexpr Color electronicColor{0xFF00897B, 0xFF4DB6AC};
constexpr Color cashTileColor{0xFF00695C, 0xFF80CBC4};

/// "Returns (−)" and a right-to-left mark.
Text deduction(const QString& key)
{
    // A closing bracket has no direction of its own; the mark after it makes it follow
    // right-to-left text instead of jumping to the other side.
    return tr(key) + QString{" (\u2212)\u200F"};
}

struct AppLine {
    // Empty for the total row, which then gets no logo.
    std::optional<QString> app;
    QString name;
    int orders = 0;
    std::optional<double> subtotal;
    std::optional<double> taxes;
    double total = 0;
};

Node appLine(const AppLine& line, bool showVat, bool phone)
{
    const Length font = phone ? 13_psp : 13_sp;
    const Group facts = Wrap{}.spacing(12, 4);
    // Label and value are nine tenths of the head's size: 13 becomes 11.7.
    const auto fact = [&](const Text& label, const Text& value) {
        facts.add(Row{Label{label + ":", {.size = font * 0.9, .color = AppColors::mutedText}},
                      Label{value, {.size = font * 0.9, .weight = 600, .tabularFigures = phone}}}
                      .spacing(4));
    };
    fact(tr("orders"), QString::number(line.orders));
    // An amount needs both the card's flag and its own value, so a platform without a subtotal
    // skips this fact while its neighbours show theirs.
    if (showVat && line.subtotal)
        fact(tr("reportBeforeVat"), money(*line.subtotal));
    if (showVat && line.taxes)
        fact(tr("vat"), money(*line.taxes));
    const Group head = Row{}.spacing(10);
    if (line.app)
        head.add(DeliveryAppLogo{*line.app, 28});
    // The name takes the room left over, which pushes the total to the end of the row.
    head.add(Label{line.name, {.size = font, .weight = 600, .maxLines = 1}}.expanded());
    head.add(Label{money(line.total), {.size = font, .weight = 700, .tabularFigures = phone}});
    return Column{head, facts}.spacing(6);
}

Node deliveryApps(const ReportTotalsModel& totals, bool phone)
{
    // Decided for the whole card: one platform with a tax other than zero turns the tax facts on
    // for the other rows and the total too. Taxes that are missing or zero throughout leave them
    // out.
    const bool showVat = std::ranges::any_of(totals.cashierDeliveryApps,
                                             [](const DeliveryAppSales& app) { return app.taxes && *app.taxes != 0; });
    const Group rows = Column{}.spacing(12);
    // Each app's count is an int: their sum may not be.
    qint64 orders = 0;
    QList<double> subtotals;
    QList<double> taxes;
    QList<double> sums;
    for (const DeliveryAppSales& app : totals.cashierDeliveryApps) {
        // A name that came with the sales wins; otherwise the name is looked up by the platform's
        // id in the current language.
        const QString name = app.name ? *app.name : DeliveryApps::nameOf(app.app, languageCode());
        rows.add(appLine({app.app, name, app.orders, app.subtotal, app.taxes, app.total}, showVat, phone)
                     .named("deliveryApp_" + app.app));
        orders += app.orders;
        // A missing amount counts as zero here, so 10, none and 5 give a subtotal of 15, although
        // the middle row shows no subtotal of its own.
        subtotals.append(app.subtotal.value_or(0));
        taxes.append(app.taxes.value_or(0));
        sums.append(app.total);
    }
    rows.add(Divider{});
    // The row holds an int, so the sum is limited before the cast: two platforms of 2,000,000,000
    // orders would show 2,147,483,647, not a wrapped negative number.
    const int shownOrders =
        static_cast<int>(std::clamp<qint64>(orders, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    // The summary's own total is preferred, and the rows are added up only when it is absent. The
    // total line can therefore differ from the sum of the rows above it.
    rows.add(appLine({std::nullopt, tr("total"), shownOrders, sumInHundredths(subtotals), sumInHundredths(taxes),
                      totals.cashierDeliveryAppsTotal.value_or(sumInHundredths(sums))},
                     showVat, phone)
                 .named("deliveryAppsTotal"));
    if (phone)
        return ReportPhoneSection{Icons::deliveryDining, tr("reportDeliveryApps"), rows};
    return SectionCard{{.title = tr("reportDeliveryApps"), .icon = Icons::deliveryDining}, rows};
}

QList<std::tuple<Text, Color, double>> segmentsOf(const PaymentShares& shares)
{
    QList<std::tuple<Text, Color, double>> segments{{tr("reportOnlinePayments"), onlineColor, shares.online},
                                                    {tr("reportCashPayments"), cashColor, shares.cash}};
    // Online and cash stay in the legend even at zero; platforms appear only with a share above
    // it.
    if (shares.apps > 0)
        segments.append({tr("reportDeliveryApps"), appsColor, shares.apps});
    return segments;
}

struct Figures {
    // Refers to the caller's totals, so a Figures must not outlive them. The two lists use it
    // while they build and keep just the nodes it returns.
    const ReportTotalsModel& totals;
    bool phone;

    Node row(const Text& label, double amount, Prop<Color> color = AppColors::titleColor) const
    {
        if (phone)
            return ReportPhoneKv{label, money(amount), color};
        return InfoRow{label, money(amount), Icons::none, color};
    }

    Node card(Icons icon, const Text& title, const Node& content) const
    {
        if (phone)
            return ReportPhoneSection{icon, title, content};
        return SectionCard{{.title = title, .icon = icon}, content};
    }

    Node menuSales() const
    {
        return card(Icons::phoneIphone, tr("reportMenuSales"),
                    Column{row(tr("reportMenuOnline"), totals.menuOnlineTotal),
                           row(tr("reportMenuNetwork"), totals.menuNetworkTotal),
                           row(tr("reportMenuCash"), totals.menuCashTotal)}
                        .spacing(8))
            .named("reportMenuSales");
    }

    Node cashierSales() const
    {
        const Group rows = Column{row(tr("reportCashierTotal"), totals.cashierTotal),
                                  row(tr("reportCashierNetwork"), totals.cashierOnlineTotal),
                                  row(tr("reportCashierCash"), totals.cashierCashTotal)}
                               .spacing(8);
        // The test is for presence, not for amount: a total of zero still gets its row.
        if (totals.cashierDeliveryAppsTotal)
            rows.add(row(tr("cashierDeliveryAppsTotal"), *totals.cashierDeliveryAppsTotal).named("cashierAppsRow"));
        return card(Icons::pointOfSale, tr("reportCashierSales"), rows).named("reportCashierSales");
    }

    Node deductions() const
    {
        // The amounts are passed on as they stand, since the minus sign is part of the label.
        // Negating them here would show the sign twice.
        return card(Icons::removeCircleOutline, tr("reportDeductions"),
                    Column{row(deduction("reportReturns"), totals.returnedTotal, AppColors::danger),
                           row(deduction("reportProductCosts"), totals.costs, AppColors::danger),
                           row(deduction("reportCouponsValue"), totals.couponDiscount, AppColors::danger),
                           row(deduction("reportTax15"), totals.taxesAmount, AppColors::danger),
                           row(deduction("reportOnlineFees"), totals.onlinePaymentFees, AppColors::danger)}
                        .spacing(8))
            .named("reportDeductions");
    }
};

Text grossHint(const ReportTotalsModel& totals)
{
    // An empty text hides the hint, because the tile and the phone hero show it only when it is
    // not empty.
    return totals.returnedTotal > 0 ? tr("reportGrossWithoutReturns") : Text{QString{}};
}

Node desktopList(const FinancialSummary& summary)
{
    const ReportTotalsModel& totals = summary.totals;
    const Figures figures{totals, false};
    // Captures a copy of the totals although the name is a reference: the Keyed node below holds
    // on to this lambda, which may run after desktopList has returned.
    const auto tiles = [totals] {
        // The bar is 720 below a screen width of 840 and 940 from there on. So 800 puts the tiles
        // side by side, 900 stacks them again, and 940 sets them side by side once more.
        const bool wide = screenWidth() >= 720 + (screenWidth() >= 840 ? 220 : 0);
        const auto pair = [wide](Node first, Node second) {
            if (wide)
                return Node{Row{first.expanded(), second.expanded()}.spacing(12).align(Align::stretch)};
            return Node{Column{first, second}.spacing(8)};
        };
        return Column{pair(ReportMetricTile{{.label = tr("reportGross"),
                                             .value = money(totals.gross),
                                             .icon = Icons::summarizeOutlined,
                                             .hint = grossHint(totals)}}
                               .named("reportGross"),
                           ReportMetricTile{{.label = tr("reportNetProfit"),
                                             .value = money(totals.netProfit),
                                             .icon = Icons::trendingUp,
                                             .accent = netColor}}
                               .named("reportNetProfit")),
                      pair(ReportMetricTile{{.label = tr("reportElectronicTotal"),
                                             .value = money(totals.onlineTotal),
                                             .icon = Icons::creditCard,
                                             .accent = electronicColor}},
                           ReportMetricTile{{.label = tr("reportCashTotal"),
                                             .value = money(totals.cashTotal),
                                             .icon = Icons::paymentsOutlined,
                                             .accent = cashTileColor}})}
            .spacing(wide ? 12 : 8);
    };
    // The key repeats the condition inside tiles, so that the tiles are built anew when it flips.
    // The builder ignores the key it gets and works the condition out again, so both places must
    // change together.
    const Group list = Column{Keyed{[] { return screenWidth() >= 720 + (screenWidth() >= 840 ? 220 : 0); },
                                    [tiles](bool) { return tiles(); }},
                              figures.menuSales(), figures.cashierSales()}
                           .spacing(12);
    if (!totals.cashierDeliveryApps.isEmpty())
        list.add(deliveryApps(totals, false));
    // Without shares there is nothing to draw a ring from, and the card is left out.
    if (const auto shares = summary.paymentShares())
        list.add(SectionCard{{.title = tr("reportPaymentMethods"), .icon = Icons::paymentsOutlined},
                             PaymentSplitDonut{*shares}});
    list.add(figures.deductions());
    list.add(Gap{12});
    return list.padding(12);
}

Node phoneList(const FinancialSummary& summary)
{
    const ReportTotalsModel& totals = summary.totals;
    const Figures figures{totals, true};
    const Group list =
        Column{ReportPhoneHero{{.icon = Icons::summarizeOutlined,
                                .label = tr("reportGross"),
                                .value = money(totals.gross),
                                .hint = grossHint(totals),
                                .secondLabel = tr("reportNetProfit"),
                                .secondValue = money(totals.netProfit)}}
                   .named("reportGross"),
               ReportPhoneMetricGrid{
                   {ReportPhoneMetric{Icons::creditCard, tr("reportElectronicTotal"), money(totals.onlineTotal)},
                    ReportPhoneMetric{Icons::paymentsOutlined, tr("reportCashTotal"), money(totals.cashTotal)}}},
               figures.menuSales(), figures.cashierSales()}
            .spacing(10_pd);
    if (!totals.cashierDeliveryApps.isEmpty())
        list.add(deliveryApps(totals, true));
    if (const auto shares = summary.paymentShares())
        list.add(ReportPhoneSection{Icons::paymentsOutlined, tr("reportPaymentMethods"),
                                    Column{Gap{0}, PaymentSplitDonut{*shares}}});
    list.add(figures.deductions());
    return list.padding({reportPhoneGutter, 10_pd, reportPhoneGutter, 24_pd});
}

} // namespace

QString percentText(double percent)
{
    // Rounds to the nearest whole number, halves away from zero: 42.5 becomes 43. Shares are
    // rounded one by one, so three equal thirds read 33% each and add up to 99.
    return QString::number(std::lround(percent)) + "%\u200F";
}

void paintDonut(QPainter& painter, const QRectF& square, const QList<DonutSegment>& segments, const QColor& track)
{
    const double side = std::min(square.width(), square.height());
    const double stroke = side * 0.22;
    // A pen is centred on its path, so half its width falls outside the ring. For a side of 120
    // the stroke is 26.4 and the inset 14.2, which leaves a ring 91.6 across whose outer edge
    // stays one unit inside the square.
    const double inset = stroke / 2 + 1;
    const QRectF ring = QRectF{square.center() - QPointF{side / 2, side / 2}, QSizeF{side, side}}.adjusted(
        inset, inset, -inset, -inset);
    QPen pen{track, stroke};
    // Other caps would run past the ends of an arc and cover part of the neighbouring segments.
    pen.setCapStyle(Qt::FlatCap);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen);
    // The full track goes first; it stays visible wherever the segments do not add up to 100.
    painter.drawEllipse(ring);
    // Qt counts sixteenths of a degree, anticlockwise from three o'clock.
    double start = 90;
    for (const DonutSegment& segment : segments) {
        const double sweep = std::clamp(segment.percent, 0.0, 100.0) / 100 * 360;
        pen.setColor(segment.color.resolve());
        painter.setPen(pen);
        // A negative span runs clockwise. Shares of 25 and 75 give a first arc from 1440 over
        // -1440 and a second from 0 over -4320. The start is rounded from the exact running angle,
        // so rounding errors do not pile up from segment to segment.
        painter.drawArc(ring, qRound(start * 16), -qRound(sweep * 16));
        start -= sweep;
    }
}

PaymentSplitDonut::PaymentSplitDonut(const PaymentShares& shares)
{
    const auto segments = segmentsOf(shares);
    QList<DonutSegment> painted;
    const Group legend = Column{}.spacing(10);
    // One pass fills both lists, which keeps the legend in the order and colours of the ring.
    for (const auto& [label, color, percent] : segments) {
        painted.append({color, percent});
        legend.add(Row{Box{{.fill = color, .radius = 5}}.size(10), Label{label, {.size = 13_sp}}.expanded(),
                       Label{percentText(percent), {.size = 13_sp, .weight = 700, .tabularFigures = true}}}
                       .spacing(8));
    }
    // The segments are captured by value because painting happens after this constructor is done.
    // Colours are resolved during painting, not here.
    const Node donut = Canvas{[painted](QPainter& painter, const QRectF& area) {
                           paintDonut(painter, area, painted, AppColors::borderColor.resolve());
                       }}.size(120);
    // The content is built first and then assigned to this object's own Node base, which is what a
    // parent receives.
    static_cast<Node&>(*this) = Row{donut, legend.expanded()}.spacing(16).named("paymentSplitDonut");
}

FinancialReportView::FinancialReportView(const FinancialSummary& summary)
{
    if (summary.isEmpty()) {
        static_cast<Node&>(*this) = EmptyState{{.icon = Icons::receiptLongOutlined,
                                                .title = tr("reportNoSalesTitle"),
                                                .message = tr("reportNoSalesHint")}};
        return;
    }
    // The summary is copied into the builder, since the caller's object may be gone when the
    // layout switches between phone and desktop.
    static_cast<Node&>(*this) = Keyed{
        [] { return isMobile(); }, [summary](bool phone) { return phone ? phoneList(summary) : desktopList(summary); }};
}

} // namespace vantrel::reports
