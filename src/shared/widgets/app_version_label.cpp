#include "shared/widgets/app_version_label.h"

#include "shared/kit/label.h"

#include <QCoreApplication>

namespace vantrel {

AppVersionLabel::AppVersionLabel()
    : Node(Label{"v" + QCoreApplication::applicationVersion().section('+', 0, 0),
                 {.size = 12_sp, .color = AppColors::mutedText, .align = Align::center}}
               .visible(!QCoreApplication::applicationVersion().isEmpty()))
{}

} // namespace vantrel
