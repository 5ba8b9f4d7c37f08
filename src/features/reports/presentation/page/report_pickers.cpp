/*
 * Offers the reports of `ReportCatalog` in three forms: a side list, wrapping pills and scrolling
 * tabs. None of them holds the choice: they show `selectedId` and pass a tap to `onSelect`, so the
 * mark moves only once the owner has changed that id. Order and titles come from the catalog, and
 * the icons of the list and the pills from `reportIcon`.
 */
#include "features/reports/presentation/page/report_pickers.h"

#include "features/reports/domain/report_catalog.h"
#include "runtime/event_queue.h"
#include "shared/ui.h"

#include <QTimer>

namespace vantrel::reports {

// An id missing from the table gets the same icon as "financial", so a new report without an entry
// still shows one. The table is built on the first call and then shared.
Icons reportIcon(const QString& id)
{
    static const QHash<QString, Icons> icons{{"financial", Icons::accountBalanceWalletOutlined},
                                             {"costs", Icons::priceChangeOutlined},
                                             {"total_sales", Icons::showChart},
                                             {"products_sales", Icons::fastfoodOutlined},
                                             {"storage_quantities", Icons::inventory2Outlined},
                                             {"branches_sales", Icons::storefrontOutlined}};
    return icons.value(id, Icons::accountBalanceWalletOutlined);
}

ReportsSideList::ReportsSideList(Prop<QString> selectedId, ReportPick onSelect)
{
    // Created before the loop, because its widget is the owner to which the `selected` props of
    // the tiles are tied.
    const Group list = Column{}.spacing(4);
    for (const ReportDef& report : ReportCatalog::all()) {
        const QString id = report.id;
        // Each tile hears only of its own change: a tap repaints the two tiles it concerns, not all six.
        const Prop<bool> selected = distinct<bool>(list.widget(), [selectedId, id] { return selectedId() == id; });
        const Node tile =
            Tappable{
                {.label = tr(report.titleKey),
                 .selected = selected,
                 .decoration = {.fill = Motion::blend(selected, AppColors::transparent, AppColors::accentBg, 200),
                                .radius = 12},
                 .onTap = [onSelect, id] { onSelect(id); }},
                Row{Icon{reportIcon(id), 20_sp,
                         [selected] { return selected() ? AppColors::iconColor : AppColors::secondaryText; }},
                    Label{tr(report.titleKey),
                          {.size = 14_sp,
                           .weight = [selected] { return selected() ? 700 : 500; },
                           .color = [selected] { return selected() ? AppColors::iconColor : AppColors::titleColor; },
                           .maxLines = 2}}
                        .expanded()}
                    .spacing(10)
                    .padding(12, 12)}
                .named("reportTile_" + id);
        list.add(tile);
    }
    // The border is drawn on the end side only, which is the side facing the report when the list
    // comes first in the row.
    Node::operator=(Scroll{ChoiceGroup{tr("reportKind"), list}.padding(10)}.width(220_w).decorated(
        {.fill = AppColors::cardColor, .border = AppColors::borderColor, .borderSides = Sides::end}));
}

// Each pill compares the id itself, without the `distinct` of the side list.
ReportsPickerGrid::ReportsPickerGrid(Prop<QString> selectedId, ReportPick onSelect)
{
    const Group grid = Wrap{}.spacing(8);
    for (const ReportDef& report : ReportCatalog::all()) {
        const QString id = report.id;
        grid.add(AppChoicePill{{.label = tr(report.titleKey),
                                .selected = [selectedId, id] { return selectedId() == id; },
                                .icon = reportIcon(id),
                                .height = 44_r,
                                .onTap = [onSelect, id] { onSelect(id); }}}
                     .named("reportChip_" + id));
    }
    Node::operator=(ChoiceGroup{tr("reportKind"), grid}.padding(16, 0));
}

// The tabs know positions, the rest of the page knows ids. Both directions go through the order of
// the catalog, so the tabs have to be added in that order: the third report is index 2 when it is
// shown and when it is tapped.
ReportsPhoneTabs::ReportsPhoneTabs(Prop<QString> selectedId, ReportPick onSelect)
{
    std::vector<AppScreenTabs::Tab> tabs;
    for (const ReportDef& report : ReportCatalog::all())
        tabs.push_back({.label = tr(report.titleKey)});
    // An id that is not in the catalog selects the first tab.
    const auto indexOf = [selectedId] {
        const QList<ReportDef>& all = ReportCatalog::all();
        for (qsizetype i = 0; i < all.size(); ++i) {
            if (all[i].id == selectedId())
                return static_cast<int>(i);
        }
        return 0;
    };
    const Node strip = AppScreenTabs{{.tabs = tabs,
                                      .selected = indexOf,
                                      .isScrollable = true,
                                      .onSelected = [onSelect](int index) { onSelect(ReportCatalog::all()[index].id); },
                                      .label = tr("reportKind")}}
                           .named("reportTabs");
    // Once built, and after every change of report, the chosen tab glides to the middle once the frame has settled.
    QWidget* const bar = strip.widget();
    // `revealed` remembers the last index handled and starts at -1, which no tab has. With index 2
    // the first run swaps -1 for 2 and goes on; a later run with 2 gets 2 back and stops, so the
    // strip is not moved again under the user's finger.
    bind(bar, [bar, indexOf, revealed = -1]() mutable {
        const int index = indexOf();
        if (index == std::exchange(revealed, index))
            return;
        // Passing `bar` as context cancels the call if the strip is destroyed first. The tab is
        // found by its object name, such as "tab_2", and a hidden strip or a tab without width is
        // left alone, as there is no laid-out place to scroll to.
        QTimer::singleShot(0, bar, [bar, index] {
            auto* tab = bar->findChild<QWidget*>("tab_" + QString::number(index));
            if (bar->isVisible() && tab && tab->width() > 0)
                scrollToCentre(tab, 200);
        });
    });
    Node::operator=(strip);
}

} // namespace vantrel::reports
