/*
 * Swaps the content of a slot as a key or condition changes. The old widget goes before the new
 * one is built, and a builder that gives an empty node leaves the slot hidden.
 */
#include "shared/kit/dynamic.h"

namespace vantrel {

void detail::refill(View* slot, const Builder& build)
{
    // Refilling runs inside the slot's binding. Without this, whatever the builder reads would
    // trigger that binding too, not the key alone.
    const Untracked untracked;
    if (const QLayoutItem* old = slot->items().itemAt(0))
        dispose(old->widget());
    const Node content = build();
    if (content)
        content.attachTo(slot);
    showInLayout(slot, bool(content));
}

When::When(Prop<bool> condition, const Node& content) : Node(content.visible(std::move(condition))) {}

When::When(Prop<bool> condition, Builder content, Builder otherwise)
    : Node(Keyed{std::move(condition), [content, otherwise](bool holds) {
                     const Builder& build = holds ? content : otherwise;
                     return build ? build() : Node{};
                 }})
{}

ResponsiveLayout::ResponsiveLayout(Builder compact, Builder wide)
    : Node(When{[] { return screenType() <= ScreenType::tabletSmall; }, std::move(compact), std::move(wide)})
{}

ResponsiveCenter::ResponsiveCenter(const Node& child, Prop<Length> maxWidth)
    : Node(Center{child.upTo(std::move(maxWidth))})
{}

} // namespace vantrel
