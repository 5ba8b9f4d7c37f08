/*
 * Draws a count as a small pill, reading the destination's badge number for both its text and its
 * visibility, so it disappears at zero.
 */
#include "features/shell/presentation/nav_badge.h"

#include "shared/ui.h"

namespace vantrel::shell {

// The height is fixed but the width is only a minimum, so a longer number widens the pill. Size 16
// gives a side padding of 4.
NavBadge::NavBadge(Destination destination, Length size, Length fontSize)
    : Node(Center{Label{[destination] { return QString::number(badgeCountOf(destination)); },
                        {.size = fontSize,
                         .weight = 700,
                         .color = [] { return AppColors::onFill(AppColors::danger); },
                         .maxLines = 1,
                         .lineHeight = 1.2}}}
               .padding(size * 0.25, 0)
               .decorated({.fill = AppColors::danger,
                           .border = AppColors::cardColor,
                           .borderWidth = 1.5,
                           .radius = fullyRounded})
               .minWidth(size)
               .height(size)
               .visible([destination] { return badgeCountOf(destination) > 0; })
               .named("badge"))
{}

} // namespace vantrel::shell
