#pragma once

// What nearly every screen needs; docs/ui-kit.md shows how it fits together. The rarer controls of `widgets/` are
// included by name.

#include "runtime/action.h"
#include "shared/kit/accessibility.h"
#include "shared/kit/canvas.h"
#include "shared/kit/dynamic.h"
#include "shared/kit/label.h"
#include "shared/kit/motion.h"
#include "shared/kit/scroll.h"
#include "shared/kit/tappable.h"
#include "shared/kit/text_field.h"
#include "shared/navigation/bloc_scope.h"
#include "shared/navigation/navigator.h"
#include "shared/navigation/overlays.h"
#include "shared/navigation/routes.h"
#include "shared/widgets/app_dialog.h"
#include "shared/widgets/app_toast.h"
#include "shared/widgets/buttons.h"
#include "shared/widgets/dialog_parts.h"
#include "shared/widgets/screen_bar.h"
#include "shared/widgets/sections.h"
#include "shared/widgets/texts.h"
