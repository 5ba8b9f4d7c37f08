/*
 * Lets a timer turn a long busy spell into a visible and announced hint; the binding hides it
 * again when the work ends or the page is no longer current.
 */
#include "shared/widgets/slow_operation_hint.h"

#include "shared/kit/motion.h"
#include "shared/navigation/navigator.h"
#include "shared/widgets/buttons.h"

namespace vantrel {

SlowOperationHint::SlowOperationHint(Prop<bool> busy)
{
    const TextStyle style{
        .role = TextRole::caption, .weight = 600, .color = AppColors::warning, .align = Align::center};
    Reveal{shown_, iconAndLabel(Icons::hourglassTopRounded, 14_sp, 4, tr("slowServerHint"), style).padding({.top = 8})}
        .named("slowOperationHint")
        .attachTo(this);

    bind(this, [this, busy = std::move(busy)] {
        if (!busy() || !Navigator::isCurrent(this)) {
            timer_.stop();
            // A rerun while the timer is counting must not restart it: one at 4 seconds would
            // delay the hint to 9.
            shown_.set(false);
        } else if (!shown_() && !timer_.isActive()) {
            timer_.start(5s, [this] {
                shown_.set(true);
                announce(this, tr("slowServerHint"));
            });
        }
    });
}

} // namespace vantrel
