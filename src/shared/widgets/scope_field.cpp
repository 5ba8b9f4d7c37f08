/*
 * Builds a field that shows a label and its value and, when tapped, passes its own widget to
 * `onTap` as the anchor for a menu. The options choose between two contents and two surfaces; both
 * take their colours from `enabled`, so the field follows it without being rebuilt.
 */
#include "shared/widgets/scope_field.h"

#include "shared/ui.h"

#include <QPointer>

#include <memory>

namespace vantrel {
namespace {

Node regularContent(const ScopeField::Options& o, const Prop<Color>& ink)
{
    return Row{Icon{o.icon, 18_sp, ink},
               Label{o.label + ":", {.size = 13_sp, .color = AppColors::secondaryText, .maxLines = 1}},
               Label{o.value, {.size = 13_sp, .weight = 700, .color = ink, .maxLines = 1}},
               Icon{Icons::keyboardArrowDown, 18_sp, ink}}
        .spacing(6)
        .padding(14, 0);
}

Node compactContent(const ScopeField::Options& o, const Prop<Color>& ink)
{
    // Copied out of `o`, because the weight is still read after the constructor's options are
    // gone.
    const auto enabled = o.enabled;
    return Row{
        Icon{o.icon, 18_sp, ink},
        Label{o.label + ":", {.size = 13_sp, .color = AppColors::secondaryText, .maxLines = 1}},
        Label{o.value,
              {.size = 13_sp, .weight = [enabled] { return enabled() ? 700 : 400; }, .color = ink, .maxLines = 1}}
            .expanded(),
        Icon{Icons::keyboardArrowDown, 18_sp, ink}}
        .spacing(6)
        .padding(12, 0);
}

} // namespace

ScopeField::ScopeField(Options options)
{
    const Prop<bool> enabled = options.enabled;
    const auto ink = [enabled] { return enabled() ? AppColors::titleColor : AppColors::placeholder; };
    Decoration surface{.radius = fullyRounded};
    if (options.compact) {
        // A disabled compact field loses its border, while the regular form keeps the border and
        // changes its fill.
        surface = {.border = [enabled] { return enabled() ? AppColors::inputBorder : AppColors::transparent; },
                   .radius = 12};
    } else {
        surface.fill = [enabled] { return enabled() ? AppColors::subtleBg : AppColors::disabledBg; };
        surface.border = AppColors::inputBorder;
    }

    // The field itself is the anchor, so that its menu drops down under it.
    auto anchor = std::make_shared<QPointer<QWidget>>();
    const Node field = Tappable{{.label = options.label + ": " + options.value,
                                 .enabled = enabled,
                                 .decoration = surface,
                                 .onTap =
                                     [anchor, tap = options.onTap] {
                                         // The callback is made before the field's widget exists,
                                         // so it shares a holder that is filled once the field is
                                         // built. The QPointer does not own the widget and turns
                                         // null when it is destroyed; the tap then does nothing.
                                         if (tap && *anchor)
                                             tap(anchor->data());
                                     }},
                                options.compact ? compactContent(options, ink) : regularContent(options, ink)}
                           .minHeight(44);
    *anchor = field.widget();
    Node::operator=(field);
}

} // namespace vantrel
