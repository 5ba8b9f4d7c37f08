#pragma once

#include "shared/kit/icons.h"
#include "shared/kit/node.h"

namespace vantrel {

template <typename T>
struct PhoneSegment {
    T value;
    Text label;
    Icons icon = Icons::none;
    std::optional<Prop<int>> count;
    /// Its object name; "segment_0" and so on unless given.
    QString name;
};

namespace detail {

struct Segment {
    Text label;
    Icons icon;
    std::optional<Prop<int>> count;
    QString name;
    Prop<bool> selected;
    Callback onTap;
};

Node segmented(const std::vector<Segment>& segments, const Text& label);

} // namespace detail

/// A row of equal segments of which one is selected, announced as a group of choices named `label`. `onChanged` is also
/// called for the selected one.
template <typename T>
struct PhoneSegmented : Node {
    PhoneSegmented(Prop<T> value, std::vector<PhoneSegment<T>> segments, std::function<void(T)> onChanged,
                   Text label = {})
    {
        std::vector<detail::Segment> plain;
        for (const PhoneSegment<T>& segment : segments) {
            plain.push_back({segment.label, segment.icon, segment.count, segment.name,
                             [value, own = segment.value] { return value() == own; },
                             [onChanged, own = segment.value] { onChanged(own); }});
        }
        Node::operator=(detail::segmented(plain, label));
    }
};

} // namespace vantrel
