#include "shared/widgets/app_switch.h"

#include "shared/kit/canvas.h"
#include "shared/kit/motion.h"
#include "shared/kit/painting.h"
#include "shared/kit/tappable.h"

namespace vantrel {
namespace {

Node toggle(const ToggleOptions& o, const Node& face, Tappable::Role role)
{
    return Tappable{{.label = o.label,
                     .enabled = o.enabled,
                     .selected = o.value,
                     .decoration = {.radius = fullyRounded},
                     .ink = o.color,
                     .onTap = [o] { o.onChanged(!o.value()); },
                     .role = role},
                    Center{face}};
}

Node switchFace(const ToggleOptions& o)
{
    const Prop<double> position = Motion::follow(o.value, 150);
    return Canvas{[o, position](QPainter& painter, const QRectF& area) {
               painter.setOpacity(o.enabled() ? 1 : 0.45);
               const Color track = o.value() ? o.color() : AppColors::placeholder.withAlpha(0.45);
               paintDecoration(painter, area, {.fill = track, .radius = fullyRounded});
               const double side = area.height() - 6;
               const QRectF thumb{3 + (area.width() - area.height()) * position(), 3, side, side};
               paintDecoration(
                   painter, mirrored(thumb, area),
                   {.fill = o.value() ? AppColors::onFill(track) : AppColors::white, .radius = fullyRounded});
           }}
        .width(46_r)
        .height(26_r);
}

Node checkboxFace(const ToggleOptions& o)
{
    return Canvas{[o](QPainter& painter, const QRectF& area) {
               painter.setOpacity(o.enabled() ? 1 : 0.45);
               if (!o.value()) {
                   paintDecoration(painter, area, {.border = AppColors::placeholder, .borderWidth = 1.5, .radius = 6});
                   return;
               }
               paintDecoration(painter, area, {.fill = o.color, .radius = 6});
               paintIcon(painter, area, Icons::checkRounded, 18_r, AppColors::onFill(o.color()));
           }}
        .size(22_r);
}

} // namespace

AppSwitch::AppSwitch(ToggleOptions options)
    : Node(toggle(options, switchFace(options), Tappable::Role::toggleSwitch).width(58_r).height(40_r))
{}

AppCheckbox::AppCheckbox(ToggleOptions options)
    : Node(toggle(options, checkboxFace(options), Tappable::Role::checkBox).size(40_r))
{}

} // namespace vantrel
