#pragma once

#include "shared/ui.h"

namespace vantrel::dine_in {

/// Which tables of the floor the plan lists.
enum class TablesFilter { all, occupied, available };

/// The grid's columns at a window width: 6 from 1200, 4 from 900, else 3.
int tablesColumns(int windowWidth);

/// One pill per floor, in a row that scrolls sideways.
struct FloorTabs : Node {
    FloorTabs();
};

/// On a phone: a segmented control for up to three floors, the tabs beyond that.
struct PhoneFloorSelector : Node {
    PhoneFloorSelector();
};

/// The taken, free and total counts over all floors; the first two filter the grid.
struct TablesStatsBar : Node {
    TablesStatsBar(Prop<TablesFilter> filter, std::function<void(TablesFilter)> onFilterChanged);
};

/// The phone's form of the counts, with a small legend.
struct TablesPhoneSummary : Node {
    TablesPhoneSummary(Prop<TablesFilter> filter, std::function<void(TablesFilter)> onFilterChanged);
};

/// What the card colours mean.
Node tablesLegend();

/// Says the plan comes from memory after a failed read; a tap reads again, except while a read runs.
Node notUpToDateStrip(Callback onRetry);

/// Placeholder cards while the first read runs.
Node tablesSkeleton();

} // namespace vantrel::dine_in
