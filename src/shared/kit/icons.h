#pragma once

#include <QColor>
#include <QPixmap>

namespace vantrel {

/// The Material Icons by their names in camel case, each also as `…Outlined` and `…Rounded`. Arrows and chevrons are
/// named for left-to-right and mirror themselves in Arabic.
enum class Icons {
    none,
#include <material_icon_names.inc>
};

/// Cached. `size` is in logical pixels.
QPixmap iconPixmap(Icons icon, int size, QColor color, Qt::LayoutDirection direction, double pixelRatio);

} // namespace vantrel
