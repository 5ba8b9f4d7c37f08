/*
 * Gives the phone's bottom sheets a common look: the options for their frame, and a header row
 * whose close button calls the owner's `onClose`.
 */
#include "shared/widgets/phone_sheet.h"

#include "shared/ui.h"

namespace vantrel {

SheetOptions PhoneSheetFrame(const QString& name)
{
    return {.name = name, .radius = 24_pd};
}

// The text column takes the spare width, so `trailing` and the close button sit at the end. The
// subtitle shows only while its text is not empty.
PhoneSheetHeader::PhoneSheetHeader(Options options)
    : Node(Row{
          Column{Label{options.title, {.size = 19_psp, .weight = 700, .maxLines = 1}},
                 Label{options.subtitle, {.size = 13_psp, .color = AppColors::secondaryText, .maxLines = 1}}.visible(
                     [subtitle = options.subtitle] { return !subtitle().isEmpty(); })}
              .expanded(),
          options.trailing,
          AppIconButton{{.icon = Icons::close,
                         .tooltip = tr("close"),
                         .size = 40_pd,
                         .iconSize = 20_psp,
                         .onPressed = options.onClose}}
              .named("close")}
               .spacing(8_pd)
               .padding({16_pd, 4_pd, 16_pd, 12_pd})
               .decorated({.border = AppColors::divider, .borderSides = Sides::bottom}))
{}

} // namespace vantrel
