#pragma once

#include "shared/kit/icons.h"
#include "shared/kit/node.h"

#include <functional>

namespace vantrel::reports {

using ReportPick = std::function<void(const QString& id)>;

/// Six tiles down the side of a wide window.
struct ReportsSideList : Node {
    ReportsSideList(Prop<QString> selectedId, ReportPick onSelect);
};

/// Six chips that wrap, on a window of medium width.
struct ReportsPickerGrid : Node {
    ReportsPickerGrid(Prop<QString> selectedId, ReportPick onSelect);
};

/// Six tabs that scroll sideways on a phone; the chosen one is brought into view.
struct ReportsPhoneTabs : Node {
    ReportsPhoneTabs(Prop<QString> selectedId, ReportPick onSelect);
};

Icons reportIcon(const QString& id);

} // namespace vantrel::reports
