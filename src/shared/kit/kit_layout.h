#pragma once

#include <QLayout>

#include <optional>
#include <vector>

namespace vantrel {

/// In reading direction: `start` is the right in Arabic.
enum class Align { start, center, end, stretch, spaceBetween };

/// What a child asks of the layout it is put in.
struct Placement {
    int flex = 0;
    std::optional<Align> cross;
    std::optional<Align> vertical;
};

/// Widths are handed down and heights come back, so wrapped text is never cut, however deeply it is nested.
class Measurable {
public:
    virtual ~Measurable() = default;

    virtual int naturalWidth() const = 0;
    /// How far a crowded row may narrow it.
    virtual int narrowestWidth() const = 0;
    virtual int heightAt(int width) const = 0;
    /// Whether a change within it can change these measures. The parents of one that cannot are not told of it.
    virtual bool followsContent() const { return true; }
};

// The measures of any widget, within its minimum and maximum size.
int naturalWidthOf(const QWidget* widget);
int narrowestWidthOf(const QWidget* widget);
int heightOf(const QWidget* widget, int width);

/// The base of the kit's layouts: padding, cached measures, and mirroring for right-to-left.
class KitLayout : public QLayout, public Measurable {
public:
    KitLayout();
    ~KitLayout() override;

    void insert(int index, QWidget* widget, Placement placement = {});
    void append(QWidget* widget, Placement placement = {}) { insert(count(), widget, placement); }
    void moveTo(int index, const QWidget* widget);

    void setGaps(int between, int betweenRuns);
    void setAlign(Align cross);
    void setJustify(Align main);
    /// Width over height; 0 leaves the height to the content.
    void setAspectRatio(double ratio);

    int naturalWidth() const final;
    int narrowestWidth() const final;
    int heightAt(int width) const final;

    void addItem(QLayoutItem* item) final { items_.push_back({item, {}}); }
    int count() const final { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const final;
    QLayoutItem* takeAt(int index) final;
    QSize sizeHint() const final { return {naturalWidth(), heightAt(naturalWidth())}; }
    QSize minimumSize() const final { return {}; }
    void invalidate() final;
    void setGeometry(const QRect& area) final;

protected:
    struct Child {
        QWidget* widget;
        Placement placement;
    };
    using Children = std::vector<Child>;

    virtual int contentWidth(const Children& children) const = 0;
    virtual int narrowestContentWidth(const Children& children) const;
    virtual int contentHeight(const Children& children, int width) const = 0;
    /// One rectangle for each child, left to right from the content's own origin.
    virtual std::vector<QRect> arrange(const Children& children, QSize size) const = 0;

    /// Where a child starts when `spare` pixels are left beside it.
    static int offsetFor(Align align, int spare);
    /// A child's width within `available`, by its alignment.
    static int widthWithin(const QWidget* widget, Align align, int available);

    int gap_ = 0;
    int runGap_ = 0;
    Align cross_ = Align::stretch;
    Align main_ = Align::start;

private:
    struct Item {
        QLayoutItem* item;
        Placement placement;
    };

    Children shownChildren() const;
    int sidePadding() const;
    /// The kit's layout that places this one's widget, if any: that one lays this one out, top down.
    KitLayout* placingLayout() const;
    /// To be laid out again, as are the layouts that place it, up to the one that Qt activates.
    void markUnsettled();
    void tellParents() const;

    std::vector<Item> items_;
    double aspectRatio_ = 0;
    mutable std::optional<int> naturalWidth_;
    mutable std::optional<int> narrowestWidth_;
    mutable std::optional<QSize> lastMeasure_;
    /// The one before: a layout is often asked at two widths in turn, and with one kept each ask measured it again.
    mutable std::optional<QSize> earlierMeasure_;
    /// The area last laid out; its children stay where they are until it changes or the layout is unsettled.
    std::optional<QRect> laidOut_;
    bool unsettled_ = true;
};

} // namespace vantrel
