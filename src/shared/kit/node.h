#pragma once

#include "shared/kit/view.h"

#include <QHash>
#include <QPointer>

#include <memory>

namespace vantrel {

/// Padding. `start` is the right in Arabic.
struct Insets {
    Length start;
    Length top;
    Length end;
    Length bottom;

    static constexpr Insets all(Length side) { return {side, side, side, side}; }
    static constexpr Insets symmetric(Length horizontal, Length vertical)
    {
        return {horizontal, vertical, horizontal, vertical};
    }
};

/// A real widget on its way into a layout. An empty node adds nothing.
///
/// Modifiers apply from the inside out: `.padding(16).decorated(card)` pads inside the card, the reverse order leaves
/// a margin around it. Put `visible`, `named` and `expanded` last.
class Node {
public:
    Node() = default;
    /// Takes a new widget, as in `Column{new CartTotals, ...}`.
    Node(QWidget* widget);

    explicit operator bool() const { return widget() != nullptr; }
    QWidget* widget() const { return owned_ ? owned_->widget.data() : nullptr; }
    const Placement& placement() const { return placement_; }

    /// Makes this the content of `view`, filling it.
    void attachTo(View* view) const;

    Node padding(Length all) const { return padding(Insets::all(all)); }
    Node padding(Length horizontal, Length vertical) const { return padding(Insets::symmetric(horizontal, vertical)); }
    Node padding(Insets insets) const { return paddingBy(insets); }
    Node paddingBy(Prop<Insets> insets) const;
    Node decorated(Decoration decoration) const;

    Node width(Prop<Length> width) const;
    Node height(Prop<Length> height) const;
    Node size(Prop<Length> side) const { return width(side).height(side); }
    Node minWidth(Prop<Length> width) const;
    Node minHeight(Prop<Length> height) const;
    Node maxWidth(Prop<Length> width) const;
    Node maxHeight(Prop<Length> height) const;
    /// In a column: as wide as offered up to `width`, and centred.
    Node upTo(Prop<Length> width) const { return maxWidth(std::move(width)).alignSelf(Align::stretch); }
    Node aspectRatio(double widthOverHeight) const;

    /// Shares the room that is left along its row or column.
    Node expanded(int flex = 1) const;
    /// Across its row or column.
    Node alignSelf(Align align) const;
    /// In a `Stack`.
    Node pinned(Align horizontal, Align vertical) const;

    /// Hidden, it takes no room and no spacing, but its bindings still run.
    Node visible(Prop<bool> shown) const;
    Node opacity(Prop<double> opacity) const;
    /// Lays out left to right also in Arabic.
    Node leftToRight() const;
    Node tooltip(Text text) const;
    /// The control that its screen or dialog puts the focus on when it opens, in place of the first one. On a group,
    /// its first control.
    Node focusedFirst() const;
    /// Hidden from screen readers, for what the text beside it says already.
    Node unannounced() const;
    /// The object name, by which tests find it.
    Node named(const QString& name) const;

protected:
    /// Marks a view that the kit made only to hold children, which padding and decoration can use directly.
    static Node plain(View* view);

private:
    struct Owned {
        QPointer<QWidget> widget;
        bool takesPadding = false;
        bool takesDecoration = false;

        ~Owned();
    };

    Node wrapped() const;
    Node sized(Prop<Length> length, void (QWidget::*setter)(int)) const;

    std::shared_ptr<Owned> owned_;
    Placement placement_;
};

namespace detail {

/// Keeps the children of a layout in step with a list of keys.
class KeyedChildren {
public:
    explicit KeyedChildren(View* view);
    void update(const QStringList& keys, const std::function<Node(qsizetype index)>& build);

private:
    View* view_;
    int firstIndex_;
    QHash<QString, QWidget*> widgets_;
};

/// Tells repeated keys apart.
QStringList madeUnique(QStringList keys);

} // namespace detail

/// A node with children.
class Group : public Node {
public:
    Group spacing(Prop<Length> between) const { return spacing(between, between); }
    Group spacing(Prop<Length> between, Prop<Length> betweenRuns) const;
    /// Across the line: a column stretches its children and a row centres them unless told otherwise.
    Group align(Align align) const;
    /// Along the line.
    Group justify(Align align) const;
    Group add(const Node& child) const;

    /// Appends one child for each element of a list that changes. A child is built once for its key (a QString),
    /// follows its element through the `Prop` it is given, and keeps its state when the others come, go or move.
    ///
    ///     Column{}.each(select(cart, &CartState::items), &CartItemEntity::lineKey,
    ///                   [](Prop<CartItemEntity> line) { return new CartLine(line); })
    template <typename Read, typename KeyOf, typename Build>
    Group each(Read read, KeyOf keyOf, Build build) const
    {
        using Element = typename std::decay_t<std::invoke_result_t<Read>>::value_type;
        using Followed = QHash<QString, std::shared_ptr<Var<Element>>>;
        bind(widget(), [=, children = detail::KeyedChildren{view()}, followed = Followed{}]() mutable {
            const auto elements = read();
            const Untracked untracked;
            QStringList keys;
            for (const Element& element : elements)
                keys.append(std::invoke(keyOf, element));
            keys = detail::madeUnique(std::move(keys));

            Followed next;
            for (qsizetype i = 0; i < keys.size(); ++i) {
                auto& var = next[keys[i]] = followed.value(keys[i]);
                if (var)
                    var->set(elements[i]);
                else
                    var = std::make_shared<Var<Element>>(elements[i]);
            }
            followed = std::move(next);
            children.update(keys, [&](qsizetype i) -> Node {
                return build(Prop<Element>{[var = followed.value(keys[i])] { return var->get(); }});
            });
        });
        return *this;
    }

protected:
    Group(KitLayout* layout, std::initializer_list<Node> children);

private:
    View* view() const { return static_cast<View*>(widget()); }
};

struct Column : Group {
    Column(std::initializer_list<Node> children = {});
};

struct Row : Group {
    Row(std::initializer_list<Node> children = {});
};

/// A row that wraps.
struct Wrap : Group {
    Wrap(std::initializer_list<Node> children = {});
};

/// Equal columns, for a handful of cells; a list that grows with the data is an item view.
struct Grid : Group {
    explicit Grid(int columns);
    explicit Grid(std::function<int(int width)> columnsAt);
};

/// Children on top of one another, as large as the first.
struct Stack : Group {
    Stack(std::initializer_list<Node> children = {});
};

struct Center : Node {
    explicit Center(const Node& child);
};

/// Empty space along its row or column.
struct Gap : Node {
    explicit Gap(Prop<Length> size);
};

/// Takes all the room that is left.
struct Spacer : Node {
    Spacer();
};

/// A hairline across a column.
struct Divider : Node {
    explicit Divider(Prop<Color> color = AppColors::borderColor);
};

struct VerticalDivider : Node {
    explicit VerticalDivider(Prop<Color> color = AppColors::borderColor);
};

/// Only a decoration: a dot, a bar, a swatch.
struct Box : Node {
    explicit Box(Decoration decoration);
};

} // namespace vantrel
