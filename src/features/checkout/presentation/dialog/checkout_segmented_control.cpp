/*
 * Shows the same segments as a phone control or as a row of desktop buttons, and switches when the
 * layout changes. The selection is not stored here: each segment's `selected` is asked, and a tap
 * runs its onTap, which has to bring about the new selection.
 */
#include "features/checkout/presentation/dialog/checkout_segmented_control.h"

#include "shared/ui.h"
#include "shared/widgets/phone_segmented.h"

#include <algorithm>

namespace vantrel::checkout {
namespace {

Node desktopSegment(const CheckoutSegment& segment)
{
    const Prop<bool> selected = segment.selected;
    // The selected segment is filled with the accent, so its text needs the colour that reads on
    // that fill.
    const auto ink = [=] { return selected() ? AppColors::onFill(AppColors::accent) : AppColors::secondaryText; };
    const TextStyle style{.weight = [=] { return selected() ? 700 : 500; }, .color = ink, .maxLines = 1};
    // Fades from a fully transparent accent, so the hue stays the same throughout.
    const Decoration surface{.fill = Motion::blend(selected, AppColors::accent.withAlpha(0), AppColors::accent),
                             .radius = 9};
    return Tappable{
        {.label = segment.label, .selected = selected, .decoration = surface, .ink = ink, .onTap = segment.onTap},
        iconAndLabel(segment.icon, 18_sp, 8, segment.label, style).padding(8, 0)}
        .height(38_h)
        .expanded()
        .named(segment.name);
}

Node desktopSegments(const QList<CheckoutSegment>& segments, const Text& label)
{
    const Group track = Row{}.spacing(4);
    for (const CheckoutSegment& segment : segments)
        track.add(desktopSegment(segment));
    return ChoiceGroup{label, track.padding(4).decorated(AppDecor::inset())};
}

Node phoneSegments(const QList<CheckoutSegment>& segments, const Text& label)
{
    std::vector<PhoneSegment<qsizetype>> positions;
    for (const CheckoutSegment& segment : segments) {
        // The value is the segment's index, taken as the length before the push: 0 for the first,
        // 1 for the second.
        positions.push_back(
            {.value = std::ssize(positions), .label = segment.label, .icon = segment.icon, .name = segment.name});
    }
    const auto selected = [segments] {
        const auto isSelected = [](const CheckoutSegment& segment) { return segment.selected(); };
        // With no segment selected this gives the number of segments, one past the last index: 2
        // for a control of two.
        return std::ranges::find_if(segments, isSelected) - segments.begin();
    };
    // The position tapped indexes the captured copy of the list, which has the order the positions
    // were made in.
    return PhoneSegmented<qsizetype>{selected, positions, [segments](qsizetype at) { segments[at].onTap(); }, label};
}

} // namespace

// The builders capture copies, because they run again on a change of layout, when the
// constructor's arguments are gone.
CheckoutSegmentedControl::CheckoutSegmentedControl(const QList<CheckoutSegment>& segments, const Text& label)
    : Node(When{isPhone, [segments, label] { return phoneSegments(segments, label); },
                [segments, label] { return desktopSegments(segments, label); }})
{}

} // namespace vantrel::checkout
