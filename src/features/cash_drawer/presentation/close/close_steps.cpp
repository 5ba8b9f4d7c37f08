/*
 * Lays out one step of the close, a title row above its body; the number and its colour are read
 * through functions, so a step can be renumbered or recoloured after it was built.
 */
#include "features/cash_drawer/presentation/close/close_steps.h"

#include "shared/ui.h"

namespace vantrel::cash_drawer {

Step::Step(Prop<int> number, Text title, Prop<Color> color, const Node& badge, const Node& body)
    : Node(Column{Row{Center{Label{[number] { return QString::number(number()); }, {.weight = 700, .color = color}}}
                          .decorated({.fill = [color] { return color().withAlpha(0.14); }, .radius = fullyRounded})
                          .size(28_r),
                      Label{std::move(title), {.role = TextRole::section, .maxLines = 1}}.expanded(), badge}
                      .spacing(10),
                  body}
               .spacing(10))
{}

} // namespace vantrel::cash_drawer
