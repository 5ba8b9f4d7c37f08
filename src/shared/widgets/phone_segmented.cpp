/*
 * Lays out equal segments on a rounded track, each with an optional icon and count badge, and
 * wraps them as one labelled choice group. Selection belongs to the caller: a segment reads its
 * own selected Prop and reports a tap through its callback, and nothing here makes the segments
 * exclude one another.
 */
#include "shared/widgets/phone_segmented.h"

#include "shared/ui.h"

#include <algorithm>

namespace vantrel {
namespace {

// The badge keeps a minimum width of 22 against a height of 20, so a single digit still sits in a
// rounded pill, and a longer number may widen it.
Node countBadge(const Prop<int>& count, const Prop<bool>& selected)
{
    const auto ink = [=] { return selected() ? AppColors::onFill(AppColors::iconColor) : AppColors::mutedText; };
    const auto fill = [=] { return selected() ? AppColors::iconColor : AppColors::titleColor.withAlpha(0.08); };
    return Center{Label{[=] { return QString::number(count()); },
                        {.size = 12_psp, .weight = 700, .color = ink, .shrinkToFit = true}}}
        .padding(6_pd, 0)
        .decorated({.fill = fill, .radius = fullyRounded})
        .minWidth(22_pd)
        .height(20_pd);
}

} // namespace

Node detail::segmented(const std::vector<Segment>& segments, const Text& label)
{
    // One icon anywhere raises the height from 38 to 40 and the text from 14 to 14.5 for the whole
    // track, so that segments with and without icons line up.
    const bool withIcons = std::ranges::any_of(segments, [](const Segment& s) { return s.icon != Icons::none; });
    const Group track = Row{}.spacing(4_pd);
    for (int index = 0; const Segment& segment : segments) {
        // Copied for the style lambdas, which are still used after the loop and this call have
        // ended.
        const Prop<bool> selected = segment.selected;
        const TextStyle style{.size = withIcons ? 14.5_psp : 14_psp,
                              .weight = [=] { return selected() ? 700 : 400; },
                              .color = [=] { return selected() ? AppColors::titleColor : AppColors::secondaryText; },
                              .shrinkToFit = true};
        // The blend moves the fill between transparent and the card colour as the selection
        // changes, while the text's weight and colour are set from the selection directly.
        const Decoration surface{.fill = Motion::blend(selected, AppColors::transparent, AppColors::cardColor),
                                 .radius = 9_pd};
        // The label and the count are captured by value and read when the text is asked for, so
        // the spoken label follows a changing count. A segment without a count uses its plain
        // label and gets an empty node for its badge.
        track.add(Tappable{{.label = segment.count ? Text{[label = segment.label, count = *segment.count] {
                                // The count is heard with its segment, as it is seen beside it.
                                return tr("labelWithCount").with("label", label).with("count", count())();
                            }}
                                                   : segment.label,
                            .selected = selected,
                            .decoration = surface,
                            .onTap = segment.onTap},
                           Row{iconAndLabel(segment.icon, 18_pd, 6_pd, segment.label, style),
                               segment.count ? countBadge(*segment.count, selected) : Node{}}
                               .spacing(6_pd)
                               .justify(Align::center)
                               .padding(4_pd, 0)}
                      .height(withIcons ? 40_pd : 38_pd)
                      .expanded()
                      .named(segment.name.isEmpty() ? "segment_" + QString::number(index) : segment.name));
        // Named segments are counted too, so an unnamed third segment is "segment_2" whatever the
        // others are called.
        ++index;
    }
    return ChoiceGroup{label, track.padding(4_pd).decorated({.fill = AppColors::divider, .radius = 12_pd})};
}

} // namespace vantrel
