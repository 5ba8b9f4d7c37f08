/*
 * Builds widget trees out of small values: a `Node` holds a widget, its modifiers bind settings to
 * that widget or put a `View` around it, and groups append their children to a layout. Copies of a
 * node share one `Owned` record, but each has its own placement, so a change of placement counts
 * only in the copy returned. The flags in the record say whether padding and decoration may use
 * the view itself or need a new one around it.
 */
#include "shared/kit/node.h"

#include "shared/kit/accessibility.h"
#include "shared/kit/flex_layout.h"
#include "shared/kit/wrap_layout.h"

#include <QGraphicsOpacityEffect>
#include <QSet>

namespace vantrel {
namespace {

// Takes room only along its parent's line: `size_` wide and 0 high in a row, the reverse in a
// column, and nothing elsewhere. The parent is looked up at each measurement, as a gap is made
// before it has one.
class GapWidget : public QWidget, public Measurable {
public:
    explicit GapWidget(Prop<Length> size)
    {
        bind(this, [this, size = std::move(size)] {
            size_ = size().rounded();
            updateGeometry();
        });
    }

    int naturalWidth() const override { return liesIn<RowLayout>() ? size_ : 0; }
    int narrowestWidth() const override { return naturalWidth(); }
    int heightAt(int) const override { return liesIn<ColumnLayout>() ? size_ : 0; }

private:
    template <typename Layout>
    bool liesIn() const
    {
        return parentWidget() && dynamic_cast<const Layout*>(parentWidget()->layout());
    }

    int size_ = 0;
};

} // namespace

Node::Node(QWidget* widget) : owned_(std::make_shared<Owned>())
{
    owned_->widget = widget;
}

Node::Owned::~Owned()
{
    // A widget with a parent is left to that parent; one that has none when its last node goes is
    // deleted here. The pointer is null if the widget went first.
    if (widget && !widget->parent())
        delete widget.data();
}

Node Node::plain(View* view)
{
    Node node{view};
    node.owned_->takesPadding = true;
    node.owned_->takesDecoration = true;
    return node;
}

void Node::attachTo(View* view) const
{
    view->items().append(widget(), {.flex = 1, .cross = placement_.cross});
}

Node Node::wrapped() const
{
    auto* view = new View;
    view->items().append(widget(), {.flex = 1});
    Node outer = plain(view);
    // The outer view is now the one that a layout places, so it takes over the flex and alignment
    // given so far.
    outer.placement_ = placement_;
    return outer;
}

Node Node::paddingBy(Prop<Insets> insets) const
{
    const Node target = owned_->takesPadding ? *this : wrapped();
    // A view takes padding once, as a second call would replace its margins:
    // `.padding(8).padding(4)` nests two views and leaves 12 on each side, not 4.
    target.owned_->takesPadding = false;
    bind(target.widget(), [layout = target.widget()->layout(), insets = std::move(insets)] {
        const auto [start, top, end, bottom] = insets();
        layout->setContentsMargins(start.rounded(), top.rounded(), end.rounded(), bottom.rounded());
    });
    return target;
}

Node Node::decorated(Decoration decoration) const
{
    const Node target = owned_->takesDecoration ? *this : wrapped();
    // Padding asked for from now on belongs outside the fill and border, so it gets a view of its
    // own. Padding set earlier stays inside, as it leaves `takesDecoration` alone.
    target.owned_->takesPadding = false;
    target.owned_->takesDecoration = false;
    static_cast<View*>(target.widget())->decoration = std::move(decoration);
    return target;
}

Node Node::sized(Prop<Length> length, void (QWidget::*setter)(int)) const
{
    // The length holds for the widget as it is now. Later padding goes around it, in a new view,
    // instead of eating into it.
    owned_->takesPadding = false;
    bind(widget(), [widget = widget(), length = std::move(length), setter] {
        (widget->*setter)(std::max(length().rounded(), 0));
    });
    return *this;
}

Node Node::width(Prop<Length> width) const
{
    return sized(std::move(width), &QWidget::setFixedWidth);
}

Node Node::height(Prop<Length> height) const
{
    return sized(std::move(height), &QWidget::setFixedHeight);
}

Node Node::minWidth(Prop<Length> width) const
{
    return sized(std::move(width), &QWidget::setMinimumWidth);
}

Node Node::minHeight(Prop<Length> height) const
{
    return sized(std::move(height), &QWidget::setMinimumHeight);
}

Node Node::maxWidth(Prop<Length> width) const
{
    return sized(std::move(width), &QWidget::setMaximumWidth);
}

Node Node::maxHeight(Prop<Length> height) const
{
    return sized(std::move(height), &QWidget::setMaximumHeight);
}

Node Node::aspectRatio(double widthOverHeight) const
{
    const Node outer = wrapped();
    static_cast<View*>(outer.widget())->items().setAspectRatio(widthOverHeight);
    return outer;
}

Node Node::expanded(int flex) const
{
    Node node = *this;
    node.placement_.flex = flex;
    return node;
}

Node Node::alignSelf(Align align) const
{
    Node node = *this;
    node.placement_.cross = align;
    return node;
}

Node Node::pinned(Align horizontal, Align vertical) const
{
    Node node = alignSelf(horizontal);
    node.placement_.vertical = vertical;
    return node;
}

Node Node::visible(Prop<bool> shown) const
{
    bind(widget(), [widget = widget(), shown = std::move(shown)] { showInLayout(widget, shown()); });
    return *this;
}

Node Node::opacity(Prop<double> opacity) const
{
    auto* effect = new QGraphicsOpacityEffect;
    widget()->setGraphicsEffect(effect);
    bind(widget(), [effect, opacity = std::move(opacity)] {
        effect->setOpacity(opacity());
        // Switched off at full opacity, as Qt draws a widget with an active effect through a
        // separate picture. The value is read back because the effect keeps it between 0 and 1.
        effect->setEnabled(effect->opacity() < 1);
    });
    return *this;
}

Node Node::leftToRight() const
{
    widget()->setLayoutDirection(Qt::LeftToRight);
    return *this;
}

Node Node::tooltip(Text text) const
{
    bind(widget(), [widget = widget(), text = std::move(text)] {
        // A tool tip would guess at HTML; a screen reader reads the text as it is.
        const QString plain = text();
        // An empty text stays empty, since the tag alone would make it count as a tool tip.
        widget->setToolTip(plain.isEmpty() ? plain : "<qt>" + plain.toHtmlEscaped() + "</qt>");
        widget->setAccessibleDescription(plain);
    });
    return *this;
}

Node Node::focusedFirst() const
{
    accessibility::markFirstFocus(widget());
    return *this;
}

Node Node::unannounced() const
{
    accessibility::hide(widget());
    return *this;
}

Node Node::named(const QString& name) const
{
    widget()->setObjectName(name);
    return *this;
}

// Children already in the layout stay in front of the keyed ones. Their number is taken once, so
// it must not change afterwards.
detail::KeyedChildren::KeyedChildren(View* view) : view_(view), firstIndex_(view->items().count()) {}

// Expects each key once. From a, b, c to c, a, the widget of b is disposed of, then c moves to the
// first place and a to the second, both keeping their state.
void detail::KeyedChildren::update(const QStringList& keys, const std::function<Node(qsizetype)>& build)
{
    const QSet<QString> wanted{keys.begin(), keys.end()};
    widgets_.removeIf([&](const auto& entry) {
        const bool gone = !wanted.contains(entry.key());
        if (gone)
            dispose(entry.value());
        return gone;
    });

    int index = firstIndex_;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (const QWidget* kept = widgets_.value(keys[i])) {
            view_->items().moveTo(index++, kept);
        } else if (const Node child = build(i)) {
            // An empty node takes no place and is not remembered, so its key is built again at the
            // next update.
            widgets_.insert(keys[i], child.widget());
            view_->items().insert(index++, child.widget(), child.placement());
        }
    }
}

// The first of equal keys stays as it is and later ones get a null character and their count: a,
// b, a, a gives the last two the endings 1 and 2. The null character keeps them apart from an
// ordinary key such as a1.
QStringList detail::madeUnique(QStringList keys)
{
    QHash<QString, int> seen;
    for (QString& key : keys) {
        if (const int earlier = seen[key]++)
            key += QChar::Null + QString::number(earlier);
    }
    return keys;
}

Group::Group(KitLayout* layout, std::initializer_list<Node> children) : Node(plain(new View(layout)))
{
    for (const Node& child : children)
        add(child);
}

Group Group::spacing(Prop<Length> between, Prop<Length> betweenRuns) const
{
    bind(widget(), [=, layout = &view()->items()] { layout->setGaps(between().rounded(), betweenRuns().rounded()); });
    return *this;
}

Group Group::align(Align align) const
{
    view()->items().setAlign(align);
    return *this;
}

Group Group::justify(Align align) const
{
    view()->items().setJustify(align);
    return *this;
}

Group Group::add(const Node& child) const
{
    // Empty nodes are skipped, so a caller can pass one for a child that is not wanted.
    if (child)
        view()->items().append(child.widget(), child.placement());
    return *this;
}

Column::Column(std::initializer_list<Node> children) : Group(new ColumnLayout, children) {}

Row::Row(std::initializer_list<Node> children) : Group(new RowLayout, children) {}

Wrap::Wrap(std::initializer_list<Node> children) : Group(new WrapLayout, children) {}

Grid::Grid(int columns) : Grid([columns](int) { return columns; }) {}

Grid::Grid(std::function<int(int)> columnsAt) : Group(new GridLayout(std::move(columnsAt)), {}) {}

Stack::Stack(std::initializer_list<Node> children) : Group(new StackLayout, children) {}

Center::Center(const Node& child) : Node(Column{child}.align(Align::center).justify(Align::center)) {}

Gap::Gap(Prop<Length> size) : Node(new GapWidget(std::move(size))) {}

// With no size of its own, it lives from its flex of 1 alone.
Spacer::Spacer() : Node(Gap{0}.expanded()) {}

Divider::Divider(Prop<Color> color) : Node(Box{{.fill = std::move(color)}}.height(1).alignSelf(Align::stretch)) {}

VerticalDivider::VerticalDivider(Prop<Color> color)
    : Node(Box{{.fill = std::move(color)}}.width(1).alignSelf(Align::stretch))
{}

// The childless column is plain, so the decoration goes on its own view. Nothing inside gives it a
// size; that comes from modifiers or the layout around it.
Box::Box(Decoration decoration) : Node(Column{}.decorated(std::move(decoration))) {}

} // namespace vantrel
