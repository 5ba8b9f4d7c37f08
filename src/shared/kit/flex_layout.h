#pragma once

#include "shared/kit/kit_layout.h"

namespace vantrel {

/// Children in one line. Those with a flex factor share what the others leave.
class FlexLayout : public KitLayout {
protected:
    int gapsOf(const Children& children) const;
    /// The length at which every flexible child gets at least its own.
    int lengthFor(const Children& children, const std::vector<int>& wanted) const;
    /// Replaces the flexible children's lengths by their shares of `total`, none past its ceiling.
    void share(const Children& children, std::vector<int>& lengths, int total, const std::vector<int>& ceilings) const;
    std::vector<int> startsOf(const std::vector<int>& lengths, int total) const;
};

class ColumnLayout : public FlexLayout {
protected:
    int contentWidth(const Children& children) const override;
    int contentHeight(const Children& children, int width) const override;
    std::vector<QRect> arrange(const Children& children, QSize size) const override;

private:
    Align alignOf(const Child& child) const { return child.placement.cross.value_or(cross_); }
    std::vector<int> heightsAt(const Children& children, int width) const;
};

/// When the row is crowded, its widest children give way first: a long name is cut before the price beside it.
class RowLayout : public FlexLayout {
public:
    RowLayout() { cross_ = Align::center; }

protected:
    int contentWidth(const Children& children) const override;
    int narrowestContentWidth(const Children& children) const override;
    int contentHeight(const Children& children, int width) const override;
    std::vector<QRect> arrange(const Children& children, QSize size) const override;

private:
    std::vector<int> widthsAt(const Children& children, int width) const;
};

} // namespace vantrel
