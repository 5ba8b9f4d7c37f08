/*
 * Assembles the parts dialogs share from rows, columns and buttons. The header uses the two-line
 * text block for its title and subtitle, and takes its close action from its caller, as the cancel
 * button does.
 */
#include "shared/widgets/dialog_parts.h"

#include "shared/kit/canvas.h"
#include "shared/kit/label.h"
#include "shared/widgets/buttons.h"

namespace vantrel {

// The title block expands and so pushes the close button to the far end. Its line limit of 1 holds
// the title and the subtitle to one line each. Just the top corners are rounded, as the divider
// runs straight below.
DialogHeader::DialogHeader(Options options)
    : Node(Column{Row{IconTile{{.icon = options.icon, .size = 42_r, .iconSize = 22_sp, .radius = 12_r}},
                      TitledText{options.title, options.subtitle, 18_sp, 1}.expanded(),
                      AppIconButton{{.icon = Icons::close,
                                     .tooltip = tr("close"),
                                     .enabled = options.canClose,
                                     .size = 40_r,
                                     .onPressed = options.onClose}}
                          .named("close")}
                      .spacing(12)
                      .padding(20_w, 12_h)
                      .decorated({.fill = options.fill, .radius = 20_r, .corners = Sides::top}),
                  Divider{}})
{}

CancelButton::CancelButton(Callback onPressed, Prop<bool> enabled, Text label)
    : Node(AppButton{{.label = std::move(label),
                      .enabled = std::move(enabled),
                      .backgroundColor = AppColors::inputBorder,
                      .foregroundColor = AppColors::titleColor,
                      .isOutlined = true,
                      .onPressed = std::move(onPressed)}}
               .named("cancel"))
{}

// The title is moved, but the detail is copied because both its label and the visibility test need
// it. The line limit applies to both labels.
TitledText::TitledText(Text title, Text detail, Length titleSize, int detailLines)
    : Node(Column{
          Label{std::move(title), {.size = titleSize, .weight = 700, .maxLines = detailLines}},
          Label{detail, {.size = 12.5_sp, .color = AppColors::mutedText, .maxLines = detailLines}}.visible([detail] {
              // Read through the Text, so a detail that is filled in later can make the line
              // appear.
              return !detail().isEmpty();
          })}.justify(Align::center))
{}

} // namespace vantrel
