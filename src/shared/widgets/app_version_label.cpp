#include "shared/widgets/app_version_label.h"

#include "shared/kit/label.h"

#include <QCoreApplication>

namespace vantrel {

AppVersionLabel::AppVersionLabel()
    : Node(Label{"v" + QCoreApplication::applicationVersion().section('+', 0, 0),
                 {.role = TextRole::caption, .color = AppColors::mutedText, .align = Align::center}}
               .visible(!QCoreApplication::applicationVersion().isEmpty()))
{}

} // namespace vantrel
