#pragma once

#include "core/localization/text.h"

class QWidget;

namespace vantrel::shell {

/// A screen that the rail and the drawers lead to.
enum class Destination { pos, tables, orders, menuOrders, reports, kitchen, delivery, settings };

QString routeOf(Destination destination);
Text labelOf(Destination destination);
/// The object name of its button: "nav_settings".
QString controlNameOf(Destination destination);

// A binding that reads these follows them.

/// Whether the program has that screen and the signed-in user may open it.
bool isOffered(Destination destination, const QWidget* context);
/// What waits there for the user.
int badgeCountOf(Destination destination);

} // namespace vantrel::shell
