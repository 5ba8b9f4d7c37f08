#pragma once

#include "shared/kit/kit_layout.h"

#include <functional>

namespace vantrel {

/// Children at their natural widths, in as many runs as they need.
class WrapLayout : public KitLayout {
public:
    WrapLayout() { cross_ = Align::center; }

protected:
    int contentWidth(const Children& children) const override;
    int contentHeight(const Children& children, int width) const override;
    std::vector<QRect> arrange(const Children& children, QSize size) const override;

    virtual int widthOf(const QWidget* child, int available) const;
};

/// Columns of equal width; the cells of a row are equally high.
class GridLayout : public WrapLayout {
public:
    explicit GridLayout(std::function<int(int width)> columnsAt);

protected:
    int widthOf(const QWidget* child, int available) const override;

private:
    std::function<int(int)> columnsAt_;
};

/// Children on top of one another, as large as the first. One that is not pinned fills the whole.
class StackLayout : public KitLayout {
protected:
    int contentWidth(const Children& children) const override;
    int contentHeight(const Children& children, int width) const override;
    std::vector<QRect> arrange(const Children& children, QSize size) const override;
};

} // namespace vantrel
