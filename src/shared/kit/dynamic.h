#pragma once

#include "shared/kit/node.h"

namespace vantrel {

using Builder = std::function<Node()>;

namespace detail {
/// Replaces the content of `slot`; an empty node hides the slot.
void refill(View* slot, const Builder& build);
} // namespace detail

/// Builds its content anew whenever `key()` gives another value, and only then. The builder may return an empty node.
///
///     Keyed{[this] { return phase(); }, [this](Phase phase) { return bodyFor(phase); }}
struct Keyed : Node {
    template <typename Read, typename Build>
    Keyed(Read key, Build build) : Node(new View)
    {
        using Key = std::decay_t<std::invoke_result_t<Read>>;
        auto* slot = static_cast<View*>(widget());
        bind(slot, [=, shown = std::optional<Key>{}]() mutable {
            const Key wanted = key();
            if (shown.has_value() && *shown == wanted)
                return;
            shown.emplace(wanted);
            detail::refill(slot, [&]() -> Node { return build(wanted); });
        });
    }
};

/// Content that is there only while a condition holds.
struct When : Node {
    /// Built once, then shown and hidden.
    When(Prop<bool> condition, const Node& content);
    /// Built each time the condition turns, so the content's bindings may rely on it.
    When(Prop<bool> condition, Builder content, Builder otherwise = {});
};

/// `compact` below a window width of 840, else `wide`. Only the chosen one is built.
struct ResponsiveLayout : Node {
    ResponsiveLayout(Builder compact, Builder wide);
};

struct ResponsiveCenter : Node {
    ResponsiveCenter(const Node& child, Prop<Length> maxWidth);
};

} // namespace vantrel
