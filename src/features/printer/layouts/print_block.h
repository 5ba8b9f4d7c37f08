#pragma once

#include <QSize>
#include <QStringList>

#include <functional>
#include <memory>

class QPainter;

namespace vantrel::printer {

/// The room a block is given, in printer dots.
struct PrintSpace {
    int width = 0;
    /// The block takes the whole width; otherwise no more of it than its content needs.
    bool fill = true;
    /// A framed block grows to this height, so that neighbours in a row match.
    int minHeight = 0;
    Qt::LayoutDirection direction = Qt::RightToLeft;
};

/// A block measured for one space. `paint` draws it with its top left corner at the painter's origin.
struct LaidBlock {
    QSize size{0, 0};
    std::function<void(QPainter&)> paint;

    void paintAt(QPainter& painter, QPoint topLeft) const;
};

/// Anything that can be put on paper, from a word to a whole receipt: an immutable value, cheap to copy. The
/// functions of blocks.h make and combine them.
class PrintBlock {
public:
    using Layout = std::function<LaidBlock(const PrintSpace&)>;

    /// Nothing: rows and columns leave it out, with the spacing around it.
    PrintBlock() = default;
    explicit PrintBlock(Layout layout, QStringList texts = {});

    bool isEmpty() const { return !layout_; }
    LaidBlock layOut(const PrintSpace& space) const;

    /// What it says, in reading order and without directional marks.
    const QStringList& texts() const { return texts_; }

    /// Its share of the free width of a row; 0 for a block as wide as its content.
    int flex() const { return flex_; }
    PrintBlock withFlex(int flex) const;

private:
    std::shared_ptr<const Layout> layout_;
    QStringList texts_;
    int flex_ = 0;
};

} // namespace vantrel::printer
