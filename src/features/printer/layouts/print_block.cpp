/*
 * Keeps a block's layout function behind a shared pointer, so that copies share it and stay cheap,
 * and paints a measured block by moving the painter's origin to its corner and back again.
 */
#include "features/printer/layouts/print_block.h"

#include <QPainter>

namespace vantrel::printer {

void LaidBlock::paintAt(QPainter& painter, QPoint topLeft) const
{
    if (!paint)
        return;
    painter.translate(topLeft);
    paint(painter);
    painter.translate(-topLeft);
}

PrintBlock::PrintBlock(Layout layout, QStringList texts)
    : layout_(std::make_shared<const Layout>(std::move(layout))), texts_(std::move(texts))
{}

LaidBlock PrintBlock::layOut(const PrintSpace& space) const
{
    return layout_ ? (*layout_)(space) : LaidBlock{};
}

PrintBlock PrintBlock::withFlex(int flex) const
{
    PrintBlock copy = *this;
    copy.flex_ = flex;
    return copy;
}

} // namespace vantrel::printer
