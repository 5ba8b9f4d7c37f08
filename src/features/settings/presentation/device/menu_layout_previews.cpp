/*
 * Draws the two menu layouts as small sketches made of coloured boxes. Both are columns of rows
 * passed through the same frame, so they come out equal in size.
 */
#include "features/settings/presentation/device/menu_layout_previews.h"

namespace vantrel::settings {
namespace {

constexpr int cellGap = 4;

// The flex value is the shape's share of the free width in its row.
Node shape(Color fill, Length radius, int flex = 1)
{
    return Box{{.fill = fill, .radius = radius}}.expanded(flex).alignSelf(Align::stretch);
}

Node cells(int count, Color fill)
{
    const Row row;
    for (int i = 0; i < count; ++i)
        row.add(shape(fill, 3));
    return row.spacing(cellGap).expanded();
}

// The accent shape has flex 2 beside three of flex 1, so it takes two fifths of the width left
// after the gaps.
Node categoryBar()
{
    const Row bar{shape(AppColors::accent, fullyRounded, 2)};
    for (int i = 0; i < 3; ++i)
        bar.add(shape(AppColors::inputBorder, fullyRounded));
    return bar.spacing(cellGap).height(9);
}

Node framed(const Group& rows)
{
    return rows.spacing(cellGap)
        .padding(7)
        .decorated({.fill = AppColors::cardColor, .border = AppColors::inputBorder, .radius = 8})
        .width(112)
        .height(76);
}

} // namespace

ClassicPreview::ClassicPreview()
    : Node(framed(Column{categoryBar(), cells(4, AppColors::inputBorder), cells(4, AppColors::inputBorder)}))
{}

CategoryGridPreview::CategoryGridPreview()
    : Node(framed(Column{cells(3, AppColors::accentBg), cells(3, AppColors::accentBg)}))
{}

} // namespace vantrel::settings
